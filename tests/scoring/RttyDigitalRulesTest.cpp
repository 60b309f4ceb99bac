// The RTTY and digital contest rules: points, entity or district main text and second text
// per contest, the zone-point tables and the lists they read.
#include <gtest/gtest.h>

#include <filesystem>

#include "EvaluatorRig.h"
#include "platform/Cp932.h"
#include "scoring/evaluators/RttyDigitalRules.h"

namespace qbx {
namespace {

// Runs the evaluator functions through EvaluatorRig against small list files that SetUp writes for
// each test. Most expectations sit in one table of cases, each run in turn on the same rig and
// compared by points, main text and second text. The remaining tests look at what the table can't
// show: the result code of an invalid call, the prefix helper called directly, and what happens to
// the message box and the host's contest number when a list file is missing.
std::string Numbers(int first, int step) {
  std::string s;
  // Writes 40 numbers, ten to a line, with a blank between neighbours and a line end after every
  // tenth. Entry n, counted from 1, is first + (n - 1) * step, so a zone above 40 has no entry.
  for (int i = 0; i < 40; ++i) s += std::to_string(first + i * step) + (i % 10 == 9 ? "\r\n" : " ");
  return s;
}

class RttyDigitalRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Holds 10 to 400: zone 25 is worth 250 and zone 5 is worth 50, the base values of the DRCG
    // cases.
    rig.WriteList("DRCGRTTY.md", Numbers(10, 10));   // zone n: 10 n
    // Holds 101 to 140: zone 25 is worth 125 and zone 32 is worth 132, the base values of the
    // VOLTA cases.
    rig.WriteList("VoltaRTTY.md", Numbers(101, 1));  // zone n: 100 + n
    rig.WriteList("spain.md", "M B\r\nM1\r\n");
    rig.WriteList("SPDX.md", "B Mazowieckie\r\nD Dolnoslaskie\r\n");
    rig.WriteList("SPDXRTTY.md", "B D\r\n");
    // The last line has no line end on purpose of coverage: the case with exchange 599KL still
    // expects KL to be found.
    rig.WriteList("RussiaDigi.md", "MA SP\r\nKL");
    // Each line is a code followed by a name, and the URC cases expect both back, the code as main
    // text and the name as second text.
    rig.WriteList("URCDX_RTTY.md", "POL Poltava\r\nKHA Kharkiv\r\n");
    rig.WriteList("mexico.md", "AGS Aguascalientes\r\n");
    // One call is followed by a blank and the other by an asterisk; both JA1YB and JA2YB must be
    // recognised and score 5, while the unlisted JA1ABC scores 0.
    rig.WriteList("YBDXPI_List.MD", "<calls>\r\nJA1YB \r\nJA2YB*\r\n");
    // The own station decides the class of a QSO: in the SCC cases 7K1ABC counts as the same
    // district and scores 1, JA3ABC scores 2.
    rig.host.settings.myLoc.CALL = "JA1ABC";
  }
  // GoogleTest builds a new fixture for each test, so a removed list, a shown message or a dropped
  // contest does not reach the next test.
  EvaluatorRig rig;
};

struct Case {
  EvaluatorFn rule;
  int contest;
  // Filled in the order call, band, mode, received exchange, sent exchange. Trailing members may
  // be left out, as the SCC rows do with both exchanges and most other rows with the sent one.
  RuleQso qso;
  std::int64_t points;
  // Compared by content, blanks included: "M " and "M" are different texts.
  const char* main;
  const char* second;
};

TEST_F(RttyDigitalRulesTest, PointsAndTextsPerContest) {
  const BandCode b19 = kBand1R9, b35 = kBand3R5, b7 = kBand7, b14 = kBand14, b28 = kBand28;
  // Worked values: DRCG contest 170 with zone 25 gives 250 on 14 MHz, 500 on 7 and 750 on 3.5;
  // zone 41 lies past the table and gives 0. From 599253, contest 158 takes 25 and scores 250,
  // whereas 170 scores 0. VOLTA doubles zone 25 to 250 for DL1ABC on 3.5 MHz but leaves JA1ABC at
  // 125, and zone 32 gives 2 * 132 = 264 for ZL2ABC on 28 MHz. Contest 176 ends its texts with a
  // letter for the mode: _s for SSB, _r for RTTY, _c for CW, _p for PSK.
  const Case cases[] = {
      // EA RTTY: districts of JA and W stations, the Spanish province with a blank.
      {ScoreQsoEaRtty, 85, {"JA1ABC", b35, kModeRTTY, "599001"}, 3, "JA", "JA1"},
      {ScoreQsoEaRtty, 85, {"W6ABC", b14, kModeRTTY, "599001"}, 2, "K", "K6"},
      {ScoreQsoEaRtty, 85, {"EA1ABC", b7, kModeRTTY, "599M"}, 6, "EA", "M "},
      {ScoreQsoEaRtty, 85, {"EA1ABC", b7, kModeRTTY, "599Q"}, 6, "EA", ""},
      {ScoreQsoEaRtty, 85, {"BV1ABC", b14, kModeRTTY, "599001"}, 1, "BV", ""},
      {ScoreQsoEaRtty, 169, {"EA1ABC", b7, kModeRTTY, "599M"}, 3, "EA", "M "},
      {ScoreQsoEaRtty, 169, {"TA1ABC", b7, kModeRTTY, "599001"}, 1, "TA", ""},
      {ScoreQsoEaRtty, 169, {"IG9ABC", b7, kModeRTTY, "599001"}, 1, "I", ""},
      {ScoreQsoEaRtty, 85, {"TA1ABC", b7, kModeRTTY, "599001"}, 6, "TA", ""},
      // JARL WW RTTY: the home districts as second text only, JA0 without a digit.
      {ScoreQsoJarlWwRtty, 97, {"JARL", b14, kModeRTTY, "59925"}, 2, "", "JA0"},
      {ScoreQsoJarlWwRtty, 97, {"W1AW", b14, kModeRTTY, "59905"}, 3, "", "K1"},
      {ScoreQsoJarlWwRtty, 97, {"DL1ABC/MM", b14, kModeRTTY, "59914"}, 2, "", ""},
      {ScoreQsoJarlWwRtty, 97, {"BV1ABC", b14, kModeRTTY, "59924"}, 2, "BV", ""},
      {ScoreQsoJarlWwRtty, 97, {"DL1ABC", b14, kModeRTTY, "59914"}, 3, "DL", ""},
      // DRCG: the zone's value, tripled on 3.5 and doubled on 7 MHz in 170; 158 reads two
      // characters after the report.
      {ScoreQsoDrcg, 170, {"DL1ABC", b35, kModeRTTY, "599 25"}, 750, "DL", ""},
      {ScoreQsoDrcg, 170, {"DL1ABC", b7, kModeRTTY, "599 25"}, 500, "DL", ""},
      {ScoreQsoDrcg, 170, {"DL1ABC", b14, kModeRTTY, "599 25"}, 250, "DL", ""},
      {ScoreQsoDrcg, 170, {"DL1ABC", b14, kModeRTTY, "599 41"}, 0, "DL", ""},
      {ScoreQsoDrcg, 158, {"DL1ABC", b35, kModeRTTY, "599253"}, 250, "DL", ""},
      {ScoreQsoDrcg, 170, {"DL1ABC", b14, kModeRTTY, "599253"}, 0, "DL", ""},
      {ScoreQsoDrcg, 170, {"W1AW", b14, kModeRTTY, "59905"}, 50, "K1", ""},
      {ScoreQsoDrcg, 170, {"JARL", b14, kModeRTTY, "59925"}, 250, "", ""},
      // OK DX RTTY: OK stations by their call.
      {ScoreQsoOkDxRtty, 98, {"OK1ABC", b7, kModeRTTY, "599001"}, 6, "OK", "OK1ABC"},
      {ScoreQsoOkDxRtty, 98, {"DL1ABC", b14, kModeRTTY, "599001"}, 2, "DL", ""},
      {ScoreQsoOkDxRtty, 98, {"JA1ABC", b7, kModeRTTY, "599001"}, 3, "JA", ""},
      // SARTG.
      {ScoreQsoSartg, 127, {"JA1ABC", b14, kModeRTTY, "599001"}, 5, "JA", "JA1"},
      {ScoreQsoSartg, 127, {"BV1ABC", b14, kModeRTTY, "599001"}, 10, "BV", ""},
      {ScoreQsoSartg, 127, {"VK2ABC", b14, kModeRTTY, "599001"}, 15, "VK", "VK2"},
      // SCRY: Nordic prefix, four-digit exchange as second text.
      {ScoreQsoScryRtty, 237, {"SM5ABC", b35, kModeRTTY, "5991234"}, 8, "SM5", "1234"},
      {ScoreQsoScryRtty, 237, {"SP3ABC", b35, kModeRTTY, "599123"}, 15, "", ""},
      {ScoreQsoScryRtty, 237, {"SP1ABC", b14, kModeRTTY, "5991234"}, 5, "SP1", "1234"},
      {ScoreQsoScryRtty, 237, {"JA1ABC", b7, kModeRTTY, "59912345"}, 6, "", ""},
      {ScoreQsoScryRtty, 237, {"BV1ABC", b14, kModeRTTY, "599123"}, 2, "", ""},
      // SP DX RTTY and Polska PSK: the SP province with a blank.
      {ScoreQsoSpDxRtty, 209, {"SP1ABC", b14, kModeRTTY, "599B"}, 10, "SP", "B "},
      {ScoreQsoSpDxRtty, 156, {"SP1ABC", b14, kModeRTTY, "599D"}, 10, "SP", "D "},
      {ScoreQsoSpDxRtty, 209, {"SP1ABC", b14, kModeRTTY, "599X"}, 10, "SP", ""},
      {ScoreQsoSpDxRtty, 209, {"JA1ABC", b14, kModeRTTY, "599001"}, 2, "JA", ""},
      {ScoreQsoSpDxRtty, 209, {"X5ABC", b14, kModeRTTY, "599001"}, 5, "Unknown", ""},
      {ScoreQsoPolskaPsk, 177, {"SP1ABC", b14, kModePSK, "599B"}, 3, "SP", "B "},
      {ScoreQsoPolskaPsk, 177, {"JA1ABC", b14, kModePSK, "599001"}, 1, "JA", ""},
      {ScoreQsoPolskaPsk, 177, {"BV1ABC", b14, kModePSK, "599001"}, 2, "BV", ""},
      // Russian contests: the oblast of letters only that RussiaDigi.md lists.
      {ScoreQsoRussianPsk, 181, {"UA3ABC", b35, kModePSK, "599MA"}, 10, "UA", "MA "},
      {ScoreQsoRussianPsk, 181, {"UA3ABC", b14, kModePSK, "599ZZ"}, 5, "UA", ""},
      {ScoreQsoRussianPsk, 181, {"JA1ABC", b14, kModePSK, "599001"}, 1, "JA", ""},
      {ScoreQsoRussianWwRtty, 238, {"RI1ANA", b14, kModeRTTY, "599001"}, 10, "CE9", ""},
      {ScoreQsoRussianWwRtty, 238, {"KC4AAA", b14, kModeRTTY, "599001"}, 5, "CE9", ""},
      {ScoreQsoRussianWwRtty, 238, {"UA9ABC", b14, kModeRTTY, "599MA"}, 10, "UA9", "MA "},
      {ScoreQsoRussianWwRtty, 238, {"BV1ABC", b35, kModeRTTY, "599001"}, 3, "BV", ""},
      {ScoreQsoRussianWwRtty, 238, {"JA1ABC", b35, kModeRTTY, "599001"}, 2, "JA", ""},
      {ScoreQsoRussianWwRtty, 238, {"DL1ABC/MM", b14, kModeRTTY, "599MA"}, 5, "", ""},
      {ScoreQsoRussianWwRtty, 238, {"TA1ABC", b14, kModeRTTY, "599001"}, 5, "TA1", ""},
      {ScoreQsoRussianDigital, 176, {"UA3ABC", b14, kModeSSB, "59MA"}, 5, "UA_s", "MA__s"},
      {ScoreQsoRussianDigital, 176, {"UA3ABC", b7, kModeSSB, "59MA"}, 10, "UA_s", "MA__s"},
      {ScoreQsoRussianDigital, 176, {"DL1ABC/QRP", b7, kModeRTTY, "599001"}, 10, "DL_r", ""},
      {ScoreQsoRussianDigital, 176, {"JA1ABC", b14, kModeCW, "599KL"}, 1, "JA_c", "KL__c"},
      {ScoreQsoRussianDigital, 176, {"BV1ABC", b14, kModePSK, "599001"}, 3, "BV_p", ""},
      // UK DX RTTY: a district is worth 5, a serial by class; an unknown call nothing.
      {ScoreQsoUkDxRtty, 147, {"G3ABC", b14, kModeRTTY, "599SR"}, 5, "G", ""},
      {ScoreQsoUkDxRtty, 147, {"DL1ABC", b14, kModeRTTY, "599001"}, 3, "DL", ""},
      {ScoreQsoUkDxRtty, 147, {"JA1ABC", b14, kModeRTTY, "599001"}, 1, "JA", ""},
      {ScoreQsoUkDxRtty, 147, {"BV1ABC", b14, kModeSSB, "59001"}, 2, "BV", ""},
      {ScoreQsoUkDxRtty, 147, {"QQ1ABC", b14, kModeRTTY, "599001"}, 0, "", ""},
      // URC DX RTTY (own region KHA).
      {ScoreQsoUrcDxRtty, 236, {"DL1ABC", b19, kModeRTTY, "599POL", "599KHA"}, 10, "POL", "Poltava"},
      {ScoreQsoUrcDxRtty, 236, {"DL1ABC", b28, kModeRTTY, "599POL", "599KHA"}, 5, "POL", "Poltava"},
      {ScoreQsoUrcDxRtty, 236, {"JA1ABC", b35, kModeRTTY, "599POL", "599KHA"}, 3, "POL", "Poltava"},
      {ScoreQsoUrcDxRtty, 236, {"UA3ABC", b14, kModeRTTY, "599MMS", "599KHA"}, 3, "", ""},
      {ScoreQsoUrcDxRtty, 236, {"UA3ABC", b14, kModeRTTY, "599KHA", "599KHA"}, 1, "KHA", "Kharkiv"},
      {ScoreQsoUrcDxRtty, 236, {"DL1ABC", b14, kModeRTTY, "599XYZ", "599KHA"}, 0, "", ""},
      {ScoreQsoUrcDxRtty, 236, {"DL1ABC", b14, kModeRTTY, "599PO", "599KHA"}, 0, "", ""},
      // VOLTA: the zone after a blank or '-'; W and JA calls by district.
      {ScoreQsoVoltaRtty, 168, {"DL1ABC", b14, kModeRTTY, "599-25"}, 125, "DL", ""},
      {ScoreQsoVoltaRtty, 168, {"DL1ABC", b14, kModeRTTY, "59925"}, 0, "DL", ""},
      {ScoreQsoVoltaRtty, 168, {"DL1ABC", b35, kModeRTTY, "599 25"}, 250, "DL", ""},
      {ScoreQsoVoltaRtty, 168, {"JA1ABC", b35, kModeRTTY, "599 25"}, 125, "JA1", ""},
      {ScoreQsoVoltaRtty, 168, {"ZL2ABC", b28, kModeRTTY, "599 32"}, 264, "ZL2", ""},
      {ScoreQsoVoltaRtty, 168, {"JARL", b14, kModeRTTY, "599 25"}, 125, "JA", ""},
      // Mexico RTTY: XE stations by state.
      {ScoreQsoMexicoRtty, 88, {"XE1ABC", b14, kModeRTTY, "599AGS"}, 4, "", "AGS"},
      {ScoreQsoMexicoRtty, 88, {"XE1ABC", b14, kModeRTTY, "599ZZZ"}, 4, "", ""},
      {ScoreQsoMexicoRtty, 88, {"JA1ABC", b14, kModeRTTY, "599001"}, 2, "JA", ""},
      {ScoreQsoMexicoRtty, 88, {"DL1ABC", b14, kModeRTTY, "599001"}, 3, "DL", ""},
      // YBDXPI: the call prefix; listed stations 5.
      {ScoreQsoYbdxpiSsb, 253, {"JA1ABC", b14, kModeSSB, "59001"}, 0, "JA", "JA1 "},
      {ScoreQsoYbdxpiSsb, 253, {"JA1YB", b14, kModeSSB, "59001"}, 5, "JA", "JA1 "},
      {ScoreQsoYbdxpiSsb, 253, {"JA2YB", b14, kModeSSB, "59001"}, 5, "JA", "JA2 "},
      {ScoreQsoYbdxpiSsb, 253, {"DL1ABC", b14, kModeSSB, "59001"}, 3, "DL", "DL1 "},
      {ScoreQsoYbdxpiFt8, 225, {"JA1ABC/3", b14, kModeFT8, ""}, 1, "JA", "JA3"},
      {ScoreQsoYbdxpiFt8, 225, {"YB1ABC", b14, kModeFT8, ""}, 2, "YB", "YB1"},
      // SCC RTTY (own call JA1ABC): same district 1, other JA 2, Asia 2, elsewhere 3.
      {ScoreQsoSccRtty, 174, {"JA3ABC", b14, kModeRTTY}, 2, "", ""},
      {ScoreQsoSccRtty, 174, {"7K1ABC", b14, kModeRTTY}, 1, "", ""},
      {ScoreQsoSccRtty, 174, {"HL1ABC", b14, kModeRTTY}, 2, "", ""},
      {ScoreQsoSccRtty, 174, {"DL1ABC", b14, kModeRTTY}, 3, "", ""},
      {ScoreQsoSccRtty, 174, {"X5ABC", b14, kModeRTTY}, 0, "", ""},
      {ScoreQsoSccRtty, 174, {"DL1ABC/MM", b14, kModeRTTY}, 0, "", ""},
  };
  for (const Case& c : cases) {
    // All rows share one rig, so an evaluator that left something behind in the host could disturb
    // the rows after it.
    const EvaluatorOutput out = rig.Run(c.rule, c.contest, c.qso);
    // The checks do not stop the loop, and each names contest, call and exchange, so one run
    // reports every row that differs.
    EXPECT_EQ(out.points, c.points) << c.contest << " " << c.qso.call << " " << c.qso.rcvd;
    EXPECT_EQ(out.mainText, c.main) << c.contest << " " << c.qso.call << " " << c.qso.rcvd;
    EXPECT_EQ(out.secondText, c.second) << c.contest << " " << c.qso.call << " " << c.qso.rcvd;
  }
  // A list that could not be opened would have shown a message, so an empty box means that the
  // evaluators found the files they asked for.
  EXPECT_TRUE(rig.host.box.shown().empty());
  // The contest passed to Run is not stored in the host: its number is still 1 after all rows, and
  // no evaluator has set it to 0.
  EXPECT_EQ(rig.host.contestNo, 1);
}

TEST_F(RttyDigitalRulesTest, UkDxRttyUnknownCallIsInvalid) {
  // The points alone can't tell an invalid call from a QSO worth nothing; the result of -1 does.
  EXPECT_EQ(rig.Run(ScoreQsoUkDxRtty, 147, {"QQ1ABC", kBand14, kModeRTTY, "599001"}).result, -1);
  // X5ABC, for which the SP DX rule gives the text "Unknown", is still valid here and earns 1
  // point.
  EXPECT_EQ(rig.Run(ScoreQsoUkDxRtty, 147, {"X5ABC", kBand14, kModeRTTY, "599001"}).points, 1);
}

TEST_F(RttyDigitalRulesTest, ScryNordicPrefix) {
  // Starts with a text no call would give, so the first check shows that the function has written
  // its result.
  std::string text = "x";
  EXPECT_EQ(GetScryNordicPrefix("OH0", "OH0Z", text), 1);
  EXPECT_EQ(text, "OH0");
  // The digit after the slash replaces the one in the call: SP5ABC/2 becomes SP2.
  EXPECT_EQ(GetScryNordicPrefix("SP", "SP5ABC/2", text), 1);
  EXPECT_EQ(text, "SP2");
  EXPECT_EQ(GetScryNordicPrefix("SP", "SP2ABC/P", text), 0);  // no area digit
  // Area 5 on its own is refused, although the same call was accepted above when /2 moved it to
  // area 2.
  EXPECT_EQ(GetScryNordicPrefix("SP", "SP5ABC", text), 0);
  // After a refusal the text is empty, not the SP2 of the earlier call.
  EXPECT_EQ(text, "");
}

// A missing list keeps the points of the class, gives no list text, reports once and drops
// the contest; a missing zone table scores 0.
TEST_F(RttyDigitalRulesTest, MissingListsReportAndKeepClassPoints) {
  // Must come before the first run, because SetUp has already written this list; the other lists
  // stay in place.
  std::filesystem::remove(rig.ListPathOf("RussiaDigi.md"));
  const EvaluatorOutput out = rig.Run(ScoreQsoRussianDigital, 176, {"UA3ABC", kBand14, kModeSSB, "59MA"});
  // The same QSO scores 5 with the list present too; what is lost is the second text, which is
  // MA__s in the table of cases.
  EXPECT_EQ(out.points, 5);
  EXPECT_EQ(out.secondText, "");
  // Stops the test here if there is no message, since the next check reads element 0.
  ASSERT_EQ(rig.host.box.shown().size(), 1u);
  EXPECT_EQ(rig.host.box.shown()[0].text,
            J("Russian digitalｺﾝﾃｽﾄFile ") + PathForMessage(rig.ListPathOf("RussiaDigi.md")) + J("が開けません"));
  // The host began with contest 1, so 0 shows that the evaluator dropped it.
  EXPECT_EQ(rig.host.contestNo, 0);

  // A second rig that SetUp has not touched: none of the lists above are written for it, and its
  // own call is not set.
  EvaluatorRig bare;
  // Set to a value other than 0 so that the drop to 0 below can be seen.
  bare.host.contestNo = 170;
  // With the zone table in place this QSO is worth 750.
  EXPECT_EQ(bare.Run(ScoreQsoDrcg, 170, {"DL1ABC", kBand3R5, kModeRTTY, "599 25"}).points, 0);
  EXPECT_EQ(bare.host.contestNo, 0);
  ASSERT_EQ(bare.host.box.shown().size(), 1u);
  // rfind with start position 0 returns 0 just when the text begins with this string; the path
  // that follows is not compared.
  EXPECT_EQ(bare.host.box.shown()[0].text.rfind(J("DRCG RTTYｺﾝﾃｽﾄFile "), 0), 0u);
  // YBDXPI's list is optional.
  EXPECT_EQ(bare.Run(ScoreQsoYbdxpiSsb, 253, {"DL1ABC", kBand14, kModeSSB, "59001"}).points, 3);
  // Still the one message from the DRCG run, so the absent YBDXPI list was passed over silently.
  EXPECT_EQ(bare.host.box.shown().size(), 1u);
}

}  // namespace
}  // namespace qbx
