// The scoring of a logged QSO: the default row's point values by mode class, the rows that
// hand a rule its exchanges, the flag of contests 7, 91 and 164, the output limit, and the
// point values of the settings file.
#include <gtest/gtest.h>

#include "ContestBand.h"
#include "FakeScoringHost.h"
#include "contest/ContestSetup.h"
#include "scoring/ScoringComponent.h"

namespace qbx {
namespace {

// The component is built from the host and its settings store, so the host is declared first: it
// is constructed before the component and destroyed after it. Each test gets a fresh pair, with no
// points and no rules left from another test.
class ScoreLoggedQsoTest : public ::testing::Test {
 protected:
  FakeScoringHost host;
  ScoringComponent scoring{host, host.ini};

  std::int64_t Phone(BandCode b) const { return scoring.Totals().pointsPhone[b]; }
  std::int64_t Other(BandCode b) const { return scoring.Totals().pointsOther[b]; }
};

TEST_F(ScoreLoggedQsoTest, WithoutARuleAQsoEarnsTheBandsValueOfItsModeClass) {
  // The same values on the bands the entry form is on in the contests below (2: 50 MHz,
  // 13: 430 MHz, the others 14 MHz).
  host.LoadSettingsText(
      "[PointPhone]\r\n14MHz=3\r\n50MHz=3\r\n430MHz=3\r\n[PointCW]\r\n14MHz=5\r\n50MHz=5\r\n430MHz=5\r\n");
  // A W station's side of ARRL DX (the DX side counts W/VE stations alone).
  host.settings.myLoc.ENTITY = "K";
  // The settings text and the entity are in place before this call, which brings the point values
  // into the component's totals.
  scoring.LoadPointSettings();
  struct Case { int contest; ModeCode mode; std::int64_t phone, other; };
  // 9 takes the default; 0-2 have no row; 13's rule is taken away (as a rule not built);
  // 300 is beyond the table.
  scoring.SetEvaluator(13, {});
  // Phone modes such as SSB, FM, AM and the digital voice modes take the [PointPhone] value 3; CW,
  // RTTY and FT8 take the [PointCW] value 5. The other class must stay at 0.
  for (const Case& c : {Case{9, kModeSSB, 3, 0}, Case{9, kModeRTTY, 0, 5}, Case{9, kModeFT8, 0, 5},
                        Case{9, kModeFM, 3, 0}, Case{9, kModeDSTAR, 3, 0}, Case{9, kModeC4FM, 3, 0},
                        Case{9, kModeAM, 3, 0}, Case{9, kModeCW, 0, 5}, Case{0, kModeSSB, 3, 0},
                        Case{2, kModeCW, 0, 5}, Case{13, kModeSSB, 3, 0}, Case{300, kModeCW, 0, 5}}) {
    scoring.ClearBandScores();
    host.contestNo = c.contest;
    const BandCode band = ContestBand(c.contest, kBand14);
    const ScoreResult r = scoring.ScoreLoggedQso(c.mode, band, "59905", "K1ABC", "59925");
    EXPECT_EQ(Phone(band), c.phone) << c.contest << " " << c.mode;
    EXPECT_EQ(Other(band), c.other) << c.contest << " " << c.mode;
    EXPECT_EQ(r.text, "");
    EXPECT_EQ(r.entityFlag, 0);
  }
  // Points add up on their band only; clearing keeps the values.
  scoring.ClearBandScores();
  host.contestNo = 9;
  // Four QSOs at 3 points make 12 on 14 MHz. 7 MHz has no key in the settings text above, so its
  // QSO earns the default of 1.
  for (int i = 0; i < 4; ++i) scoring.ScoreLoggedQso(kModeSSB, kBand14, "59", "JA1ABC", "59");
  scoring.ScoreLoggedQso(kModeSSB, kBand7, "59", "JA1ABC", "59");
  EXPECT_EQ(Phone(kBand14), 12);
  EXPECT_EQ(Phone(kBand7), 1);
  scoring.ClearBandScores();
  EXPECT_EQ(Phone(kBand14), 0);
  EXPECT_EQ(scoring.Totals().pointValues.phone[kBand14], 3);
}

// What a rule was handed, and what it answers.
struct Seen {
  // Counted rather than flagged, so a rule that is run twice for one QSO shows up.
  int calls = 0;
  std::string rcvd, sent, rawRcvd, rawSent, call;
  // Starts outside the expected 0 and 1, so a rule that was never called cannot look like one that
  // was handed 0.
  int registerOption = -1;
};

// For each case a recording rule takes the place of the contest's own, one QSO is scored, and
// three things are compared: what the rule saw, what the caller got back and where the points
// went.
TEST_F(ScoreLoggedQsoTest, ARowHandsItsRuleCopiesPreparedAsTheRowSaysAndCreditsTheModeClass) {
  struct Case {
    int contest;
    ModeCode mode;
    const char* rcvd;
    const char* sent;
    const char* seenRcvd;
    const char* seenSent;
    const char* text;  // the caller's text: the rule writes "MAIN"
    int flag;
    int registerOption;
  };
  // In contest 26 the CW exchange "599123" loses a three-figure report and the SSB exchange
  // "59123" a two-figure one; both reach the rule as "123". In contest 38 the received "599AS007"
  // is cut to "AS007", while the sent "5991AS007" arrives whole.
  const Case cases[] = {
      {26, kModeCW, "599123", "599001", "123", "", "", 0, 0},            // report removed, main kept
      {26, kModeSSB, "59123", "59001", "123", "", "", 0, 0},
      {163, kModeSSB, "59AB12", "59CD34", "AB12", "CD34", "MAIN", 0, 0},  // both without reports
      {163, kModeCW, "599AB12", "599CD34", "AB12", "CD34", "MAIN", 0, 0},
      {13, kModeCW, "599101", "599110", "599101", "", "", 0, 0},          // copy as typed
      {38, kModeCW, "599AS007", "5991AS007", "AS007", "5991AS007", "", 0, 0},
      {201, kModeSSB, "59ABC", "59DEF", "59ABC", "59DEF", "", 0, 0},     // logged texts
      {7, kModeCW, "59914", "59925", "", "", "MAIN", 1, 0},
      {91, kModeSSB, "5914", "5925", "", "", "MAIN", 1, 0},
      {96, kModeRTTY, "59905", "59925", "59905", "", "MAIN", 0, 1},
      {123, kModeCW, "599MA", "59925", "599MA", "", "MAIN", 0, 1},
      {133, kModeRTTY, "599MA", "59925", "599MA", "", "MAIN", 0, 1},
      {165, kModeCW, "599FN42", "599PM95", "599FN42", "599PM95", "MAIN", 0, 0},
  };
  for (const Case& c : cases) {
    Seen seen;
    // The rule holds a reference to this round's record, so it must not stay installed beyond the
    // round.
    scoring.SetEvaluator(c.contest, [&seen](ScoringContext&, EvaluatorInput& in, EvaluatorOutput& out) {
      ++seen.calls;
      seen.rcvd = in.rcvd;
      seen.sent = in.sent;
      // The raw texts are copied into strings of the record's own, because the checks read them
      // after the scoring call has returned.
      seen.rawRcvd = std::string(in.rawRcvd);
      seen.rawSent = std::string(in.rawSent);
      seen.call = std::string(in.call);
      seen.registerOption = in.registerOption;
      in.rcvd = "CHANGED";  // the rule's own copies
      in.sent = "CHANGED";
      // Seven differs from the default value of 1, so the total tells the rule's points from the
      // band's value.
      out.points = 7;
      out.mainText = "MAIN";
      out.secondText = "SECOND";
    });
    scoring.ClearBandScores();
    host.contestNo = c.contest;
    // The exchanges are held in named strings so that they can be compared after the call: the
    // rule wrote "CHANGED" over its copies, and these must still read as typed.
    const std::string rcvd = c.rcvd, sent = c.sent;
    const BandCode band = ContestBand(c.contest, kBand21);
    const ScoreResult r = scoring.ScoreLoggedQso(c.mode, band, rcvd, "JA1ABC", sent);
    SCOPED_TRACE(c.contest);
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.rcvd, c.seenRcvd);
    EXPECT_EQ(seen.sent, c.seenSent);
    EXPECT_EQ(seen.rawRcvd, c.rcvd);
    EXPECT_EQ(seen.rawSent, c.sent);
    EXPECT_EQ(seen.call, "JA1ABC");
    EXPECT_EQ(seen.registerOption, c.registerOption);
    EXPECT_EQ(rcvd, c.rcvd);
    EXPECT_EQ(sent, c.sent);
    EXPECT_EQ(r.text, c.text);
    EXPECT_EQ(r.entityFlag, c.flag);
    // The 7 points must be in the QSO's own mode class and the other class must be empty, so a
    // credit to the wrong class or to both fails.
    EXPECT_EQ(IsPhoneMode(c.mode) ? Phone(band) : Other(band), 7);
    EXPECT_EQ(IsPhoneMode(c.mode) ? Other(band) : Phone(band), 0);
    // Takes the rule away before the record it refers to goes out of scope.
    scoring.SetEvaluator(c.contest, nullptr);
  }
}

// The first QSO is scored by the rule of contest 37, which sets the number to 0 while it runs, and
// its 0 points stand. The second starts with number 0, which has no row, and earns the band's
// value of 1.
TEST_F(ScoreLoggedQsoTest, ARuleThatDropsTheContestLeavesTheNextQsosTheDefault) {
  host.contestNo = 37;
  scoring.SetEvaluator(37, [](ScoringContext& ctx, EvaluatorInput&, EvaluatorOutput& out) {
    ctx.host.SetContestNumber(0);  // as after a missing list file
    out.points = 0;
  });
  scoring.ScoreLoggedQso(kModeCW, kBand14, "59914", "DL1ABC", "599");
  EXPECT_EQ(Other(kBand14), 0);
  EXPECT_EQ(host.contestNo, 0);
  scoring.ScoreLoggedQso(kModeCW, kBand14, "59914", "DL1ABC", "599");
  EXPECT_EQ(Other(kBand14), 1);
}

TEST_F(ScoreLoggedQsoTest, Contest164SetsTheFlagGivesTheWaeTextAndTheBandsValue) {
  host.contestNo = 164;
  scoring.SetPointValues(UniformPointTables(2), 0);
  // Stands in for the WAE lookup: it gives 1 and a text for one call, and 0 with an empty text for
  // any other.
  scoring.SetWaeMultiplier([](std::string_view call, std::string& text) {
    text = call == "DL1ABC" ? "DL" : "";
    return text.empty() ? 0 : 1;
  });
  ScoreResult r = scoring.ScoreLoggedQso(kModeRTTY, kBand14, "599001", "DL1ABC", "599001");
  EXPECT_EQ(r.entityFlag, 1);
  EXPECT_EQ(r.text, "DL");
  r = scoring.ScoreLoggedQso(kModeRTTY, kBand14, "599001", "X1/MM", "599001");
  EXPECT_EQ(r.entityFlag, 1);
  EXPECT_EQ(r.text, "");
  // Two QSOs at 2 points: the one without a multiplier text earns the band's value too.
  EXPECT_EQ(Other(kBand14), 4);
}

TEST_F(ScoreLoggedQsoTest, TheOutputLimitExcludesSwitchedOffModesBandsAndCodesBeyondTheTables) {
  struct Case { const char* settings; ModeCode mode; BandCode band; int excluded; };
  const std::string limit = "[FreqModeLim]\r\nSAVE=1\r\nFT8=0\r\n14M=0\r\n";
  const std::string off = "[FreqModeLim]\r\nSAVE=0\r\nFT8=0\r\n14M=0\r\n";
  // With SAVE=1 a mode or band set to 0 is excluded, and FT4, which has no key, still counts. With
  // SAVE=0 the same zeros have no effect, but mode code 26 and the missing band are excluded all
  // the same.
  for (const Case& c : {Case{limit.c_str(), kModeFT8, kBand7, 1}, Case{limit.c_str(), kModeFT4, kBand7, 0},
                        Case{limit.c_str(), kModeCW, kBand14, 1}, Case{limit.c_str(), kModeCW, kBand21, 0},
                        Case{off.c_str(), kModeFT8, kBand14, 0}, Case{off.c_str(), 26, kBand7, 1},
                        Case{off.c_str(), kModeCW, kBandNone, 1}, Case{limit.c_str(), 26, kBand7, 1}}) {
    host.LoadSettingsText(c.settings);
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.band));
    EXPECT_EQ(scoring.IsExcludedByFreqModeLimit(c.mode, c.band), c.excluded);
    // An excluded QSO earns nothing and gives no text or flag, even with a rule.
    host.contestNo = 7;
    scoring.SetEvaluator(7, [](ScoringContext&, EvaluatorInput&, EvaluatorOutput& out) {
      out.points = 3;
      out.mainText = "W";
    });
    scoring.ClearBandScores();
    const ScoreResult r = scoring.ScoreLoggedQso(c.mode, c.band, "59905", "W1AW", "59925");
    // The sum runs over each band and both classes, so points put in a wrong place are found, and
    // the totals are never indexed with a band code beyond the tables.
    std::int64_t sum = 0;
    for (BandCode b = 0; b < kBandCount; ++b) sum += Phone(b) + Other(b);
    EXPECT_EQ(sum, c.excluded ? 0 : 3);
    EXPECT_EQ(r.entityFlag, c.excluded ? 0 : 1);
    EXPECT_EQ(r.text, c.excluded ? "" : "W");
  }
}

TEST_F(ScoreLoggedQsoTest, PointValuesLoadWithTheirDefaultsAndTheBandZeroKeyOfThe18MhzSetting) {
  // A fresh settings file: 1 everywhere, coefficient 1 (stored 0), no target.
  scoring.LoadPointSettings();
  EXPECT_EQ(scoring.Totals().pointValues.phone, UniformPointTables(1).phone);
  EXPECT_EQ(scoring.Totals().pointValues.other, UniformPointTables(1).other);
  EXPECT_EQ(scoring.PointTwice(), 0);
  EXPECT_EQ(scoring.TargetPoint(), 0);

  struct Case { const char* k1r8; int band0Phone; };
  // With 1R8MHz=0 band 0 is read from the "1.9MHz" key and gets 4. With 1R8MHz=1 it is looked for
  // under "1.8MHz", which the text lacks, and falls back to 1.
  for (const Case& c : {Case{"0", 4}, Case{"1", 1}}) {
    host.LoadSettingsText(std::string("[CurrentData]\r\n1R8MHz=") + c.k1r8 +
                          "\r\nTargetPoint=250000\r\n[PointPhone]\r\n1.9MHz=4\r\n14MHz=3\r\n[Point]\r\ntwice=1\r\n");
    scoring.LoadPointSettings();
    EXPECT_EQ(scoring.Totals().pointValues.phone[kBand1R9], c.band0Phone) << c.k1r8;
    EXPECT_EQ(scoring.Totals().pointValues.phone[kBand14], 3);
    EXPECT_EQ(scoring.PointTwice(), 1);
    EXPECT_EQ(scoring.TargetPoint(), 250000);
  }
}

TEST(PointSettings, SaveThenLoadGivesBackEveryValueUnderTheBandKeysOfTheSetting) {
  TempFolder folder;
  for (bool show18 : {false, true}) {
    // Each setting has a file of its own, so the keys saved in one round cannot answer for the
    // other.
    IniStore ini(folder.File(show18 ? "a.ini" : "b.ini"));
    PointTables saved;
    for (int b = 0; b < kBandCount; ++b) {
      // No two of the saved values are equal, so a swapped band or a swapped mode class cannot go
      // unnoticed.
      saved.phone[b] = 100 + b;
      saved.other[b] = 200 + b;
    }
    SavePointSettings(ini, saved, 4, show18);
    // Band 0 was saved as 100 + 0 under the key of the setting; the other key must be absent,
    // which the fallback of 0 shows.
    EXPECT_EQ(ini.GetInt("PointPhone", show18 ? "1.8MHz" : "1.9MHz", 0), 100);
    EXPECT_EQ(ini.GetInt("PointPhone", show18 ? "1.9MHz" : "1.8MHz", 0), 0);
    // The tables start at 0 and the coefficient at -1, values that were not saved, so a match can
    // come only from the load.
    PointTables loaded = UniformPointTables(0);
    int twice = -1;
    LoadPointSettings(ini, loaded, twice, show18);
    EXPECT_EQ(loaded.phone, saved.phone);
    EXPECT_EQ(loaded.other, saved.other);
    EXPECT_EQ(twice, 4);
    // The other key rule does not find band 0.
    LoadPointSettings(ini, loaded, twice, !show18);
    EXPECT_EQ(loaded.phone[kBand1R9], 1);
    EXPECT_EQ(loaded.other[kBand1R9], 1);
  }
}

}  // namespace
}  // namespace qbx
