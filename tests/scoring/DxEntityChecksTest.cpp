// The DX checks on entry: the entity step and the CQ WW country pre-step, the CQ zone, the
// state and province tables, the oblasts, IOTA references and call prefixes, on the table
// entity lookup of the DX rules.
#include <gtest/gtest.h>

#include "ContestBand.h"
#include "DxRuleFixture.h"
#include "platform/Cp932.h"
#include "scoring/ScoringComponent.h"
#include "scoring/EntityZoneChecks.h"
#include "scoring/StateChecks.h"

namespace qbx {
namespace {

class DxEntityChecksTest : public ::testing::Test {
 protected:
  DxEntityChecksTest() {
    host.table.Add("KH6", "KH6", 3, "OC", "31", "61").Add("KL", "KL", 3, "NA", "01", "01");
  }

  // One check from a clean box; the result as the dispatcher gives it.
  int Check(int contest, const std::string& call, const std::string& rcvd, ModeCode mode = kModeCW) {
    host.contestNo = contest;
    host.mode = mode;
    host.multiStatus = "old";
    host.multiError = 0;
    host.beeps = 0;
    return scoring.CheckExchangeDispatch(ContestBand(contest, kBand14), mode, call, rcvd, "599001", 0).result;
  }
  std::int64_t Count() const { return scoring.Totals().multiCount[ContestBand(host.contestNo, kBand14)]; }
  std::string Status() const { return host.multiStatus; }
  void Worked(const char* key) { scoring.Worked().list.AddWorkedMulti(key); }

  DxScoringHost host;
  ScoringComponent scoring{host, host.ini};
};

TEST_F(DxEntityChecksTest, TheEntityStepAnnouncesANewEntityAndNeverRefuses) {
  EXPECT_EQ(Check(19, "QQ1ABC/MM", "599"), 1);
  EXPECT_EQ(Status(), "old");
  // An entity the lookup does not know is shown in the error colour, without the beep.
  EXPECT_EQ(Check(19, "QQ1ABC", "599"), 1);
  EXPECT_EQ(Status(), J("QQ1ABC の DXCC country は不明です"));
  EXPECT_EQ(host.multiError, 1);
  EXPECT_EQ(host.beeps, 0);
  EXPECT_EQ(Check(19, "DL1ABC", "599"), 0);
  EXPECT_EQ(Status(), J("NEW ﾏﾙﾁDL です"));
  EXPECT_EQ(Count(), 1);

  // 17: the entity first, then the zone; with the zone worked the entity's text stands.
  scoring.ClearBandScores();
  scoring.Worked().flags.zoneWorked[13] = 0;
  EXPECT_EQ(Check(17, "DL1ABC", "59914"), 1);
  EXPECT_EQ(Status(), J("NEW ﾏﾙﾁDL です"));
  EXPECT_EQ(Count(), 1);
}

TEST_F(DxEntityChecksTest, TheEntityStepPassesOverTheDistrictEntitiesOfItsContest) {
  // The entity step alone (the contests' own checks follow it in the dispatcher).
  auto step = [&](int contest, const char* call, const char* rcvd, ModeCode mode = kModeCW) {
    host.contestNo = contest;
    host.mode = mode;
    host.multiStatus = "old";
    CheckContext ctx{host, scoring.Lists(), scoring.Totals(), scoring.Worked()};
    CheckInput in;
    in.contest = contest;
    in.band = kBand14;
    in.mode = mode;
    in.call = call;
    in.rcvd = rcvd;
    return CheckMultiDxccEntity(ctx, in);
  };
  // ARRL 10 m counts new entities on its CW or phone counter, never the band's.
  EXPECT_EQ(step(18, "DL1ABC", "599R1"), 0);
  EXPECT_EQ(Status(), J("NEW ﾏﾙﾁDL です"));
  EXPECT_EQ(scoring.Totals().multiTotalCw, 1);
  step(18, "DL1ABC", "59R1", kModeSSB);
  EXPECT_EQ(scoring.Totals().multiTotalPhone, 1);
  step(18, "DL1ABC", "599R1", kModeRTTY);
  EXPECT_EQ(scoring.Totals().multiTotalCw + scoring.Totals().multiTotalPhone, 2);
  EXPECT_EQ(Count(), 0);

  struct Case { int contest; const char* call; };
  for (const Case& c : {Case{18, "W1AW"}, Case{18, "VE3ABC"}, Case{18, "KL7ABC"}, Case{18, "KH6ABC"},
                        Case{18, "XE1ABC"}, Case{133, "W1AW"}, Case{133, "VE3ABC"}}) {
    step(c.contest, c.call, "599 CT");
    EXPECT_EQ(Status(), "old") << c.contest << " " << c.call;
  }
  // The NA QSO Party announces the North American entities other than W, VE, KL and KH6.
  CheckContext ctx{host, scoring.Lists(), scoring.Totals(), scoring.Worked()};
  CheckInput in;
  in.contest = 78;
  in.band = kBand14;
  host.multiStatus = "old";
  in.call = "KH6ABC";
  EXPECT_EQ(CheckMultiDxccEntity(ctx, in), 1);
  EXPECT_EQ(Status(), "old");
  in.call = "XE1ABC";
  EXPECT_EQ(CheckMultiDxccEntity(ctx, in), 0);
  EXPECT_EQ(Status(), J("NEW ﾏﾙﾁXE です"));
  // From XE the party's own check is silent: the entity's text stands.
  EXPECT_EQ(Check(78, "XE1ABC", "JOHN DF"), 1);
  EXPECT_EQ(Status(), J("NEW ﾏﾙﾁXE です"));
}

TEST_F(DxEntityChecksTest, CqWwCountryThenZone) {
  // A new entity with a worked zone: the entity's text stands, the zone decides.
  scoring.Worked().flags.zoneWorked[13] = 0;
  EXPECT_EQ(Check(7, "DL1ABC", "59914"), 1);
  EXPECT_EQ(Status(), J("NEW ﾏﾙﾁDL です"));

  Worked("JA");
  host.WriteList("sa.md", "PY\r\n");  // contest 91's South America list
  struct Case { const char* rcvd; ModeCode mode; int result; const char* text; int count; int beeps; };
  for (const Case& c : {Case{"59941", kModeCW, -1, "Error! Can't find multi 41", 0, 1},
                        Case{"5925", kModeSSB, 0, "NEW ﾏﾙﾁ25 です", 1, 0},
                        Case{"599", kModeCW, -1, "Error! Can't find multi 0", 0, 1}}) {
    for (int contest : {7, 17, 91}) {
      scoring.ClearBandScores();
      Worked("DL");
      EXPECT_EQ(Check(contest, "JA1ABC", c.rcvd, c.mode), c.result) << contest << " " << c.rcvd;
      EXPECT_EQ(Status(), J(c.text)) << contest << " " << c.rcvd;
      EXPECT_EQ(Count(), c.count) << contest << " " << c.rcvd;
      EXPECT_EQ(host.beeps, c.beeps) << contest << " " << c.rcvd;
    }
  }
  // A worked zone shows nothing, even when worked multipliers are to be shown.
  host.settings.currentData.DispNoNewMulti = 1;
  scoring.Worked().flags.zoneWorked[24] = 0;
  EXPECT_EQ(Check(17, "JA1ABC", "59925"), 1);
  EXPECT_EQ(Status(), "JA");
}

TEST_F(DxEntityChecksTest, StatesAndProvincesOfTheFixedTables) {
  Worked("K");  // the CQ WW country step of 96 and 123 stays silent
  struct Case { int contest; const char* call; const char* rcvd; ModeCode mode; int result; const char* text; };
  const Case cases[] = {
      {9, "W1AW", "59W1", kModeSSB, -1, "Error! Can't find multi W1"},
      {9, "W1AW", "599VO*", kModeCW, -1, "Error! Can't find multi VO*"},
      {9, "W1AW", "599NH", kModeCW, 0, "NEW ﾏﾙﾁNH です"},
      {9, "W1AW", "599XX", kModeCW, -1, "Error! Can't find multi XX"},
      {96, "W1AW", "59905MA", kModeCW, 0, "NEW ﾏﾙﾁMA です"},
      {123, "W1AW", "599MA", kModeCW, 0, "NEW ﾏﾙﾁMA です"},
      {78, "W1AW", "JOHN CT", kModeCW, 0, "NEW ﾏﾙﾁCT です"},
      {78, "JA1ABC", "JOHN CT", kModeCW, -1, "Error! North America局ではありません"},
  };
  for (const Case& c : cases) {
    scoring.ClearBandScores();
    EXPECT_EQ(Check(c.contest, c.call, c.rcvd, c.mode), c.result) << c.contest << " " << c.rcvd;
    EXPECT_EQ(Status(), J(c.text)) << c.contest << " " << c.rcvd;
    EXPECT_EQ(Count(), c.result == 0 ? 1 : 0) << c.contest << " " << c.rcvd;
  }
  // The row's flag decides: NH is row 4, the alias QU counts on QC's row 62.
  scoring.Worked().flags.nameWorked[4] = 0;
  EXPECT_EQ(Check(9, "W1AW", "599NH"), 1);
  scoring.Worked().flags.nameWorked[62] = 0;
  EXPECT_EQ(Check(9, "VE2ABC", "599QU"), 1);
  EXPECT_EQ(Check(9, "VE2ABC", "599QC"), 1);
  scoring.Worked().flags.nameWorked[4] = 1;
  // With StateProvince.md the full name is shown.
  host.WriteList("StateProvince.md", "NH New Hampshire\r\n");
  host.stateProvinceList = true;
  EXPECT_EQ(Check(9, "W1AW", "599NH"), 0);
  EXPECT_EQ(Status(), J("NEW ﾏﾙﾁNew Hampshire です"));
}

TEST_F(DxEntityChecksTest, CqWwRttyZoneCountsNothingUntilRegistered) {
  Worked("DL");
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Check(96, "DL1ABC", "59914"), 0);
    EXPECT_EQ(Status(), "old");
    EXPECT_EQ(Count(), 0);
  }
  host.multiError = 0;
  EXPECT_EQ(Check(96, "DL1ABC", "59941"), -1);
  EXPECT_EQ(Status(), "Error! Can't find zone multi 41");
  EXPECT_EQ(host.multiError, 0);
  // CQ WW 160: stations outside W and VE give their class, nothing shown.
  CheckContext ctx{host, scoring.Lists(), scoring.Totals(), scoring.Worked()};
  struct Case { const char* call; int cls; };
  for (const Case& c : {Case{"JA1ABC", 0}, Case{"HL1ABC", 1}, Case{"DL1ABC", 3}}) {
    CheckInput in;
    in.contest = 123;
    in.call = c.call;
    in.rcvd = "599";
    in.band = kBand14;
    host.multiStatus = "old";
    EXPECT_EQ(CheckMultiCqWw160(ctx, in), c.cls) << c.call;
    EXPECT_EQ(host.multiStatus, "old");
  }
}

TEST_F(DxEntityChecksTest, RussianOblastsFromTheNameTable) {
  Worked("UA");
  struct Case { const char* rcvd; int result; const char* text; };
  const Case withTable[] = {
      {"599001", 1, "old"}, {"599MA", 0, "NEW ﾏﾙﾁMA です"}, {"599XX", -1, "Error! Can't find multi XX"}};
  scoring.Names().Clear();
  scoring.Names().Add("MA");
  scoring.Names().Add("SP");
  for (int contest : {43, 146}) {
    for (const Case& c : withTable) {
      EXPECT_EQ(Check(contest, "UA3ABC", c.rcvd), c.result) << c.rcvd;
      EXPECT_EQ(Status(), std::string(c.text) == "old" ? "old" : J(c.text)) << c.rcvd;
    }
  }
  scoring.Worked().flags.nameWorked[1] = 0;
  EXPECT_EQ(Check(43, "UA3ABC", "599SP"), 1);
  scoring.Names().Clear();
  EXPECT_EQ(Check(43, "UA3ABC", "599MA"), -1);
}

TEST_F(DxEntityChecksTest, IotaReferences) {
  struct Case { const char* rcvd; int result; const char* text; };
  for (int contest : {38, 145}) {
    for (const Case& c : {Case{"5991AS7", 0, "ﾏﾙﾁAS007cは NEW です"}, Case{"5991XX7", -1, "ﾏﾙﾁXX007が見つかりません"},
                          Case{"5991AS0", -1, "ﾏﾙﾁAS000が見つかりません"}, Case{"599001", 1, "old"}}) {
      scoring.ClearBandScores();
      EXPECT_EQ(Check(contest, "G3ABC", c.rcvd), c.result) << c.rcvd;
      EXPECT_EQ(Status(), std::string(c.text) == "old" ? "old" : J(c.text)) << c.rcvd;
      EXPECT_EQ(Count(), c.result == 0 ? 1 : 0) << c.rcvd;
    }
  }
}

TEST_F(DxEntityChecksTest, CallPrefixes) {
  struct Case { int contest; const char* call; const char* rcvd; int result; const char* text; int error; int count; int beeps; };
  const Case cases[] = {
      {10, "JA1ABC", "599", -1, "ナンバーが入力されていません", 1, 0, 0},
      {10, "JA1ABC", "599ABC", -1, "ナンバーに数字以外が含まれています", 1, 0, 0},
      {10, "JA1ABC", "599001", 0, "NEW ﾏﾙﾁ JA1です", 0, 0, 0},
      {193, "DL1ABC", "599001", 1, "old", 0, 0, 0},
      {193, "PY1ABC/MM", "599001", 1, "old", 0, 0, 0},
      {193, "PY1ABC", "599001", 0, "NEW ﾏﾙﾁ PY1です", 0, 0, 0},
      {36, "JA1ABC", "599001", 0, "ﾏﾙﾁJA1は NEW です", 0, 1, 0},
      {36, "JA1ABC", "599A", -1, "ナンバーに数字以外が含まれています", 1, 0, 0},
      {44, "JA1ABC", "599XX", -1, "ﾅﾝﾊﾞｰが不正です", 1, 1, 1},
      {44, "JA1ABC", "599AS", 0, "ﾏﾙﾁJA1は NEW です", 0, 1, 0},
  };
  for (const Case& c : cases) {
    scoring.ClearBandScores();
    const std::string where = std::to_string(c.contest) + " " + c.call + " " + c.rcvd;
    EXPECT_EQ(Check(c.contest, c.call, c.rcvd), c.result) << where;
    EXPECT_EQ(Status(), std::string(c.text) == "old" ? "old" : J(c.text)) << where;
    EXPECT_EQ(host.multiError, c.error) << where;
    EXPECT_EQ(Count(), c.count) << where;
    EXPECT_EQ(host.beeps, c.beeps) << where;
  }
  Worked("JA1");
  EXPECT_EQ(Check(10, "JA1ABC", "599001"), 1);
  EXPECT_EQ(Check(36, "JA1ABC", "599001"), 1);
}

}  // namespace
}  // namespace qbx
