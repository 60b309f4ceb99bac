// The multiplier caption: the contest-to-rule table against its fixture, the counts each rule
// stores, contest 18's sides, and the restoring recount after a log writer's walk.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../DxRuleFixture.h"
#include "platform/Cp932.h"
#include "scoring/ScoringComponent.h"
#include "scoring/registrars/StateZoneRules.h"
#include "scoring/windows/MultiCaption.h"
#include "support/DataFile.h"

namespace qbx {
namespace {

// The array is indexed by the enum value, so its order has to follow the declaration of
// CaptionRule. The strings are the spellings used in the fixture, which the table test compares
// directly.
const char* RuleName(CaptionRule r) {
  static const char* const kNames[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",
                                       "empty", "empty-zero", "empty-worked"};
  return kNames[static_cast<int>(r)];
}

TEST(CaptionRuleTable, EveryContestHasTheRuleOfTheFixture) {
  std::vector<std::string> lines;
  ASSERT_TRUE(test::ReadDataLines("scoring/caption_rules.tsv", lines));
  const auto sets = test::NamedNumberSets(lines);
  std::set<int> seen;
  for (const auto& [rule, contests] : sets) {
    for (int c : contests) {
      // insert reports false for a contest that is already present, which catches one listed under
      // two rules.
      EXPECT_TRUE(seen.insert(c).second) << "contest " << c << " in two rules";
      // The rule of a split contest depends on the band, so it has no single expected name here.
      // It is already in seen and still counts for the completeness check.
      if (rule == "split") continue;
      EXPECT_EQ(RuleName(CaptionRuleOf(c, kBand14)), rule) << "contest " << c;
    }
  }
  for (int c = 1; c <= 254; ++c) EXPECT_TRUE(seen.count(c)) << "contest " << c << " without a rule";
}

TEST(CaptionRuleTable, BandSplitsByUnsignedDifference) {
  struct Case {
    int contest;
    BandCode band;
    CaptionRule rule;
  };
  // The cases sit on both edges: contest 2 has kA from 13 to 21, contest 11 from 12 to 21. With an
  // unsigned difference, 12 - 13 wraps to a large number and fails the same upper limit as 22 - 13
  // = 9.
  for (const Case& c : {Case{2, 13, CaptionRule::kA}, Case{2, 21, CaptionRule::kA}, Case{2, 12, CaptionRule::kB},
                        Case{2, 22, CaptionRule::kB}, Case{64, 13, CaptionRule::kA}, Case{64, 0, CaptionRule::kB},
                        Case{11, 12, CaptionRule::kA}, Case{11, 21, CaptionRule::kA},
                        Case{11, 11, CaptionRule::kB}, Case{11, 22, CaptionRule::kB}})
    EXPECT_EQ(CaptionRuleOf(c.contest, c.band), c.rule) << c.contest << " band " << int(c.band);
}

class CaptionHost : public DxScoringHost {
 public:
  // Hands out the host's own log, so records pushed by a test are what a recount walks.
  QsoList* LogRecords() override { return &log; }
};

class MultiCaptionTest : public ::testing::Test {
 protected:
  // The order of these members matters: scoring is built from host and host.ini, and the two
  // references below point into scoring.
  CaptionHost host;
  ScoringComponent scoring{host, host.ini};
  WorkedMultis& worked = scoring.Worked();
  BandScoreTotals& totals = scoring.Totals();

  void SetUp() override { host.settings.freqModeLim.Switch.fill(1); }

  // Building the caption also stores counts in totals, so tests read totals after this call and
  // plant values before it.
  std::string Caption(int contest, BandCode band = kBand14) {
    host.contestNo = contest;
    return scoring.MultiCaptionDispatch(band);
  }
  void Keys(std::initializer_list<const char*> keys) {
    for (const char* k : keys) worked.list.AddWorkedMulti(k);
  }
  static std::string Text(int n) { return std::to_string(n) + J("ﾏﾙﾁ"); }
};

TEST_F(MultiCaptionTest, KeysAndNumbersAddOrMultiply) {
  Keys({"1001", "1002", "1003"});
  // A flag value of 0 means worked. These four numbers and the three keys give 3 × 4 = 12 for
  // contest 51 and 3 + 4 = 7 for contest 52.
  for (int i : {14, 15, 16, 17}) worked.flags.numberWorked[static_cast<std::size_t>(i)] = 0;
  EXPECT_EQ(Caption(51), Text(12));
  EXPECT_EQ(totals.multiCount[kBand14], 3);
  EXPECT_EQ(totals.multiCount2[kBand14], 4);
  EXPECT_EQ(Caption(52), Text(7));
  EXPECT_EQ(totals.multiCount[kBand14], 7);
}

TEST_F(MultiCaptionTest, LettersAmongTheFirst26) {
  Keys({"A1", "A2", "A3", "A4", "A5"});
  worked.flags.zoneWorked[0] = 0;
  worked.flags.zoneWorked[25] = 0;
  worked.flags.zoneWorked[30] = 0;  // beyond the letters
  EXPECT_EQ(Caption(21), Text(10));
  EXPECT_EQ(totals.multiCount[kBand14], 5);
  EXPECT_EQ(totals.multiCount2[kBand14], 2);
  // Contest 21 left 2 here. Clearing it shows that contest 70, with the same product 5 × 2 = 10,
  // puts the letters in multiCount and no count in multiCount2.
  totals.multiCount2[kBand14] = 0;
  EXPECT_EQ(Caption(70), Text(10));
  EXPECT_EQ(totals.multiCount[kBand14], 2);
  EXPECT_EQ(totals.multiCount2[kBand14], 0);
}

TEST_F(MultiCaptionTest, GridsAndOthers) {
  // Only PM95 has the form of a grid; PM9 is too short and 1001 has no letters. Contest 243 counts
  // them as 1 and 2, while contest 249 puts all three among the others.
  Keys({"PM95", "PM9", "1001"});
  EXPECT_EQ(Caption(243), Text(3));
  EXPECT_EQ(totals.multiCount[kBand14], 1);
  EXPECT_EQ(totals.multiCount2[kBand14], 2);
  EXPECT_EQ(Caption(249), Text(3));
  EXPECT_EQ(totals.multiCount[kBand14], 0);
  EXPECT_EQ(totals.multiCount2[kBand14], 3);
  worked.list.Reset();
  // Neither a lower-case grid nor one with a fifth character counts as a grid.
  Keys({"pm95", "PM95A"});
  Caption(243);
  EXPECT_EQ(totals.multiCount[kBand14], 0);
  EXPECT_EQ(totals.multiCount2[kBand14], 2);
}

TEST_F(MultiCaptionTest, SplitContestsAndEmptyRules) {
  Keys({"1001"});
  // One key against two worked numbers makes the two rules give different captions, 1 and 2, so
  // the caption reveals which rule the band chose.
  worked.flags.numberWorked[14] = 0;
  worked.flags.numberWorked[15] = 0;
  EXPECT_EQ(Caption(2, 13), Text(1));
  EXPECT_EQ(Caption(2, 12), Text(2));
  EXPECT_EQ(Caption(2, 22), Text(2));
  EXPECT_EQ(Caption(11, 12), Text(1));
  EXPECT_EQ(Caption(11, 11), Text(2));

  // The planted 9 tells the three empty captions apart: contest 0 leaves it alone, contest 119
  // overwrites it with 0, and the contests in the loop store 1.
  totals.multiCount[kBand14] = 9;
  EXPECT_EQ(Caption(0), "");
  EXPECT_EQ(totals.multiCount[kBand14], 9);
  EXPECT_EQ(Caption(119), "");
  EXPECT_EQ(totals.multiCount[kBand14], 0);
  for (int c : {165, 184, 227}) {
    totals.multiCount[kBand14] = 9;
    EXPECT_EQ(Caption(c), "");
    EXPECT_EQ(totals.multiCount[kBand14], 1) << c;
  }
}

TEST_F(MultiCaptionTest, KeylessCountsAddToTheKeys) {
  host.contestNo = 9;
  // Both multipliers are recorded in the flags, not as keys, so the caption says 2 while the key
  // list stays empty.
  scoring.RegisterQsoMulti(kModeCW, kBand14, "599MA", "W1AW", "", 0);
  scoring.RegisterQsoMulti(kModeCW, kBand14, "599NH", "W1AW", "", 0);
  EXPECT_EQ(Caption(9), Text(2));
  EXPECT_EQ(worked.list.Count(), 0);

  host.contestNo = 199;
  CQsoData q;
  q.SetCall("SV1ABC");
  q.SetRcvd("599001");
  q.SetBand(kBand14);
  host.log.push_back(q);
  // Here the multiplier comes from the log, so the recount has to run before the caption is asked
  // for. The two multipliers of contest 9 do not show in the new caption.
  scoring.RecalcBandPoints(kBand14);
  EXPECT_EQ(Caption(199), Text(1));
  EXPECT_EQ(worked.list.Count(), 0);
}

TEST_F(MultiCaptionTest, NameListIsLoadedBeforeItIsCounted) {
  host.WriteList("ukrtty.md", "NY SC\r\nWA\r\n");
  worked.flags.nameWorked[1] = 0;
  EXPECT_EQ(Caption(147), Text(1));
  // No step of the test loads the names itself, so the three entries show that building the
  // caption did.
  EXPECT_EQ(scoring.Names().Count(), 3);
}

TEST_F(MultiCaptionTest, Contest18KeepsEachSideToItsOwnModes) {
  worked.flags.nameWorked[1] = 0;
  worked.flags.nameWorked[2] = 0;
  struct Case {
    ModeCode mode;
    std::int64_t cw, phone;
  };
  for (const Case& c : {Case{kModeCW, 2, 0}, Case{kModeSSB, 0, 2}, Case{kModeAM, 0, 2}, Case{kModeRTTY, 0, 0},
                        Case{kModeDSTAR, 0, 0}}) {
    // Both sides are cleared for each mode, because a mode that writes neither would otherwise
    // seem to have stored the previous result.
    totals.multiTotalCw = 0;
    totals.multiTotalPhone = 0;
    host.mode = c.mode;
    Caption(18, kBand28);
    EXPECT_EQ(totals.multiTotalCw, c.cw) << int(c.mode);
    EXPECT_EQ(totals.multiTotalPhone, c.phone) << int(c.mode);
  }
}

TEST_F(MultiCaptionTest, Contest18RttyRecountLeavesThePhoneSide) {
  host.contestNo = 18;
  CQsoData q;
  q.SetCall("K1ABC");
  q.SetRcvd("59NH");
  q.SetMode(kModeSSB);
  q.SetBand(kBand28);
  host.log.push_back(q);
  host.mode = kModeSSB;
  scoring.RecalcBandPoints(kBand28);
  Caption(18, kBand28);
  const std::int64_t phone = totals.multiTotalPhone;
  const std::int64_t points = totals.pointsPhone[kBand28];
  EXPECT_EQ(phone, 1);
  // The log still holds only the SSB contact. Recounting in RTTY must not clear the phone
  // multiplier and points saved above.
  host.mode = kModeRTTY;
  scoring.RecalcBandPoints(kBand28);
  Caption(18, kBand28);
  EXPECT_EQ(totals.multiTotalPhone, phone);
  EXPECT_EQ(totals.pointsPhone[kBand28], points);
}

TEST_F(MultiCaptionTest, WriterWalkThenRestoreGivesThePlainRecount) {
  host.contestNo = 96;
  // The restore at the end takes no arguments, so the host's contest and band have to match the
  // plain recount it is compared with.
  host.band = kBand14;
  struct Q {
    const char* call;
    const char* rcvd;
    BandCode band;
  };
  for (const Q& q : {Q{"K1ABC", "59905MA", kBand7}, Q{"K2ABC", "59905NY", kBand14}, Q{"DL1ABC", "59914", kBand21},
                     Q{"VE3ABC", "59904ON", kBand28}}) {
    CQsoData d;
    d.SetCall(q.call);
    d.SetRcvd(q.rcvd);
    d.SetMode(kModeRTTY);
    d.SetBand(q.band);
    host.log.push_back(d);
  }
  scoring.RecalcBandPoints(kBand14);
  // This is a copy, not a reference, because the walk below changes worked.flags through ctx.
  const WorkedMultiFlags plain = worked.flags;
  // The writer's walk: the rule over every QSO of the log, clearing flags.
  ScoringContext ctx{host, scoring.Lists(), totals, &worked};
  for (const CQsoData& d : host.log) {
    EvaluatorInput in;
    in.call = d.GetCall();
    in.rawRcvd = d.GetRcvd();
    in.mode = d.GetMode();
    in.band = d.GetBand();
    in.contestNo = 96;
    in.registerOption = 1;
    EvaluatorOutput out;
    ScoreQsoCqWwRtty(ctx, in, out);
  }
  // Confirms that the walk disturbed the zones, as it also took in contacts on other bands, such
  // as zone 14 on kBand21. Without this the comparisons after the restore would prove nothing.
  EXPECT_NE(worked.flags.zoneWorked, plain.zoneWorked);
  scoring.RestoreCurrentBandAfterWalk();
  EXPECT_EQ(worked.flags.zoneWorked, plain.zoneWorked);
  EXPECT_EQ(worked.flags.nameWorked, plain.nameWorked);
}

}  // namespace
}  // namespace qbx
