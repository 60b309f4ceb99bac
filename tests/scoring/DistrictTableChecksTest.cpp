// The checks on entry of the international contests with districts, state tables, UK areas,
// two keys with combined texts and the WAE keys.
#include "DxCheckFixture.h"

namespace qbx {
namespace {

using DistrictTableChecksTest = DxCheckTest;

// The number after the text is 5 where nothing is counted, 6 after one new multiplier and 7 after
// two. It can rise in a refused row too: DL1ABC without the age gets -1, yet DL has already been
// counted.
TEST_F(DistrictTableChecksTest, AllAsianAnnouncesEntitiesAndAsksForTheAge) {
  Run({
      {8, "DL1ABC", "59935", "599", kModeCW, 0, "NEW ﾏﾙﾁDL です", 6},
      // The own entity counts nothing and shows nothing.
      {8, "JA1ABC", "59935", "599", kModeCW, 1, "old", 5},
      {8, "DL1ABC", "599", "599", kModeCW, -1, "年齢を入れてください", 6, 0, 1},
      {8, "DL1ABC", "5935", "59", kModeSSB, 0, "NEW ﾏﾙﾁDL です", 6},
      {8, "ZZ1ABC", "59935", "599", kModeCW, -1, "ZZ1ABC の DXCC country は不明です", 5, 0, 1},
  });
  // Once DL is worked, the exchange that gave 0 above gives 1 and leaves the box at "old".
  Worked("DL");
  Run({{8, "DL1ABC", "59935", "599", kModeCW, 1, "old", 5}});
}

// R1 and NH are taken as multipliers while W1, a call area and no table entry, is refused. Plain
// digits such as 123 pass with 1 and count nothing.
TEST_F(DistrictTableChecksTest, Arrl10mCountsStatesOnTheModesCounters) {
  struct StateCase {
    const char* call;
    const char* rcvd;
    ModeCode mode;
    int result;
    const char* text;
    int cw, phone;
  };
  for (const StateCase& c : {StateCase{"W1AW", "599R1", kModeCW, 0, "NEW ﾏﾙﾁR1 です", 1, 0},
                             StateCase{"W1AW", "599W1", kModeCW, -1, "Error! Can't find multi W1", 0, 0},
                             StateCase{"W1AW", "599123", kModeCW, 1, "old", 0, 0},
                             StateCase{"W1AW", "59NH", kModeSSB, 0, "NEW ﾏﾙﾁNH です", 0, 1},
                             StateCase{"W1AW", "599ZZ", kModeCW, -1, "Error! Can't find multi ZZ", 0, 0}}) {
    // Without this the 1 counted for R1 would still stand in the CW total when the next case
    // expects 0.
    scoring.ClearBandScores();
    host.contestNo = 18;
    host.mode = c.mode;
    // A marker put in the box beforehand: if it is still there after the check, the check wrote
    // nothing.
    host.multiStatus = "old";
    EXPECT_EQ(scoring.CheckExchangeDispatch(kBand28, c.mode, c.call, c.rcvd, "599", 0).result, c.result) << c.rcvd;
    EXPECT_EQ(host.multiStatus, std::string(c.text) == "old" ? "old" : J(c.text)) << c.rcvd;
    EXPECT_EQ(scoring.Totals().multiTotalCw, c.cw) << c.rcvd;
    EXPECT_EQ(scoring.Totals().multiTotalPhone, c.phone) << c.rcvd;
    // Even the cases that bring a new state leave the band's own count at 0, because the
    // multiplier goes to the total of its mode.
    EXPECT_EQ(scoring.Totals().multiCount[kBand28], 0) << c.rcvd;
  }
  // An alias is judged on the row it stands for.
  int row = 0;
  // The lookup returns 1 on a hit and writes the row. The assert stops the test on a miss, before
  // row is used as an index below.
  ASSERT_EQ(LookupNaStateAlias("DF", row), 1);
  scoring.ClearBandScores();
  // Zero is the value that marks a row as worked. DF finds this row through its alias, so it gives
  // 1 and no text.
  scoring.Worked().flags.nameWorked[static_cast<std::size_t>(row)] = 0;
  host.multiStatus = "old";
  EXPECT_EQ(scoring.CheckExchangeDispatch(kBand28, kModeCW, "W1AW", "599DF", "599", 0).result, 1);
  EXPECT_EQ(host.multiStatus, "old");
}

// The same "599 CN" is read in two ways: from JA1ABC only the entity JA counts and the result is
// 1, from W1AW it is looked up as the state CN and gives 0. A serial number before the state, as
// in "001 MA", is passed over.
TEST_F(DistrictTableChecksTest, ArrlRttyRoundupJudgesWAndVeStationsOnly) {
  Run({
      // The entity step's text stays for a station outside W/VE.
      {133, "JA1ABC", "599 CN", "599", kModeRTTY, 1, "NEW ﾏﾙﾁJA です", 6},
      {133, "W1AW", "599 CN", "599", kModeRTTY, 0, "NEW ﾏﾙﾁCN です", 6},
      {133, "W1AW", "599 001 MA", "599", kModeRTTY, 0, "NEW ﾏﾙﾁMA です", 6},
      {133, "W1AW", "599W1", "599", kModeRTTY, -1, "Error! Can't find multi W1", 5, 1},
  });
}

TEST_F(DistrictTableChecksTest, WaeDxWantsAEuropeanStationAndTheOwnNumber) {
  // The entity text is written first and the complaint about the own number is joined to it, so
  // one box holds both. The sent text must go on after the report: "599" and, on phone, "59" have
  // nothing there, "599001" has. DL is new in several rows because a check does not mark it as
  // worked.
  Run({
      {141, "DL1ABC", "599001", "599", kModeCW, -1, "NEW ﾏﾙﾁDL ですMyナンバーが無い", 6, 0, 1},
      {141, "DL1ABC", "599001", "599001", kModeCW, 0, "NEW ﾏﾙﾁDL です", 6},
      {141, "JA1ABC", "599001", "599001", kModeCW, -1, "JA1ABC はWAE局ではありません", 5, 0, 1},
      {141, "ZZ1ABC", "599001", "599001", kModeCW, -1, "ZZ1ABC の DXCC country は不明です", 5, 0, 1},
      {141, "DL1ABC/MM", "599001", "599001", kModeCW, -1, "DL1ABC/MM の DXCC country は不明です", 5, 0, 1},
      {141, "DL1ABC", "59001", "59", kModeSSB, -1, "NEW ﾏﾙﾁDL ですMyナンバーが無い", 6, 0, 1},
  });
  Worked("DL");
  // A worked DL writes nothing, so the complaint is joined to the marker itself and the box reads
  // "old" followed by it.
  Run({{141, "DL1ABC", "599001", "599", kModeCW, -1, "oldMyナンバーが無い", 5, 0, 1}});
}

// Here the number is judged before the entity, so a missing or non-numeric one gives its message
// with no NEW text in front. The key may carry the call area: W6 gives K6 and UA9 stays UA9, but
// UA3 gives plain UA.
TEST_F(DistrictTableChecksTest, WaeRttyKeysByEntityAndCallArea) {
  Run({
      {164, "W6ABC", "599", "599", kModeRTTY, -1, "ナンバーが入力されていません", 5, 0, 1},
      {164, "W6ABC", "599ABC", "599", kModeRTTY, -1, "ナンバーに数字以外が含まれています", 5, 0, 1},
      {164, "W6ABC", "599001", "599", kModeRTTY, 0, "NEW ﾏﾙﾁK6 です", 6},
      {164, "UA3ABC", "599001", "599", kModeRTTY, 0, "NEW ﾏﾙﾁUA です", 6},
      {164, "UA9ABC", "599001", "599", kModeRTTY, 0, "NEW ﾏﾙﾁUA9 です", 6},
      {164, "ZZ1ABC", "599001", "599", kModeRTTY, -1, "ZZ1ABC の DXCC country は不明です", 5, 0, 1},
  });
}

TEST_F(DistrictTableChecksTest, UkDxRttyAreasComeFromTheNameTable) {
  // The table is emptied first, so only the two areas added here can be found and XYZ is sure to
  // fail.
  scoring.Names().Clear();
  scoring.Names().Add("LND");
  scoring.Names().Add("SCT");
  scoring.Worked().flags.nameWorked[1] = 0;
  Run({
      {147, "DL1ABC", "599001", "599", kModeRTTY, 1, "NEW ﾏﾙﾁDL です", 6},
      // The entity step counts G first.
      {147, "G3ABC", "599LND", "599", kModeRTTY, 0, "NEW ﾏﾙﾁLND です", 7},
      {147, "G3ABC", "599XYZ", "599", kModeRTTY, -1, "Error! Can't find multi XYZ", 6, 1},
  });
}

// Contest 176 keeps its keys with endings, UA_r and MA__r, while 238 uses plain UA and MA. An
// unknown district such as XX is refused before the entity is counted, so the count stays at 5. In
// 237 the year needs four digits: 1999 counts, 19 is refused.
TEST_F(DistrictTableChecksTest, TwoKeysWithCombinedTexts) {
  host.WriteList("RussiaDigi.md", "MA\r\nSP\r\n");
  Run({
      {176, "UA3ABC", "599MA", "599", kModeRTTY, 0, "ﾏﾙﾁUA_rとMA__rは NEW です", 7},
      {176, "UA3ABC", "599XX", "599", kModeRTTY, -1, "ロシア局のﾏﾙﾁXXが見つかりません", 5, 1},
      {176, "ZZ1ABC", "599001", "599", kModeRTTY, -1, "ZZ1ABCのcountryﾏﾙﾁが見つかりません", 5, 1},
      {176, "DL1ABC", "599001", "599", kModeRTTY, 0, "ﾏﾙﾁDL_rは NEW です", 6},
      {238, "UA3ABC/MM", "599MA", "599", kModeRTTY, 1, "old", 5},
      {238, "ZZ1ABC", "599MA", "599", kModeRTTY, -1, "ZZ1ABCのcountryﾏﾙﾁが見つかりません", 5, 1},
      {238, "UA3ABC", "599MA", "599", kModeRTTY, 0, "ﾏﾙﾁUAとMA は NEW です", 7},
      {237, "DL1ABC", "5991999", "599", kModeRTTY, 0, "ﾏﾙﾁ1999は NEW です", 6},
      {237, "OH2ABC", "5991999", "599", kModeRTTY, 0, "ﾏﾙﾁ1999とOH2は NEW です", 7},
      {237, "OH2ABC", "59919", "599", kModeRTTY, -1, "免許年(4桁の数字)が異常です", 5, 1},
  });
  // With the entity worked, the text names the district alone and the count rises by one instead
  // of two.
  Worked("UA_r");
  Run({{176, "UA3ABC", "599MA", "599", kModeRTTY, 0, "ﾏﾙﾁMA__rは NEW です", 6}});
  // From here on a worked key is shown too, so UA_r stands in front of the text for the new
  // district.
  ShowWorked();
  Run({{176, "UA3ABC", "599MA", "599", kModeRTTY, 0, "UA_r ﾏﾙﾁMA__rは NEW です", 6}});
  // With both keys worked the result is 1, but the box is not left at "old": it lists the two
  // worked keys.
  Worked("MA__r");
  Run({{176, "UA3ABC", "599MA", "599", kModeRTTY, 1, "UA_r MA__r", 5, -1, 0}});
}

// A new entity hides the province: "599B" first announces SP alone, and B is named only after SP
// is worked.
TEST_F(DistrictTableChecksTest, SpProvinces) {
  host.WriteList("SPDX.md", "B Mazowieckie\r\nD Dolnoslaskie\r\n");
  host.WriteList("SPDXRTTY.md", "B\r\nD\r\n");
  Run({
      {156, "SP5ABC", "599B", "599", kModeRTTY, 0, "ﾏﾙﾁSPは NEW です", 6},
      {209, "SP5ABC", "599X", "599", kModeRTTY, -1, "ﾏﾙﾁ599Xが見つかりません", 5, 1},
      {177, "ZZ1ABC", "599001", "599", kModeRTTY, -1, "ﾏﾙﾁZZ1ABCが見つかりません", 5, 1},
  });
  Worked("SP");
  Worked("DL");
  Run({
      {156, "SP5ABC", "599B", "599", kModeRTTY, 0, "ﾏﾙﾁB は NEW です", 6},
      {177, "DL1ABC", "599001", "599", kModeRTTY, 1, "old", 5},
  });
  // The key includes the blank after the letter, as in the text "B " above. A key of "B" alone
  // would be a different one.
  Worked("B ");
  Run({{209, "SP5ABC", "599B", "599", kModeRTTY, 1, "old", 5}});
}

// DL is counted before the form of the exchange is judged, so "599SAX" is refused with -1 and
// still leaves the count at 6. A maritime mobile station passes with 1 and brings nothing.
TEST_F(DistrictTableChecksTest, CqmmJudgesTheFormLast) {
  Run({
      {192, "DL1ABC", "599SAM", "599", kModeCW, 0, "ﾏﾙﾁDLは NEW です", 6},
      {192, "DL1ABC", "599SAX", "599", kModeCW, -1, "ﾅﾝﾊﾞｰが不正です", 6, 1, 1},
      {192, "DL1ABC", "599EUROPE", "599", kModeCW, 0, "ﾏﾙﾁDLは NEW です", 6},
      {192, "DL1ABC/MM", "599EU", "599", kModeCW, 1, "old", 5},
      {192, "ZZ1ABC", "599EU", "599", kModeCW, -1, "ﾏﾙﾁが見つかりません", 5, 1},
  });
}

// The received "-10" is only a report, so both keys come from the call: the entity as "YB " with
// its blank, then the prefix YB1. The prefix is announced only when the entity is worked.
TEST_F(DistrictTableChecksTest, EntityWithABlankThenThePrefix) {
  Run({
      {219, "ZZ1ABC", "-10", "-10", kModeFT8, -1, "entityﾏﾙﾁZZ1ABCが見つかりません", 5, 1},
      {219, "YB1ABC", "-10", "-10", kModeFT8, 0, "ﾏﾙﾁYB は NEW です", 6},
      {225, "YB1ABC", "-10", "-10", kModeFT8, 0, "ﾏﾙﾁYB は NEW です", 6},
  });
  Worked("YB ");
  Run({{219, "YB1ABC", "-10", "-10", kModeFT8, 0, "ﾏﾙﾁYB1は NEW です", 6}});
  Worked("YB1");
  Run({{225, "YB1ABC", "-10", "-10", kModeFT8, 1, "old", 5}});
}

TEST_F(DistrictTableChecksTest, OpenUkraineRegions) {
  Run({
      {222, "UR5ABC", "599KV001", "599", kModeRTTY, 0, "RegionKVは NEW です", 6},
      {222, "UR5ABC", "599KVABC", "599", kModeRTTY, -1, "001形式の数字が不正です", 5, 1},
      {222, "UR5ABC", "599001", "599", kModeRTTY, -1, "Region001が不正です", 5, 1},
      {222, "UR5ABC", "kv001", "599", kModeRTTY, -1, "Regionkv001が不正です", 5, 1},
  });
  // The digits are judged only while the region is new: "599KVABC" was refused above and passes
  // with 1 once KV is worked.
  Worked("KV");
  Run({{222, "UR5ABC", "599KVABC", "599", kModeRTTY, 1, "old", 5}});
}

// What follows the report decides the path: 91 is judged as a zone and is out of range, while ZZ99
// and " 12" are judged as region codes. DE01 from DL1ABC brings two keys at once, the entity and
// the region.
TEST_F(DistrictTableChecksTest, EuDxZonesAndRegions) {
  host.WriteList("EUDX.md", "OE* AT01\r\nDL* DE01\r\n");
  Run({
      {230, "DL1ABC", "599", "599", kModeCW, -1, "ナンバーがありません", 5, 1},
      {230, "DL1ABC", "599ZZ99", "599", kModeCW, -1, "EU region codeが不正です", 5, 1},
      {230, "DL1ABC", "59991", "599", kModeCW, -1, "ITU zoneが不正です", 5, 1},
      {230, "DL1ABC", "599 12", "599", kModeCW, -1, "EU region codeが不正です", 5, 1},
      {230, "DL1ABC", "599DE01", "599", kModeCW, 0, "ﾏﾙﾁDL DE01は NEW です", 7},
  });
  // Each key is judged by itself, so after DL is worked DE01 is still new and is named alone.
  Worked("DL");
  Run({{230, "DL1ABC", "599DE01", "599", kModeCW, 0, "ﾏﾙﾁDE01は NEW です", 6}});
  Worked("DE01");
  Run({{230, "DL1ABC", "599DE01", "599", kModeCW, 1, "old", 5}});
}

}  // namespace
}  // namespace qbx
