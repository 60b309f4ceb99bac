// The fast paths must answer as the plain ones do: the indexed dupe search as the walk, for
// every rule, direction and start position; the QSO cache as a scan of the log's dupe keys.
// Random logs from a small set of calls (so that portable and prefixed forms collide), with
// take-backs, removals and edits between the questions.
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "dupe/DupeSearch.h"
#include "dupe/QsoCache.h"
#include "platform/Cp932.h"
#include "DupeTestLog.h"

namespace qbx {
namespace {

using test::MakeQso;
using test::UtcAt;

class RandomLog {
 public:
  explicit RandomLog(unsigned seed) : rng_(seed) {}

  std::string Call() {
    static const char* bases[] = {"JA1AB", "JA1ABC", "JA8AB", "7K1AB", "W1AW", "KH6", "JA1A"};
    static const char* suffixes[] = {"", "", "", "/1", "/3", "/8", "/P", "/QRP", "/MM", "/M", "/KH6", "/1/P"};
    const std::string base = Pick(bases);
    switch (Below(12)) {
      case 0: return "KH6/" + base;
      case 1: return "/" + base;
      case 2: return Below(4) == 0 ? std::string() : base;
      default: return base + Pick(suffixes);
    }
  }
  std::string TypedCall() {
    if (Below(20) == 0) return J("ＪＡ１ＡＢ");
    if (Below(20) == 0) return Call() + " 599";
    return Call();
  }
  BandCode Band() { static const BandCode bands[] = {kBand7, kBand14, kBand2400}; return Pick(bands); }
  ModeCode Mode() { return static_cast<ModeCode>(Below(4) == 0 ? kModeCW : Below(27)); }
  std::int64_t Time() { return UtcAt(2024, 1, 5, 0) + static_cast<std::int64_t>(Below(3 * 86400)); }
  std::string Rcvd() {
    static const char* rcvd[] = {"599JO31", "59JO40", "599IO91", "59IO91", "5", "", "599JO"};
    return Pick(rcvd);
  }
  std::string Remarks() { static const char* r[] = {"", "31.25bps", "63bps", "PSK 31bps"}; return Pick(r); }
  int Contest() {
    static const int contests[] = {0, 1, 14, 16, 20, 35, 50, 55, 60, 63, 70, 105, 116, 121, 122, 173,
                                   181, 188, 233, 246, 250, 254};
    return Pick(contests);
  }
  CQsoData Qso() { return MakeQso(Call(), Band(), Mode(), Time(), Rcvd(), Remarks()); }
  unsigned Below(unsigned n) { return std::uniform_int_distribution<unsigned>(0, n - 1)(rng_); }
  template <typename T, std::size_t N>
  T Pick(T (&items)[N]) { return items[Below(N)]; }

 private:
  std::mt19937 rng_;
};

QsoPos RandomStart(RandomLog& r, QsoList& log) {
  if (log.empty() || r.Below(3) == 0) return log.end();
  return std::next(log.begin(), r.Below(static_cast<unsigned>(log.size())));
}

TEST(DupePropertyTest, IndexedSearchAndCacheMatchThePlainAnswers) {
  ScriptedMessageBox box;
  QsoCache cache(box);
  for (unsigned seed = 1; seed <= 60; ++seed) {
    RandomLog r(seed);
    QsoList log;
    DupeIndex index;
    cache.OnNewLog();
    for (int step = 0; step < 120; ++step) {
      const unsigned op = r.Below(20);
      if (op < 14 || log.empty()) {  // append
        log.push_back(r.Qso());
        index.OnAppended(std::prev(log.end()));
        cache.OnQsoAppended(std::prev(log.end()));
      } else if (op < 17) {  // take back the last QSO
        const QsoPos last = std::prev(log.end());
        index.OnRemoving(last);
        EXPECT_EQ(cache.OnTakeBack(last), cache.CanAnswer(last->GetCall()) ? 1 : 0);
        log.pop_back();
      } else if (op < 18) {  // remove one from the middle
        const QsoPos at = std::next(log.begin(), r.Below(static_cast<unsigned>(log.size())));
        index.OnRemoving(at);
        log.erase(at);
        cache.OnLogEdited(log);
      } else {  // edit a call
        std::next(log.begin(), r.Below(static_cast<unsigned>(log.size())))->SetCall(r.Call());
        index.Rebuild(log);
        cache.OnLogEdited(log);
      }
      ASSERT_TRUE(index.InStepWith(log));

      for (int k = 0; k < 6; ++k) {
        const std::string call = r.TypedCall();
        const std::string rcvd = r.Rcvd();
        DupeQuery q;
        q.call = call;
        q.band = r.Band();
        q.mode = r.Mode();
        q.dupeMode = static_cast<int>(r.Below(2));
        q.contest = r.Contest();
        q.rcvd = rcvd;
        q.time = r.Time();
        DupeSettings s;
        s.dupeModeOnce = static_cast<int>(r.Below(2));
        s.dupeOnlySameday = static_cast<int>(r.Below(2));
        s.digiSpeed = r.Below(2) == 0 ? 0.0 : 63.0;
        const QsoPos start = RandomStart(r, log);
        const bool backward = r.Below(2) == 1;
        ASSERT_EQ(FindQso(log, q, s, start, backward, &index), FindQsoWalk(log, q, s, start, backward))
            << "seed " << seed << " step " << step << " call " << call << " contest " << q.contest;
        // The same with a logged QSO skipped (an edited QSO searching for its dupes).
        // Chosen without the generator, so the cases above stay the ones they were.
        const CQsoData* skip =
            log.empty() ? nullptr : &*std::next(log.begin(), static_cast<long>((step + k) % log.size()));
        ASSERT_EQ(FindQso(log, q, s, start, backward, &index, skip), FindQsoWalk(log, q, s, start, backward, skip))
            << "seed " << seed << " step " << step << " call " << call << " skipping";

        const int anyBand = static_cast<int>(r.Below(2));
        const QsoPos scanned = ScanLogByBaseCall(log, call, q.band, q.mode, anyBand, q.dupeMode);
        ASSERT_EQ(FindWorkedQso(cache, log, call, q.band, q.mode, anyBand, q.dupeMode), scanned)
            << "seed " << seed << " step " << step << " call " << call;
        if (cache.CanAnswer(call)) {
          const int index = cache.LookupQsoCache(call, q.band, q.mode, anyBand, q.dupeMode);
          ASSERT_EQ(index < 0 ? log.end() : cache.Entry(index).pos, scanned);
        }
      }
    }
  }
  EXPECT_TRUE(box.shown().empty());
}

}  // namespace
}  // namespace qbx
