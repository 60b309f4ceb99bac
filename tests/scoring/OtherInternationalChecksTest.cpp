// The checks on entry of the other international contests: two keys per QSO, the WAG letters,
// the keys judged by the rule's points, and the list, grid and call keys.
#include "DxCheckFixture.h"

namespace qbx {
namespace {

using OtherInternationalChecksTest = DxCheckTest;

// After the mode a row gives the expected result, message and multiplier count. Result 0 with a
// NEW message raises the count from 5 to 6, -1 reports what was not found, and 1 means nothing
// new.
TEST_F(OtherInternationalChecksTest, TwoKeysPerQso) {
  host.WriteList("portugal.md", "LX Lisboa\r\n");
  // The oblast is judged apart from the entity: UN7ABC with the unlisted XX returns -1, yet the
  // count still rises to 6 for the entity. With AL it reaches 7.
  host.WriteList("UNDX.md", "AL\r\n");
  host.WriteList("URDX.md", "KV -\r\n");
  Run({
      {144, "CT1ABC", "599LX", "599", kModeCW, 0, "ﾏﾙﾁLX は NEW です", 6},
      {66, "DL1ABC", "599001", "599", kModeCW, 0, "ﾏﾙﾁDLは NEW です", 6},
      {66, "ZZ1ABC", "599001", "599", kModeCW, -1, "ﾏﾙﾁ001が見つかりません", 5, 1},
      // An entity and an oblast, both new: two multipliers, the oblast's text.
      {129, "UN7ABC", "599AL", "599", kModeCW, 0, "ﾏﾙﾁAL は NEW です", 7},
      {129, "UN7ABC", "599XX", "599", kModeCW, -1, "ﾏﾙﾁXXが見つかりません", 6, 1},
      {129, "DL1ABC", "599001", "599", kModeCW, 0, "ﾏﾙﾁDLは NEW です", 6},
      {97, "DL1ABC", "599", "599", kModeRTTY, -1, "ナンバー(年齢)がありません", 5, 1},
      {97, "DL1ABC", "59935", "599", kModeRTTY, 0, "ﾏﾙﾁDLは NEW です", 6},
      {97, "JA1ABC", "59935", "599", kModeRTTY, 0, "ﾏﾙﾁJA1は NEW です", 6},
      // A maritime-mobile station scores without a multiplier: an empty text, the count as it was.
      {97, "DL1ABC/MM", "59935", "599", kModeRTTY, 0, "", 5, -1, 0},
      {97, "ZZ1ABC", "59935", "599", kModeRTTY, -1, "ﾏﾙﾁ35が見つかりません", 5, 1},
      {75, "ZZ1ABC", "599001", "599", kModeCW, -1, "Entityが見つかりません", 5, 1},
      {75, "UR5ABC", "599XX", "599", kModeCW, -1, "ﾏﾙﾁXXが見つかりません", 5, 1},
      {75, "UR5ABC", "599KV", "599", kModeCW, 0, "ﾏﾙﾁURは NEW です", 6},
  });
  // Once these keys are marked, the same QSOs return 1 and leave the message "old" and the count 5
  // untouched. JA1 and not JA is marked, because contest 97 counts Japanese stations by call area.
  Worked("DL");
  Worked("JA1");
  Run({
      {66, "DL1ABC", "599001", "599", kModeCW, 1, "old", 5},
      {97, "JA1ABC", "59935", "599", kModeRTTY, 1, "old", 5},
  });
  // From here on a worked multiplier is named in the message, so the repeated DL row shows "DL"
  // instead of "old"; result and count stay the same.
  ShowWorked();
  Run({{66, "DL1ABC", "599001", "599", kModeCW, 1, "DL", 5}});
}

// Contest 93 needs a full four-character grid: 599FN20 gives FN20, while 59FN and FN are refused
// and quoted whole. In contest 40 a serial such as 0012 is accepted with result 1 but adds no
// multiplier.
TEST_F(OtherInternationalChecksTest, OwnRules) {
  // The key keeps its trailing blank, which is why the expected message has two blanks between GY
  // and Gyor.
  host.WriteList("HADX.md", "GY Gyor\r\n");
  host.WriteList("rac_1.md", "ON Ontario\r\n");
  host.WriteList("UBA.md", "AN\r\nEU*\r\nDL\r\n");
  Run({
      {69, "DL1ABC", "599A01", "599", kModeCW, 0, "NEW ﾏﾙﾁA です", 6},
      {69, "DL1ABC", "59912", "599", kModeCW, -1, "ﾏﾙﾁ12が見つかりません", 5, 1},
      {80, "ON4ABC", "599ABC", "599", kModeCW, -1, "001形式のナンバーがありません", 5, 1},
      {65, "JA1ABC", "59912", "599", kModeCW, -1, "ﾏﾙﾁ12またはentityが不正です", 5, 1},
      {65, "DL1ABC", "59912", "599", kModeCW, 0, "ﾏﾙﾁ12 は NEW です", 6},
      {89, "DL1ABC", "", "599", kModeRTTY, -1, "MyRST欄が空白です", 5, 1},
      {89, "DL1ABC", "599001", "599", kModeRTTY, 0, "ﾏﾙﾁDLは NEW です", 6},
      {150, "ZZ1ABC", "599001", "599", kModeRTTY, -1, "ﾏﾙﾁが見つかりません", 5, 1},
      // A serial number from outside Hungary is valid and shows nothing.
      {47, "DL1ABC", "599001", "599", kModeCW, 1, "old", 5},
      {214, "HA1ABC", "599GY", "599", kModeCW, 0, "ﾏﾙﾁGY  Gyorは NEW です", 6},
      {47, "HA1ABC", "599XX", "599", kModeCW, -1, "ﾏﾙﾁXXが見つかりません", 5, 1},
      {40, "VE3ABC", "5990012", "599", kModeCW, 1, "ﾏﾙﾁ0012 はカウントされません", 5, -1, 0},
      {40, "VE3ABC", "599ON", "599", kModeCW, 0, "ﾏﾙﾁON Ontarioは NEW です", 6},
      {93, "W1AW", "599FN20", "599", kModeCW, 0, "ﾏﾙﾁFN20は NEW です", 6},
      {93, "W1AW", "59FN", "599", kModeCW, -1, "ﾏﾙﾁ59FNが見つかりません", 5, 1},
      {93, "W1AW", "FN", "599", kModeCW, -1, "ﾏﾙﾁFNが見つかりません", 5, 1},
      {73, "DL1ABC", "59928", "599", kModeCW, 0, "ﾏﾙﾁ28は NEW です", 6},
      {100, "DL1ABC", "5990", "599", kModeCW, 0, "old", 5},
      {73, "DL1ABC", "59995", "599", kModeCW, -1, "ﾏﾙﾁ95が見つかりません", 5, 1},
      {154, "DL1ABC", "599001", "599", kModeCW, 1, "old", 5},
      {154, "YU1ABC", "599001", "599", kModeCW, 0, "ﾏﾙﾁYU1は NEW です", 6},
  });
  // In these flags 0 stands for worked, and index 0 is the letter A. The exchange 599A01, new in
  // the table above, therefore returns 1 now.
  scoring.Worked().flags.zoneWorked[0] = 0;
  Run({{69, "DL1ABC", "599A01", "599", kModeCW, 1, "old", 5}});
}

// Contest 172 looks at the call alone; an unknown or empty one returns 1 and leaves the message as
// it was.
TEST_F(OtherInternationalChecksTest, CallKeysAndHolyland) {
  // Only the area TA comes from the list. The square A12 is taken from the exchange and joined to
  // it as A12TA, so an unlisted area fails even behind a well-formed square.
  host.WriteList("HOLYLAND.md", "TA Tel_Aviv\r\n");
  Run({
      {172, "DL1ABC", "599", "599", kModeCW, 0, "NEW ﾏﾙﾁ DLです", 6},
      {172, "ZZ1ABC", "599", "599", kModeCW, 1, "old", 5},
      {172, "", "599", "599", kModeCW, 1, "old", 5},
      {79, "4X1ABC", "599A12TA", "599", kModeCW, 0, "ﾏﾙﾁA12TA Tel_Avivは NEW です", 6},
      {79, "4X1ABC", "599A12XX", "599", kModeCW, -1, "ﾏﾙﾁA12XXが見つかりません", 5, 1},
      {79, "DL1ABC", "599001", "599", kModeCW, 0, "ﾏﾙﾁDLは NEW です", 6},
      {79, "DL1ABC/MM", "599001", "599", kModeCW, 1, "old", 5},
  });
}

// The key is the shire plus a mode letter, s for phone and c for CW, so SYD is new once in each.
TEST_F(OtherInternationalChecksTest, AustralianShiresCountOncePerModeGroup) {
  host.WriteList("VK_shire.md", "SYD Sydney City\r\n");
  Run({
      {118, "VK2ABC", "59SYD", "59", kModeSSB, 0, "ﾏﾙﾁSYDs Sydney Cityは NEW です", 6},
      {118, "VK2ABC", "599SYD", "599", kModeCW, 0, "ﾏﾙﾁSYDc Sydney Cityは NEW です", 6},
      {118, "VK2ABC", "599XYZ", "599", kModeCW, -1, "ﾏﾙﾁXYZが見つかりません", 5, 1},
  });
  // The dupe question of the registration: 1 only when the shire is worked in the mode group.
  host.contestNo = 118;
  // Only the phone key is marked. The direct calls below then give 1 for phone, 0 for CW, where
  // SYDc is still open, and -1 for XYZ, which is not in the list.
  Worked("SYDs");
  EXPECT_EQ(scoring.CheckMultiAustralianShires(kModeSSB, "59SYD", kBand14), 1);
  EXPECT_EQ(scoring.CheckMultiAustralianShires(kModeCW, "599SYD", kBand14), 0);
  EXPECT_EQ(scoring.CheckMultiAustralianShires(kModeCW, "599XYZ", kBand14), -1);
}

}  // namespace
}  // namespace qbx
