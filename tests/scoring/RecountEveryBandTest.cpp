// The recount of every band in one run (the log sorted by band once) leaves after each band
// exactly what that band's own recount leaves: points, multiplier counts, worked keys and the
// caption, for every contest of the registration table, on a log over many bands and modes
// with the shipped list files in place.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FakeScoringHost.h"
#include "app/ContestIds.h"
#include "dupe/DxccMdFile.h"
#include "dupe/EntityLookup.h"
#include "fakes/TableEntityLookup.h"
#include "scoring/RegistrationTable.h"
#include "scoring/ScoringComponent.h"
#include "scoring/SponsorRules.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

namespace fs = std::filesystem;

// The shipped list files, copied once for all hosts.
const std::string& ShippedListsFolder() {
  static TempFolder folder;
  static const bool copied = [] {
    for (const auto& entry : fs::directory_iterator(QBX_RES_DIR))
      if (entry.is_regular_file())
        fs::copy_file(entry.path(), fs::path(folder.path()) / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
    return true;
  }();
  (void)copied;
  return folder.path();
}

class LogHost : public FakeScoringHost {
 public:
  QsoList* LogRecords() override { return &log; }
  std::string ListFolder() const override { return ShippedListsFolder(); }
  IEntityLookup& Entities() override { return table; }
  QsoList log;
  TableEntityLookup table = TableEntityLookup::Standard();
};

// A log touching most bands and modes, with Japanese and overseas stations, several exchange
// forms, repeated keys, dupes and zero-point marks.
QsoList MixedLog() {
  const char* const calls[] = {"JA1ABC", "JR2XYZ", "JA1ABC/3", "K1ABC", "DL1ABC", "VK2AA",
                               "W1AW",   "JH8AAA", "UA9ABC",   "G4ABC", "JA0ZZZ", "7K1XYZ"};
  const char* const rcvds[] = {"59910M", "599100", "5991001", "59925", "599CA", "599001",
                               "PM95",   "59914",  "5912H",   "599",   "59911P", "599 0010"};
  const ModeCode modes[] = {kModeCW, kModeSSB, kModeFM, kModeRTTY, kModeFT8, kModeAM};
  QsoList log;
  for (int i = 0; i < 240; ++i) {
    CQsoData q;
    q.SetCall(calls[(i * 7) % 12]);
    q.SetRcvd(rcvds[(i * 5) % 12]);
    q.SetSent(i % 3 == 0 ? "59910M" : "599100");
    q.SetBand(static_cast<BandCode>((i * 3) % kBandCount));
    q.SetMode(modes[(i / 2) % 6]);
    q.SetTime(1710039600 + static_cast<std::int64_t>(i) * 4000);
    q.SetDupeFlag(i % 17 == 0 ? 1 : (i % 23 == 0 ? 2 : 0));
    log.push_back(q);
  }
  return log;
}

struct BandState {
  std::int64_t pointsOther = 0;
  std::int64_t pointsPhone = 0;
  std::int64_t multi = 0;
  std::int64_t multi2 = 0;
  std::vector<std::string> keys;
  std::string caption;
  bool operator==(const BandState&) const = default;
};

BandState StateAfter(ScoringComponent& scoring, BandCode band) {
  BandState s;
  s.caption = scoring.MultiCaptionDispatch(band);
  s.pointsOther = scoring.Totals().pointsOther[band];
  s.pointsPhone = scoring.Totals().pointsPhone[band];
  s.multi = scoring.Totals().multiCount[band];
  s.multi2 = scoring.Totals().multiCount2[band];
  const WorkedMultiList& list = scoring.Worked().list;
  for (int i = 0; i < list.Count(); ++i) s.keys.emplace_back(list.Key(i));
  return s;
}

// The contests of the registration table, dealt into stripes so that the long comparisons
// spread over several test cases (and so over the test processes that run them side by side).
constexpr int kStripes = 8;
std::vector<int> ContestsOfStripe(int stripe) {
  std::vector<int> contests;
  int n = 0;
  for (const RegistrationRow& row : RegistrationRows())
    for (int contest : row.contests)
      if (n++ % kStripes == stripe) contests.push_back(contest);
  return contests;
}

// One log scored twice from the same start: each band recounted on its own (byBand), and every
// band in one walk (together). The hosts keep their logs, dupe marks included, for the caller.
template <class Host>
struct RecountedBothWays {
  Host one, all;
  std::vector<BandState> byBand, together;
  RecountedBothWays(int contest, const QsoList& log) {
    for (Host* h : {&one, &all}) {
      h->contestNo = contest;
      h->log = log;
      h->settings.freqModeLim.Switch.fill(1);
    }
    ScoringComponent alone(one, one.ini), walk(all, all.ini);
    for (BandCode b = 0; b < kBandCount; ++b) {
      alone.RecalcBandPoints(b);
      byBand.push_back(StateAfter(alone, b));
    }
    walk.RecalcEveryBand({}, [&](BandCode b) { together.push_back(StateAfter(walk, b)); });
  }
};

class RecountEveryBandStripe : public ::testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Contests, RecountEveryBandStripe, ::testing::Range(0, kStripes));

TEST_P(RecountEveryBandStripe, EqualsEachBandsOwnRecountForEveryContest) {
  const QsoList log = MixedLog();
  for (int contest : ContestsOfStripe(GetParam())) {
    RecountedBothWays<LogHost> r(contest, log);
    const std::vector<BandState>& expected = r.byBand;
    const std::vector<BandState>& got = r.together;
    ASSERT_EQ(got.size(), expected.size()) << contest;
    for (std::size_t b = 0; b < expected.size(); ++b) {
      EXPECT_EQ(got[b].pointsOther, expected[b].pointsOther) << "contest " << contest << " band " << b;
      EXPECT_EQ(got[b].pointsPhone, expected[b].pointsPhone) << "contest " << contest << " band " << b;
      EXPECT_EQ(got[b].multi, expected[b].multi) << "contest " << contest << " band " << b;
      EXPECT_EQ(got[b].multi2, expected[b].multi2) << "contest " << contest << " band " << b;
      EXPECT_EQ(got[b].keys, expected[b].keys) << "contest " << contest << " band " << b;
      EXPECT_EQ(got[b].caption, expected[b].caption) << "contest " << contest << " band " << b;
    }
    // The dupe marks the welcome rule sets are the same too.
    auto a = r.one.log.begin();
    for (auto it = r.all.log.begin(); it != r.all.log.end(); ++it, ++a)
      EXPECT_EQ(it->GetDupeFlag(), a->GetDupeFlag()) << contest;
  }
}

// A recount of one band after the run walks the whole log again (the sorted copy is gone),
// so a QSO added meanwhile counts.
TEST(RecountEveryBand, ABandRecountAfterTheRunSeesALaterQso) {
  LogHost host;
  host.contestNo = kContestCqWwDx;
  host.log = MixedLog();
  host.settings.freqModeLim.Switch.fill(1);
  ScoringComponent scoring(host, host.ini);
  scoring.RecalcEveryBand({}, {});
  scoring.RecalcBandPoints(kBand14);
  const BandState before = StateAfter(scoring, kBand14);
  CQsoData q;
  q.SetCall("HL1ABC");
  q.SetRcvd("59938");
  q.SetBand(kBand14);
  q.SetMode(kModeCW);
  host.log.push_back(q);
  scoring.RecalcBandPoints(kBand14);
  const BandState after = StateAfter(scoring, kBand14);
  EXPECT_NE(after.keys, before.keys);

  LogHost fresh;
  fresh.contestNo = kContestCqWwDx;
  fresh.log = host.log;
  fresh.settings.freqModeLim.Switch.fill(1);
  ScoringComponent alone(fresh, fresh.ini);
  alone.RecalcBandPoints(kBand14);
  EXPECT_EQ(StateAfter(alone, kBand14), after);
}

// Busted calls (the country table's catch-all) worked on many bands: the run answers each
// call once for all its bands and still counts exactly as each band's own recount; a run
// after the country table changed asks it again.
TEST(RecountEveryBand, BustedCallsAcrossBandsAndATableChange) {
  const char* const calls[] = {"QX1AA", "DL1ABC", "QX1AA", "K1ABC", "QX2BB", "DL1ABC", "UA9ABC", "QX2BB"};
  QsoList log;
  for (int i = 0; i < 64; ++i) {
    CQsoData q;
    q.SetCall(calls[i % 8]);
    q.SetRcvd(i % 2 ? "59914" : "599CA");
    q.SetSent("59925");
    q.SetBand(static_cast<BandCode>((i / 3) % 8));
    q.SetMode(i % 4 == 0 ? kModeSSB : kModeCW);
    q.SetTime(1710039600 + static_cast<std::int64_t>(i) * 60);
    log.push_back(q);
  }
  for (int contest : {kContestCqWwDx, kContestCqWwWpx, kContestArrlIntlDx}) {
    SCOPED_TRACE(contest);
    RecountedBothWays<LogHost> r(contest, log);
    const std::vector<BandState>& expected = r.byBand;
    const std::vector<BandState>& got = r.together;
    EXPECT_EQ(got, expected);
  }

  LogHost host;
  host.contestNo = kContestCqWwDx;
  host.log = log;
  host.settings.freqModeLim.Switch.fill(1);
  ScoringComponent scoring(host, host.ini);
  std::int64_t before = 0;
  scoring.RecalcEveryBand({}, [&](BandCode b) { before += scoring.Totals().pointsOther[b]; });
  host.table = TableEntityLookup::Standard().Add("QX1", "OH0", 3, "EU", "15", "18").Add("QX2", "OJ0", 3, "EU", "15", "18");
  std::int64_t after = 0;
  std::vector<BandState> got, expected;
  scoring.RecalcEveryBand({}, [&](BandCode b) {
    after += scoring.Totals().pointsOther[b];
    got.push_back(StateAfter(scoring, b));
  });
  EXPECT_GT(after, before);
  ScoringComponent fresh(host, host.ini);
  for (BandCode b = 0; b < kBandCount; ++b) {
    fresh.RecalcBandPoints(b);
    expected.push_back(StateAfter(fresh, b));
  }
  EXPECT_EQ(got, expected);
}

// The program's entity lookup keeps earlier answers in a cache of its own and then answers a
// repeat with another result code; the run keeps answers for all its bands. For every entity
// contest the run still leaves what each band's own recount leaves, and a country table
// installed between two runs is the one the second run asks.
class ProgramLookupHost : public LogHost {
 public:
  ProgramLookupHost() {
    std::string message;
    lookup.SetTable(LoadDxccMd(QBX_TEST_DATA_DIR "/entity", message));
  }
  IEntityLookup& Entities() override { return lookup; }
  EntityLookup lookup;
};

// The mixed log with stations whose entities the program's lookup tells apart (portable
// and maritime mobile forms, one entity over two prefixes).
QsoList MixedLogWithEntities() {
  QsoList log = MixedLog();
  for (const char* call : {"DL2XYZ", "K9ZZ", "TA1AB", "TA2AB", "KH6XX", "W1AW/KH6", "DL1AB/MM"}) {
    for (BandCode band : {kBand7, kBand14, kBand21}) {
      CQsoData q;
      q.SetCall(call);
      q.SetRcvd("59914");
      q.SetSent("59925");
      q.SetBand(band);
      q.SetMode(kModeCW);
      log.push_back(q);
    }
  }
  return log;
}

TEST_P(RecountEveryBandStripe, WithTheProgramsEntityLookupEqualsEachBandsOwnRecount) {
  const QsoList log = MixedLogWithEntities();
  for (int contest : ContestsOfStripe(GetParam())) {
    if (!IsEntityContest(contest)) continue;
    RecountedBothWays<ProgramLookupHost> r(contest, log);
    const std::vector<BandState>& expected = r.byBand;
    const std::vector<BandState>& got = r.together;
    EXPECT_EQ(got, expected) << "contest " << contest;
  }
}

TEST(RecountEveryBand, WithTheProgramsEntityLookupAfterATableChange) {
  const QsoList log = MixedLogWithEntities();
  ProgramLookupHost host;
  host.contestNo = kContestCqWwDx;
  host.log = log;
  host.settings.freqModeLim.Switch.fill(1);
  ScoringComponent scoring(host, host.ini);
  scoring.RecalcEveryBand({}, {});
  const auto renamed = std::make_shared<const DxccMdTable>(
      DxccMdTable::FromText("DL*\tDA\t3\tEU\t14\t28\tGermany\nK*\tK\t3\tNA\t05\t08\tUSA\n*\tUnknown\t0\t??\n"));
  host.lookup.SetTable(renamed);
  std::vector<BandState> got, expected;
  scoring.RecalcEveryBand({}, [&](BandCode b) { got.push_back(StateAfter(scoring, b)); });
  ProgramLookupHost fresh;
  fresh.contestNo = kContestCqWwDx;
  fresh.log = log;
  fresh.settings.freqModeLim.Switch.fill(1);
  fresh.lookup.SetTable(renamed);
  ScoringComponent alone(fresh, fresh.ini);
  for (BandCode b = 0; b < kBandCount; ++b) {
    alone.RecalcBandPoints(b);
    expected.push_back(StateAfter(alone, b));
  }
  EXPECT_EQ(got, expected);
  bool daWorked = false;
  for (const BandState& s : got)
    for (const std::string& key : s.keys) daWorked = daWorked || key == "DA";
  EXPECT_TRUE(daWorked);
}

}  // namespace
}  // namespace qbx
