// The overseas contests on list files: their evaluators and the lookups the checks and
// registrars of such contests use.
#include <gtest/gtest.h>

#include <filesystem>

#include "EvaluatorRig.h"
#include "platform/Cp932.h"
#include "scoring/evaluators/OverseasListRules.h"

namespace qbx {
namespace {

// The list files are written again for each test, because GoogleTest builds a new fixture object
// and calls SetUp every time. A test that needs absent files creates a rig of its own.
class OverseasListRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.WriteList("hawaii.md", "HIL Hawaii Island\r\nMAU Maui\r\n");
    rig.WriteList("JIDX_DX.md", "HI Hawaii\r\nKL Alaska\r\n");
    rig.WriteList("PMC.md", "ABC Club-A\r\nXYZ Club-X\r\n");
    // A line holds a call pattern, a name and the points as its last word. VE3* stands above the
    // wider VE*, and VE3ABC must get the 10 of the former, not 5. The first line names one
    // complete call with its suffix.
    rig.WriteList("rac_2.md", "K1ABC/VE2 Special 50\r\nVE1 NovaScotia 20\r\nVE3* Ontario 10\r\nVE* Canada 5\r\nK* USA 2\r\n");
    // The question mark stands for any one character, so QC finds Quebec. In the returned key it
    // becomes a blank, "Q ".
    rig.WriteList("rac_1.md", "ON Ontario\r\nQ? Quebec\r\n");
    // BAB is the second word of its line and is found like a first one. OK1 is there to show that
    // a word ending in a digit is not matched.
    rig.WriteList("OKOM.md", "BAA BAB\r\nOK1\r\n");
    rig.WriteList("RSGB.md", "LN KT\r\n");
    rig.WriteList("HB9.md", "ZH Zurich\r\nBE Bern\r\n");
    rig.WriteList("DUTCH.md", "NH Noord-Holland\r\n");
    rig.WriteList("VK_shire.md", "SYD Sydney City\r\n");
    // Only the JIDX rows depend on these values: the CW contact gets the 3 from "other" and the
    // SSB contact the 2 from "phone".
    rig.totals.pointValues.other[kBand14] = 3;
    rig.totals.pointValues.phone[kBand14] = 2;
  }
  EvaluatorRig rig;
};

// Each row carries its evaluator as a function pointer, so one loop can run several contests.
struct Case {
  EvaluatorFn rule;
  int contest;
  RuleQso qso;
  std::int64_t points;
  const char* main;
  const char* second;
};

// An evaluator may fill the texts and still give 0 points, or score without a key, so all three
// outputs are compared in each row.
TEST_F(OverseasListRulesTest, EvaluatorsPerContest) {
  const ModeCode cw = kModeCW, ssb = kModeSSB, rtty = kModeRTTY;
  // Hawaii on 1.9 MHz fits a base of 6 times 1 for phone, 2 for CW and 5 for RTTY: 6, 12 and 30.
  // IOTA drops the serial and pads the island number to three digits, so 5995AS7 becomes AS007
  // plus the mode letter. In contest 145 it scores 5 when our own exchange names the same island
  // and 15 when it names another or none.
  const Case cases[] = {
      // JIDX overseas: the band's point value by mode class.
      {ScoreQsoJidxOverseas, 142, {"KH6ABC", kBand14, cw, "599HI"}, 3, "Hawaii", "HI"},
      {ScoreQsoJidxOverseas, 142, {"KH6ABC", kBand14, ssb, "59HI"}, 2, "Hawaii", "HI"},
      {ScoreQsoJidxOverseas, 142, {"KH6ABC", kBand14, cw, "599ZZ"}, 0, "", ""},
      // Hawaii: band base times mode factor.
      {ScoreQsoHawaiiQsoParty, 188, {"KH6ABC", kBand1R9, cw, "599HIL"}, 12, "Hawaii Island", "HIL"},
      {ScoreQsoHawaiiQsoParty, 188, {"KH6ABC", kBand1R9, ssb, "59HIL"}, 6, "Hawaii Island", "HIL"},
      {ScoreQsoHawaiiQsoParty, 188, {"KH6ABC", kBand1R9, rtty, "599HIL"}, 30, "Hawaii Island", "HIL"},
      {ScoreQsoHawaiiQsoParty, 188, {"KH6ABC", kBand28, cw, "599MAU"}, 6, "Maui", "MAU"},
      {ScoreQsoHawaiiQsoParty, 188, {"KH6ABC", kBand10, cw, "599HIL"}, 0, "Hawaii Island", "HIL"},
      {ScoreQsoHawaiiQsoParty, 188, {"KH6ABC", kBand1R9, cw, "599OAHU"}, 0, "", ""},
      {ScoreQsoHawaiiQsoParty, 188, {"KH6ABC", kBand1R9, cw, "599XYZ"}, 0, "", "XYZ"},
      // RSGB IOTA: the reference as key with the mode class; 15 for another island.
      {ScoreQsoRsgbIota, 145, {"G3ABC", kBand14, cw, "5995AS7", "5991AS7"}, 5, "AS007c", ""},
      {ScoreQsoRsgbIota, 145, {"G3ABC", kBand14, cw, "5993AS16", "5991AS7"}, 15, "AS016c", ""},
      {ScoreQsoRsgbIota, 145, {"G3ABC", kBand14, cw, "599123", "5991AS7"}, 5, "", ""},
      {ScoreQsoRsgbIota, 145, {"G3ABC", kBand14, ssb, "595AS7", "591AS7"}, 5, "AS007s", ""},
      {ScoreQsoRsgbIota, 145, {"G3ABC", kBand14, cw, "5995AS7", "599001"}, 15, "AS007c", ""},
      {ScoreQsoRsgbIota, 38, {"G3ABC", kBand14, cw, "5995AS7", "5991AS7"}, 3, "AS007c", ""},
      {ScoreQsoRsgbIota, 38, {"G3ABC", kBand14, cw, "599123", "5991AS7"}, 3, "", ""},
      // WW PMC.
      {ScoreQsoWwPmc, 163, {"I1ABC", kBand14, cw, "599ABC", "599XYZ"}, 10, "Club-A", "ABC_c"},
      {ScoreQsoWwPmc, 163, {"I1ABC", kBand14, cw, "599ABC", "599ABC"}, 5, "Club-A", "ABC_c"},
      {ScoreQsoWwPmc, 163, {"I1ABC", kBand14, ssb, "59ABC", "59001"}, 25, "Club-A", "ABC_s"},
      {ScoreQsoWwPmc, 163, {"I1ABC", kBand14, rtty, "599ABC", "599XYZ"}, 10, "Club-A", "ABC"},
      {ScoreQsoWwPmc, 163, {"I1ABC", kBand14, cw, "599001", "599ABC"}, 5, "", ""},
      {ScoreQsoWwPmc, 163, {"I1ABC", kBand14, cw, "599QQQ", "599ABC"}, 0, "", ""},
      // Open Ukraine RTTY: two letters after the report.
      {ScoreQsoOpenUkraineRtty, 222, {"UR1ABC", kBand14, cw, "599KV"}, 2, "KV", ""},
      {ScoreQsoOpenUkraineRtty, 222, {"UR1ABC", kBand14, rtty, "599KVX"}, 2, "KV", ""},
      {ScoreQsoOpenUkraineRtty, 222, {"UR1ABC", kBand14, cw, "KV"}, 2, "KV", ""},
      {ScoreQsoOpenUkraineRtty, 222, {"UR1ABC", kBand14, cw, "599"}, 0, "", ""},
      {ScoreQsoOpenUkraineRtty, 222, {"UR1ABC", kBand14, cw, "599K1"}, 0, "", ""},
  };
  for (const Case& c : cases) {
    const EvaluatorOutput out = rig.Run(c.rule, c.contest, c.qso);
    // The band is printed too, because several Hawaii rows differ in nothing else.
    EXPECT_EQ(out.points, c.points) << c.contest << " " << c.qso.rcvd << " " << c.qso.band;
    EXPECT_EQ(out.mainText, c.main) << c.contest << " " << c.qso.rcvd;
    EXPECT_EQ(out.secondText, c.second) << c.contest << " " << c.qso.rcvd;
  }
  EXPECT_TRUE(rig.host.box.shown().empty());
}

// Points come from the pattern list alone. W1AW gets -1 because no line matches its text, although
// K* covers other stations of the same country.
TEST_F(OverseasListRulesTest, RacPointsByCallPattern) {
  struct RacCase { const char* call; std::int64_t points; int result; };
  // A suffix that names an area overrides the call: VE3ABC/VE1 gets the 20 of VE1 and K2ABC/VE3
  // the 10 of VE3*. /P is ignored. K1ABC/VE2 matches its own full entry with 50, while plain K1ABC
  // gets 2 from K*.
  for (const RacCase& c : {RacCase{"VE3ABC", 10, 1}, RacCase{"VE3ABC/VE1", 20, 1}, RacCase{"VE2ABC", 5, 1},
                           RacCase{"K1ABC/VE2", 50, 1}, RacCase{"K2ABC/VE3", 10, 1}, RacCase{"VE3ABC/P", 10, 1},
                           RacCase{"W1AW", 0, -1}, RacCase{"K1ABC", 2, 1}, RacCase{"JA1ABC", 0, -1}}) {
    const EvaluatorOutput out = rig.Run(ScoreQsoRac, 40, {c.call});
    EXPECT_EQ(out.points, c.points) << c.call;
    EXPECT_EQ(out.result, c.result) << c.call;
  }
}

// The lookups return 1 when the code is found and 0 when it is not. What they leave in name and
// key after a 0 differs from function to function and is checked each time.
TEST_F(OverseasListRulesTest, LookupsWithoutPoints) {
  std::string name, key;
  // ONX is accepted as ON: the list code only has to match the beginning of the text.
  EXPECT_EQ(LookupRacProvince(rig.lists, "ONX", name, key), 1);
  EXPECT_EQ(name, "Ontario");
  EXPECT_EQ(key, "ON");
  EXPECT_EQ(LookupRacProvince(rig.lists, "QC", name, key), 1);
  EXPECT_EQ(name, "Quebec");
  EXPECT_EQ(key, "Q ");
  // Digits are no province, and the name "*" with an empty key marks that. An unlisted pair of
  // letters such as ZZ is instead returned as the key with an empty name.
  EXPECT_EQ(LookupRacProvince(rig.lists, "123", name, key), 0);
  EXPECT_EQ(name, "*");
  EXPECT_EQ(key, "");
  EXPECT_EQ(LookupRacProvince(rig.lists, "ZZ", name, key), 0);
  EXPECT_EQ(name, "");
  EXPECT_EQ(key, "ZZ");

  // The serial in front of the district is passed over, and the key is the word that matched.
  EXPECT_EQ(LookupOkomDistrict(rig.lists, "001BAB", key), 1);
  EXPECT_EQ(key, "BAB");
  EXPECT_EQ(LookupOkomDistrict(rig.lists, "001OK1", key), 0);  // words ending in a digit never match
  EXPECT_EQ(key, "");

  EXPECT_EQ(CheckRsgbDistrict(rig.lists, "001KT", key), 1);
  EXPECT_EQ(key, "KT");
  EXPECT_EQ(CheckRsgbDistrict(rig.lists, "001XX", key), 0);
  EXPECT_EQ(key, "");

  EXPECT_EQ(LookupHelvetiaCantonOld(rig.lists, "001ZH", name, key), 1);
  EXPECT_EQ(name, "Zurich");
  EXPECT_EQ(key, "ZH");
  // Unlike the OK/OM and RSGB lookups, which clear the key, this one hands the unknown code back
  // as the key.
  EXPECT_EQ(LookupHelvetiaCantonOld(rig.lists, "001QQ", name, key), 0);
  EXPECT_EQ(name, "");
  EXPECT_EQ(key, "QQ");

  // This lookup reads the contest number from the host: under 81 the key is the bare province,
  // under 190 it gains c or s for the mode. It must be set before the call.
  rig.host.contestNo = 81;
  EXPECT_EQ(LookupDutchProvince(rig.lists, "NH", name, key, kModeCW), 1);
  EXPECT_EQ(key, "NH");
  EXPECT_EQ(name, "Noord-Holland");
  rig.host.contestNo = 190;
  EXPECT_EQ(LookupDutchProvince(rig.lists, "NH", name, key, kModeCW), 1);
  EXPECT_EQ(key, "NHc");
  EXPECT_EQ(LookupDutchProvince(rig.lists, "NH", name, key, kModeSSB), 1);
  EXPECT_EQ(key, "NHs");
  // A province that is not found gets no mode letter, even under 190.
  EXPECT_EQ(LookupDutchProvince(rig.lists, "ZZ", name, key, kModeSSB), 0);
  EXPECT_EQ(key, "ZZ");
  EXPECT_EQ(name, "");

  // The shire key carries the mode letter without any contest number being set for it; the unknown
  // XXX comes back without one.
  EXPECT_EQ(LookupAustralianShire(rig.lists, "SYD", name, key, kModeCW), 1);
  EXPECT_EQ(name, "Sydney City");
  EXPECT_EQ(key, "SYDc");
  EXPECT_EQ(LookupAustralianShire(rig.lists, "XXX", name, key, kModeCW), 0);
  EXPECT_EQ(key, "XXX");
  EXPECT_TRUE(rig.host.box.shown().empty());
}

// How a missing file shows depends on the function: the two lookups return -1, the RAC evaluator
// sets the result -1, and the other evaluators give 0 points.
TEST_F(OverseasListRulesTest, MissingListsReportWithTheirLabels) {
  struct Missing { const char* file; const char* label; };
  for (const Missing& m : {Missing{"PMC.md", "PMCｺﾝﾃｽﾄFile "}, Missing{"hawaii.md", "Hawaii QSO party File "},
                           Missing{"rac_2.md", "DXCC RAC用File "}, Missing{"OKOM.md", "OK/OM DXｺﾝﾃｽﾄFile "},
                           Missing{"HB9.md", "HelvetiaｺﾝﾃｽﾄFile "}}) {
    // A new rig in each round has none of the files from SetUp, and its message box starts empty.
    EvaluatorRig bare;
    // A value other than 0 is needed beforehand, or the check for 0 at the end would prove nothing
    // for the lookups, which are given no contest number.
    bare.host.contestNo = 5;
    std::string name, key;
    // As a std::string the name is compared by content; == on two char pointers would compare
    // addresses.
    const std::string f = m.file;
    if (f == "PMC.md") {
      EXPECT_EQ(bare.Run(ScoreQsoWwPmc, 163, {"I1ABC", kBand14, kModeCW, "599ABC", "599XYZ"}).points, 0);
    } else if (f == "hawaii.md") {
      EXPECT_EQ(bare.Run(ScoreQsoHawaiiQsoParty, 188, {"KH6A", kBand1R9, kModeCW, "599HIL"}).points, 0);
    } else if (f == "rac_2.md") {
      EXPECT_EQ(bare.Run(ScoreQsoRac, 40, {"VE3ABC"}).result, -1);
    } else if (f == "OKOM.md") {
      EXPECT_EQ(LookupOkomDistrict(bare.lists, "BAA", key), -1);
    } else {
      EXPECT_EQ(LookupHelvetiaCantonOld(bare.lists, "ZH", name, key), -1);
    }
    // Exactly one message per failed open, and a stop here if there is none, since the next line
    // reads the first.
    ASSERT_EQ(bare.host.box.shown().size(), 1u) << f;
    EXPECT_EQ(bare.host.box.shown()[0].text, J(m.label) + PathForMessage(bare.ListPathOf(f)) + J("が開けません"));
    EXPECT_EQ(bare.host.contestNo, 0) << f;
  }
}

}  // namespace
}  // namespace qbx
