/*
 * Walks the log for two display questions, the bands where an exchange is already logged and the
 * continents worked. Both walks pass over QSOs whose dupe flag is set. The exchange walk brings
 * the entered and the logged text to the same shortened form and compares them. The continent walk
 * avoids repeated entity lookups by remembering calls and switch answers, and stops once nothing
 * more can be found.
 */
#include "scoring/LogScans.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "app/ContestIds.h"
#include "contest/ExchangeText.h"

namespace qbx {
namespace {

enum class ExchangeCut { kNone, kLeadingDigits, kFirstTwo };

// The contest alone decides how much of an exchange counts. kNone also tells
// MarkBandsWorkedForExchange to leave without walking the log.
ExchangeCut CutOf(int contest) {
  switch (contest) {
    case kContestAllJa:
    case kContest6mAndDown:
    case kContestXpoKinen:
    case kContestZenshiZengun:
    case kContestKantoUhf:
    case kContestTokyoUhf:
    case kContestAllKanagawaInside:
    case kContestFieldDay:
    case kContestAllChibaOutside:
    case kContestAllChibaInside:
    case kContestTokyoCw:
    case kContestAllKanagawaOutside:
    case kContestQrp: return ExchangeCut::kLeadingDigits;
    case kContestKcwaCw:
    case kContestKcjOld:
    case kContestKcj: return ExchangeCut::kFirstTwo;
    default:
      return ExchangeCut::kNone;
  }
}

// Must not be called with kNone, which would fall into the two-byte branch. With kFirstTwo "13M"
// becomes "13", and a text of two bytes or fewer stays as it is.
void Cut(std::string& text, ExchangeCut cut) {
  if (cut == ExchangeCut::kLeadingDigits) {
    CutAfterLeadingDigits(text);
  } else if (text.size() > 2) {
    text.resize(2);
  }
}

// The calls a walk has already met, for calls of up to 16 bytes (longer ones are never
// remembered): the bytes themselves are the key, so a test reads no other record.
class SeenCalls {
 public:
  // The table size is a power of two, as Insert finds slots with a bit mask. For 100 expected
  // calls the size doubles from 64 to 256, the first one that is at least 200.
  explicit SeenCalls(std::size_t expected) {
    std::size_t n = 64;
    while (n < expected * 2) n *= 2;
    slots_.assign(n, Key{});
  }
  // True when the call was met before; else it is remembered.
  bool Seen(std::string_view call) {
    // An empty call would give the all-zero key that marks a free slot, so it is turned away here.
    // A false answer merely costs the caller another lookup.
    if (call.empty() || call.size() > 16) return false;
    Key k{};
    std::memcpy(reinterpret_cast<char*>(&k), call.data(), call.size());
    // Growing before the table is more than half full guarantees a free slot, without which the
    // probing loop in Insert would not end.
    if (used_ * 2 >= slots_.size()) Grow();
    return !Insert(k);
  }

 private:
  struct Key {
    std::uint64_t a = 0, b = 0;
    bool operator==(const Key&) const = default;
  };
  static std::uint64_t Hash(const Key& k) {
    std::uint64_t h = (k.a ^ (k.b * 0x9E3779B97F4A7C15ull)) * 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 31);
  }
  bool Insert(const Key& k) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Hash(k) & mask;; i = (i + 1) & mask) {
      if (slots_[i] == k) return false;
      if (slots_[i] == Key{}) {
        slots_[i] = k;
        ++used_;
        return true;
      }
    }
  }
  // After the swap slots_ is the larger, empty table and old holds the keys. They are inserted
  // anew because their slots depend on the table size.
  void Grow() {
    std::vector<Key> old(slots_.size() * 2, Key{});
    old.swap(slots_);
    used_ = 0;
    for (const Key& k : old)
      if (!(k == Key{})) Insert(k);
  }
  std::vector<Key> slots_;
  std::size_t used_ = 0;
};

}  // namespace

void MarkBandsWorkedForExchange(const QsoList& log, int contest, const std::string& exchange, ModeCode mode,
                                ExchangeWorkedBands& out, std::string* compared) {
  out.fill(0);
  if (compared) compared->clear();
  const ExchangeCut cut = CutOf(contest);
  if (cut == ExchangeCut::kNone) return;
  // Both texts go through the same two steps, each with the mode of its own QSO, so that equal
  // exchanges compare equal despite different reports.
  std::string x = exchange;
  StripReportFromExchange(x, mode);
  Cut(x, cut);
  std::string y;  // one buffer for the whole walk
  for (const CQsoData& q : log) {
    if (q.GetDupeFlag() != 0 || q.GetBand() >= kBandCount) continue;
    // Set inside the loop, so the heading stays empty if no QSO gets this far.
    if (compared) *compared = x;
    y.assign(q.GetRcvd());
    StripReportFromExchange(y, q.GetMode());
    Cut(y, cut);
    if (y == x) out[q.GetBand()] = 1;
  }
}

int CountWorkedContinents(const QsoList& log, IEntityLookup& entities,
                          const std::function<int(ModeCode, BandCode)>& excluded, std::string& text) {
  // Flags in the order the words are written.
  static constexpr std::string_view kWords[] = {"AS", "OC", "NA", "SA", "AF", "EU"};
  bool worked[6] = {};
  int workedCount = 0;
  EntityInfo info;
  // A call's continent is looked up once; the walk ends when all six are worked.
  SeenCalls seen(log.size() / 4);
  // The mode and band switch asked once per pair.
  signed char excludedPair[kModeCount][kBandCount];
  // Fills the bytes with -1, meaning not asked yet; 0 and 1 are answers.
  std::memset(excludedPair, -1, sizeof excludedPair);
  const auto isExcluded = [&](ModeCode mode, BandCode band) {
    if (!excluded) return false;
    // Codes outside the array are asked directly and not stored.
    if (mode >= kModeCount || band >= kBandCount) return excluded(mode, band) != 0;
    signed char& e = excludedPair[mode][band];
    if (e < 0) e = excluded(mode, band) != 0 ? 1 : 0;
    return e == 1;
  };
  for (const CQsoData& q : log) {
    if (workedCount == 6) break;
    if (q.GetDupeFlag() != 0 || isExcluded(q.GetMode(), q.GetBand())) continue;
    const std::string_view call = q.GetCall();
    if (call.size() >= 3 && call.substr(call.size() - 3) == "/MM") continue;
    // Tested after the exclusion, so a call first met on a switched-off band is still looked up
    // when it appears on another.
    if (seen.Seen(call)) continue;
    info.Clear();
    entities.LookupEntity(call, 0, info);
    const std::string_view continent = info.continent == "AN" ? std::string_view("SA") : info.continent;
    for (std::size_t i = 0; i < 6; ++i) {
      if (continent == kWords[i] && !worked[i]) {
        worked[i] = true;
        ++workedCount;
      }
    }
  }
  text.clear();
  int count = 0;
  for (std::size_t i = 0; i < 6; ++i) {
    if (!worked[i]) continue;
    text.append(kWords[i]);
    text.push_back(' ');
    ++count;
  }
  return count;
}

}  // namespace qbx
