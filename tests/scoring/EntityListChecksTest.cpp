// The checks on entry of the national DX contests keyed on the entity, a district of the
// rule's list or a code of the contest's own list.
#include "DxCheckFixture.h"

namespace qbx {
namespace {

using EntityListChecksTest = DxCheckTest;

// The received code, without its report, is looked up in the list of the contest. A hit shows the
// code, with its name where the list gives one; a miss is refused with -1 and shows the code as
// received.
TEST_F(EntityListChecksTest, CodesOfTheContestsLists) {
  host.WriteList("SPDX.md", "B Mazowieckie\r\n");
  host.WriteList("HB9.md", "AG Aargau\r\n");
  host.WriteList("DUTCH.md", "DR Drenthe\r\n");
  // A code without a name: the text for contest 54 is then M alone. With a bare "599" the code is
  // empty, which is refused like any unknown one, with nothing in the text where the code would
  // stand.
  host.WriteList("spain.md", "M\r\n");
  host.WriteList("RSGB.md", "AB\r\n");
  host.WriteList("OKOM.md", "APA\r\n");
  // The number after the text is 6 where the multiplier is new and stays 5 where it is refused.
  Run({
      {48, "SP5ABC", "599B", "599", kModeCW, 0, "ﾏﾙﾁB Mazowieckieは NEW です", 6},
      {48, "SP5ABC", "599X", "599", kModeCW, -1, "ﾏﾙﾁXが見つかりません", 5, 1},
      {49, "HB9ABC", "599AG", "599", kModeCW, 0, "ﾏﾙﾁAG Aargauは NEW です", 6},
      {49, "HB9ABC", "599ZZ", "599", kModeCW, -1, "ﾏﾙﾁZZが見つかりません", 5, 1},
      {190, "PA3ABC", "59DR", "59", kModeSSB, 0, "ﾏﾙﾁDRs Drentheは NEW です", 6},
      {81, "PA3ABC", "599XX", "599", kModeCW, -1, "ﾏﾙﾁXXが見つかりません", 5, 1},
      {54, "EA4ABC", "599M", "599", kModeCW, 0, "ﾏﾙﾁMは NEW です", 6},
      {54, "EA4ABC", "599", "599", kModeCW, -1, "ﾏﾙﾁが見つかりません", 5, 1},
      {67, "G3ABC", "599AB", "599", kModeCW, 0, "ﾏﾙﾁABは NEW です", 6},
      {67, "G3ABC", "599ZZ", "599", kModeCW, -1, "ﾏﾙﾁZZが見つかりません", 5, 1},
      {71, "OK1ABC", "599APA", "599", kModeCW, 0, "ﾏﾙﾁAPAは NEW です", 6},
      {71, "OK1ABC", "599ZZZ", "599", kModeCW, -1, "ﾏﾙﾁZZZが見つかりません", 5, 1},
  });
  // Has to follow the run above, whose first row expects the same B to be new. Now that row gives
  // 1, leaves the old text standing and adds nothing.
  Worked("B");
  Run({{48, "SP5ABC", "599B", "599", kModeCW, 1, "old", 5}});
}

// The key differs by contest: the plain entity (DL), the entity with its call area (YV5, OH2,
// HK3), a list code for home stations (BU, AB) or the locator's first two letters. Contest 84
// mixes two of these, HK3 by area but DL whole.
TEST_F(EntityListChecksTest, EntitiesAndTheirDistricts) {
  host.WriteList("LZDX.md", "BU\r\n");
  host.WriteList("YODX.md", "AB\r\n");
  // An unknown entity is refused with the whole call in the text. Contest 58 refuses DL1ABC the
  // same way although DL is a known entity. In contest 63 "JO31" gives JO, while the three
  // characters of "JO3" are refused.
  Run({
      {53, "YV5ABC", "599001", "599", kModeCW, 0, "ﾏﾙﾁYV5は NEW です", 6},
      {53, "ZZ1ABC", "599001", "599", kModeCW, -1, "ﾏﾙﾁZZ1ABCが見つかりません", 5, 1},
      {87, "DL1ABC", "599001", "599", kModeRTTY, 0, "ﾏﾙﾁDLは NEW です", 6},
      {87, "ZZ1ABC", "599001", "599", kModeRTTY, -1, "ﾏﾙﾁZZ1ABCが見つかりません", 5, 1},
      {55, "DL1ABC", "599001", "599", kModeCW, 0, "ﾏﾙﾁDLは NEW です", 6},
      {56, "YO3ABC", "599AB", "599", kModeCW, 0, "ﾏﾙﾁAB は NEW です", 6},
      {56, "YO3ABC", "599ZZ", "599", kModeCW, -1, "ﾏﾙﾁZZが見つかりません", 5, 1},
      {58, "OH2ABC", "599001", "599", kModeCW, 0, "ﾏﾙﾁOH2は NEW です", 6},
      {58, "DL1ABC", "599001", "599", kModeCW, -1, "ﾏﾙﾁDL1ABCが見つかりません", 5, 1},
      {63, "DL1ABC", "599JO31", "599", kModeCW, 0, "ﾏﾙﾁJOは NEW です", 6},
      {63, "DL1ABC", "599JO3", "599", kModeCW, -1, "ﾏﾙﾁJO3が見つかりません", 5, 1},
      {72, "LZ1ABC", "599BU", "599", kModeCW, 0, "ﾏﾙﾁBU は NEW です", 6},
      {72, "LZ1ABC", "599XX", "599", kModeCW, -1, "ﾏﾙﾁXXが見つかりません", 5, 1},
      {74, "9A1ABC", "599001", "599", kModeCW, 0, "ﾏﾙﾁ9Aは NEW です", 6},
      {84, "HK3ABC", "599001", "599", kModeCW, 0, "ﾏﾙﾁHK3は NEW です", 6},
      {84, "DL1ABC", "599001", "599", kModeCW, 0, "ﾏﾙﾁDLは NEW です", 6},
      {98, "OK1ABC", "599001", "599", kModeRTTY, 0, "ﾏﾙﾁOKは NEW です", 6},
      {98, "ZZ1ABC", "599001", "599", kModeRTTY, -1, "ﾏﾙﾁZZ1ABCが見つかりません", 5, 1},
      {127, "DL1ABC", "599001", "599", kModeRTTY, 0, "ﾏﾙﾁDLは NEW です", 6},
  });
}

}  // namespace
}  // namespace qbx

namespace qbx {
namespace {

using NationalTwoKeyChecksTest = DxCheckTest;

// A QSO can bring two multipliers here, the entity and a district of the home country, and the
// second may fail after the first has counted.
TEST_F(NationalTwoKeyChecksTest, EntitiesAndTheHomeCountrysDistricts) {
  // The rows of contests 155 and 215 rest on BY1ABC being resolved to BY.
  host.table.Add("BY", "BY", 1, "AS", "24", "44").Add("EA8", "EA8", 3, "AF", "33", "36");
  host.WriteList("WAPC.md", "BJ\r\n");
  host.WriteList("URDX.md", "KV -\r\n");
  host.WriteList("EPC_UR.md", "KV Kyiv\r\n");
  host.WriteList("UKEI.md", "LN\r\n");
  host.WriteList("YUDX.md", "BG Beograd\r\n");
  // From 5, a new entity and a new district give 7, as for BJ in contest 155. In 215 the entity
  // counts before XX is refused, so 6 remains, whereas 178 and 208 refuse XX with 5 untouched. An
  // unknown entity is an error in 182 but only a silent 1 in 208. Contest 189 takes LN from behind
  // the serial number, and refuses letters from DL.
  Run({
      {37, "DL1ABC", "59928", "599", kModeCW, 0, "ﾏﾙﾁ28は NEW です", 6},
      {37, "DL1ABC", "599DARC", "599", kModeCW, 0, "ﾏﾙﾁDARCは NEW です", 6},
      {85, "DL1ABC", "599", "599", kModeRTTY, -1, "ナンバーが入力されていません", 5, 0, 1},
      {169, "DL1ABC", "599ABC", "599", kModeRTTY, -1, "ナンバーに数字以外が含まれています", 5, 0, 1},
      {169, "DL1ABC", "599001", "599", kModeRTTY, 0, "ﾏﾙﾁDLは NEW です", 6},
      {155, "BY1ABC", "599BJ", "599", kModeCW, 0, "ﾏﾙﾁBJ は NEW です", 7},
      {215, "BY1ABC", "599XX", "599", kModeCW, -1, "ﾏﾙﾁXXが見つかりません", 6, 1},
      {207, "DL1ABC/MM", "599001", "599", kModeCW, 0, "", 6},
      {182, "ZZ1ABC", "599001", "599", kModeRTTY, -1, "Entityが見つかりません", 5, 1},
      {182, "UR5ABC", "599XX", "599", kModeRTTY, -1, "ﾏﾙﾁXXが見つかりません", 5, 1},
      {182, "UR5ABC", "599KV", "599", kModeRTTY, 0, "ﾏﾙﾁURは NEW です", 6},
      {178, "UR5ABC", "599KV", "599", kModeCW, 0, "ﾏﾙﾁKVは NEW です", 7},
      {178, "UR5ABC", "599XX", "599", kModeCW, -1, "ﾏﾙﾁXXが見つかりません", 5, 1},
      {189, "G3ABC", "599001LN", "599", kModeCW, 0, "ﾏﾙﾁLN は NEW です", 6},
      {189, "DL1ABC", "599001", "599", kModeCW, 0, "ﾏﾙﾁDLは NEW です", 6},
      {189, "DL1ABC", "599A1", "599", kModeCW, -1, "数字以外の文字が含まれています", 5, 1},
      {208, "YU1ABC", "599BG", "599", kModeCW, 0, "ﾏﾙﾁBGは NEW です", 7},
      {208, "YU1ABC", "599XX", "599", kModeCW, -1, "ﾏﾙﾁが見つかりません", 5, 1},
      {208, "ZZ1ABC", "599001", "599", kModeCW, 1, "old", 5},
  });
  // One mark on DL silences both contests. Set any earlier, it would break the rows above that
  // expect DL to be new.
  Worked("DL");
  Run({{169, "DL1ABC", "599001", "599", kModeRTTY, 1, "old", 5}, {189, "DL1ABC", "599001", "599", kModeCW, 1, "old", 5}});
}

}  // namespace
}  // namespace qbx
