// The checks on entry of the international contests with one key per QSO from a list, a grid
// field, the call's entity or prefix.
#include "DxCheckFixture.h"

namespace qbx {
namespace {

using SingleKeyChecksTest = DxCheckTest;

TEST_F(SingleKeyChecksTest, KeysAndNamesOfTheLists) {
  host.WriteList("JIDX_DX.md", "01 Hokkaido\r\n");
  host.WriteList("hawaii.md", "HIL Hawaii County\r\n");
  host.WriteList("BC_QSOP.md", "VAN Vancouver\r\n");
  host.WriteList("ARRL160m.md", "EMA Eastern Massachusetts\r\n");
  Run({
      {142, "JA1ABC", "59901", "599", kModeCW, 0, "ﾏﾙﾁ01 Hokkaidoは NEW です", 6},
      {142, "JA1ABC", "59999", "599", kModeCW, -1, "ﾏﾙﾁ99が見つかりません", 5, 1, 1},
      {188, "KH6ABC", "599HIL", "599", kModeCW, 0, "ﾏﾙﾁHIL Hawaii Countyは NEW です", 6},
      {188, "KH6ABC", "599XXX", "599", kModeCW, -1, "ﾏﾙﾁXXXが見つかりません", 5, 1},
      {244, "VE7ABC", "59VAN", "59", kModeSSB, 0, "ﾏﾙﾁVAN_s Vancouverは NEW です", 6},
      {244, "VE7ABC", "59XYZ", "59", kModeSSB, -1, "ﾏﾙﾁXYZが見つかりません", 5, 1},
      {213, "W1AW", "599EMA", "599", kModeCW, 0, "ﾏﾙﾁEMA Eastern Massachusettsは NEW です", 6},
      {213, "W1AW", "599XX", "599", kModeCW, -1, "ﾏﾙﾁXXが見つかりません", 5, 1},
  });
  Worked("EMA");
  Worked("01");
  ShowWorked();
  Run({
      {213, "W1AW", "599EMA", "599", kModeCW, 1, "EMA Eastern Massachusetts", 5},
      {142, "JA1ABC", "59901", "599", kModeCW, 1, "01 Hokkaido", 5},
  });
}

TEST_F(SingleKeyChecksTest, KeysOfTheCall) {
  Run({
      {151, "DL1ABC", "599", "599", kModeCW, 0, "ﾏﾙﾁDL_cは NEW です", 6},
      {151, "ZZ1ABC", "599", "599", kModeCW, -1, "ﾏﾙﾁZZ1ABCが見つかりません", 5, 1},
      {160, "DL1ABC", "599001", "599", kModeRTTY, 0, "ﾏﾙﾁDLは NEW です", 6},
      {160, "ZZ1ABC", "599001", "599", kModeRTTY, -1, "ﾏﾙﾁZZ1ABCが見つかりません", 5, 1},
      {175, "ZZ1ABC", "599001", "599", kModeRTTY, -1, "ﾏﾙﾁが見つかりません", 5, 1},
      {196, "G3ABC", "599001", "599", kModeCW, 0, "ﾏﾙﾁG3は NEW です", 6},
      // Stations outside the UK bring no multiplier and are valid.
      {196, "DL1ABC", "599001", "599", kModeCW, 1, "old", 5},
  });
}

TEST_F(SingleKeyChecksTest, ClubAndCountyLists) {
  host.WriteList("PMC.md", "ABI ABI\r\n");
  host.WriteList("CROATIA.md", "BJ Bjelovar\r\n");
  Run({
      {163, "SP5ABC", "599ABI", "599ANT", kModeCW, 0, "ﾏﾙﾁABI_cは NEW です", 6},
      // A serial number from outside the club is valid without a text.
      {163, "DL1ABC", "599001", "599ANT", kModeCW, 1, "old", 5},
      {163, "SP5ABC", "599XYZ", "599ANT", kModeCW, -1, "ﾏﾙﾁXYZが見つかりません", 5, 1},
      {234, "9A1ABC", "599BJ", "599", kModeCW, 0, "ﾏﾙﾁBJ_c は NEW です", 6},
      {234, "9A1ABC", "599XX", "599", kModeCW, -1, "ﾏﾙﾁXXが見つかりません", 5, 1},
      {236, "UR5ABC", "599XY", "599", kModeRTTY, -1, "ﾏﾙﾁ599XYが見つかりません", 5, 1},
  });
  band = kBand3R5;
  Run({{234, "9A1ABC", "599001", "599", kModeCW, 0, "ﾏﾙﾁ001_c は NEW です", 6}});
}

TEST_F(SingleKeyChecksTest, GridFieldsAndSquares) {
  Run({
      {212, "W1AW", "FN20", "PM95", kModeFT8, 0, "ﾏﾙﾁFNは NEW です", 6},
      {212, "W1AW", "FN2", "PM95", kModeFT8, -1, "ﾏﾙﾁFN2が見つかりません", 5, 1},
      {251, "W1AW", "fn20", "PM95", kModeFT8, -1, "ﾏﾙﾁfn20が見つかりません", 5, 1},
      {242, "W1AW", "FN20", "PM95", kModeFT8, 0, "ﾏﾙﾁFNは NEW です", 6},
      // A station that sends no square is valid and shows nothing.
      {242, "W1AW", "ZZ00", "PM95", kModeFT8, 1, "", 5, -1, 0},
      {242, "W1AW", "FN", "PM95", kModeFT8, -1, "ﾏﾙﾁFNが見つかりません", 5, 1},
      // Every square is new to the check; the registration alone counts it.
      {187, "W1AW", "FN20", "PM95", kModeFT8, 0, "ﾏﾙﾁFN20は NEW です", 5},
      {187, "W1AW", "FN20", "PM9", kModeFT8, -1, "自局GL PM9が正しくありません", 5, 1},
      {187, "W1AW", "FN2", "PM95", kModeFT8, -1, "GL FN2が正しくありません", 5, 1},
  });
  Worked("FN");
  Worked("FN20");
  Run({{212, "W1AW", "FN20", "PM95", kModeFT8, 1, "old", 5}, {187, "W1AW", "FN20", "PM95", kModeFT8, 1, "old", 5}});
}

}  // namespace
}  // namespace qbx
