// The band-map range steps, zoom, the wide range, the row-pitch spin and the tooltip texts.
#include "cluster/BandMapScroll.h"

#include <gtest/gtest.h>

#include "app/ModeCode.h"
#include "platform/Cp932.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

struct Settings {
  TempFolder folder;
  IniStore ini{folder.File("quelbrix.ini")};
};

TEST(BandMapScroll, StepLadder) {
  struct Case {
    double span, step;
  };
  // The upper bound of a rung belongs to it: a span of 0.005 still steps 0.0005, while 0.006 steps
  // 0.001. Above 1000 the step stays at 250, however wide the span is.
  const Case cases[] = {
      {0.004, 0.0005}, {0.005, 0.0005}, {0.006, 0.001}, {0.03, 0.005}, {0.05, 0.005}, {0.2, 0.025},
      {0.5, 0.05},     {0.51, 0.1},     {2.5, 0.25},    {25, 2.5},     {60, 10},      {57, 10},
      {1000, 100},     {1001, 250},     {1e6, 250},
  };
  for (const Case& k : cases) EXPECT_DOUBLE_EQ(BandMapScrollStep(k.span), k.step) << k.span;
  // A span read back from two frequencies is a few ulps off its bound.
  EXPECT_DOUBLE_EQ(BandMapScrollStep(14.15 - 14.1), 0.005);
}

TEST(BandMapScroll, RangeStepsStopAtTheBandEdges) {
  Settings s;
  // Both limits are stored so that the expected stops do not depend on the defaults.
  s.ini.WriteString("BandMap", "7MLimitmin", "7.000");
  s.ini.WriteString("BandMap", "7MLimitmax", "7.200");
  struct Case {
    double lo, hi;
    int direction;  // +1 ShiftRangeUp, -1 ShiftRangeDown
    bool moved;
    double lo2, hi2;
  };
  // At an edge the range keeps its width. 7.180-7.210 would step to 7.185-7.215, past 7.200, so it
  // is set back to 7.170-7.200. A range already at the lower edge reports true though it does not
  // move; false is kept for ranges that cannot be stepped, such as the wide 3.0-60.0.
  const Case cases[] = {
      {7.000, 7.030, +1, true, 7.005, 7.035},
      {7.180, 7.210, +1, true, 7.170, 7.200},
      {7.000, 7.030, -1, true, 7.000, 7.030},
      {7.010, 7.040, -1, true, 7.005, 7.035},
      {3.0, 60.0, +1, false, 3.0, 60.0},
      {3.0, 60.0, -1, false, 3.0, 60.0},
      {0.0, 0.05, +1, false, 0.0, 0.05},  // lo at 0: hi / lo means nothing
  };
  for (const Case& k : cases) {
    BandMapRange r{k.lo, k.hi};
    const bool moved = k.direction > 0 ? ShiftRangeUp(s.ini, kBand7, r) : ShiftRangeDown(s.ini, kBand7, r);
    EXPECT_EQ(moved, k.moved) << k.lo << "-" << k.hi << " " << k.direction;
    EXPECT_NEAR(r.low, k.lo2, 1e-9) << k.lo << "-" << k.hi << " " << k.direction;
    EXPECT_NEAR(r.high, k.hi2, 1e-9) << k.lo << "-" << k.hi << " " << k.direction;
  }
}

TEST(BandMapScroll, StepsOutsideABandKeepTheRangeOrdered) {
  Settings s;
  // The step of 0.0005 would bring low to 0 and high to 0.0004. Both are replaced by fixed lowest
  // values, 0.13 and 0.135, so low stays above 0 and below high.
  BandMapRange r{0.0005, 0.0009};  // no band to stop the step at 0
  EXPECT_TRUE(ShiftRangeDown(s.ini, kBandNone, r));
  EXPECT_DOUBLE_EQ(r.low, 0.13);
  EXPECT_DOUBLE_EQ(r.high, 0.135);
  // The span of 99999 steps by 250, so low becomes 400250, while high would be 500249 and is cut
  // to 500000. Unlike at a band edge, the width is not kept.
  r = {400000, 499999};
  EXPECT_TRUE(ShiftRangeUp(s.ini, kBandNone, r));
  EXPECT_DOUBLE_EQ(r.low, 400250);
  EXPECT_DOUBLE_EQ(r.high, 500000);
}

TEST(BandMapScroll, ButtonsAndWheelChooseTheStep) {
  EXPECT_EQ(BandMapArrowStep(true, false), -1);   // "↑": ShiftRangeDown
  EXPECT_EQ(BandMapArrowStep(false, false), +1);  // "↓": ShiftRangeUp
  // The second argument turns the direction round, for the arrows as well as for the wheel. A
  // wheel turn of 0 gives no step.
  EXPECT_EQ(BandMapArrowStep(true, true), +1);
  EXPECT_EQ(BandMapArrowStep(false, true), -1);
  EXPECT_EQ(BandMapWheelStep(120, false), -1);
  EXPECT_EQ(BandMapWheelStep(-120, false), +1);
  EXPECT_EQ(BandMapWheelStep(120, true), +1);
  EXPECT_EQ(BandMapWheelStep(0, false), 0);
}

TEST(BandMapScroll, ZoomAndWideRange) {
  Settings s;
  BandMapRange r{3.0, 60.0};
  // Zoom leaves low where it is and scales the width: 57 x 1.1 = 62.7 gives 65.7. Zooming in
  // divides by the same factor, so one step out and one in end at 60.0 again.
  ZoomOutRange(r);
  EXPECT_DOUBLE_EQ(r.low, 3.0);
  EXPECT_NEAR(r.high, 65.7, 1e-9);
  ZoomInRange(r);
  EXPECT_NEAR(r.high, 60.0, 1e-9);
  const BandMapRange wide = WideBandMapRange(s.ini);
  EXPECT_DOUBLE_EQ(wide.low, 3.0);
  EXPECT_DOUBLE_EQ(wide.high, 60.0);
  // The pair is read again at each call, so the stored values replace 3.0 and 60.0 without any
  // reload.
  s.ini.WriteString("BandMap", "AllLimitmin", "1.8");
  s.ini.WriteString("BandMap", "AllLimitmax", "30");
  EXPECT_DOUBLE_EQ(WideBandMapRange(s.ini).low, 1.8);
  EXPECT_DOUBLE_EQ(WideBandMapRange(s.ini).high, 30.0);
}

TEST(BandMapScroll, SpinRuleAndKeys) {
  struct Case {
    int tenths, delta, after;
  };
  // A delta of 0 counts as upward, like -1. Values that start outside the limits are brought back
  // to the nearer one: 40 becomes 15 and 1 becomes 3.
  const Case cases[] = {{10, -1, 11}, {10, 0, 11}, {10, 1, 9}, {15, -1, 15}, {3, 1, 3}, {1, 1, 3}, {40, -1, 15}};
  for (const Case& k : cases) EXPECT_EQ(SpinLineTenths(k.tenths, k.delta), k.after) << k.tenths << " " << k.delta;
  EXPECT_STREQ(LineHeightKey(0), "Lineheigt");
  EXPECT_STREQ(LineHeightKey(3), "LineheigtSub");
  EXPECT_EQ(TwoColumnKey(0), "Line2mode");
  EXPECT_EQ(TwoColumnKey(3), "Line2mode3");
}

TEST(BandMapScroll, TooltipTexts) {
  EXPECT_EQ(BandMapButtonTip(1345), "縮小");
  EXPECT_EQ(BandMapButtonTip(1350), "広域バンド表示");
  EXPECT_EQ(BandMapButtonTip(925), "非選択リグのバンドモードを自動設定");
  // An id without a tip gives an empty text.
  EXPECT_TRUE(BandMapButtonTip(1).empty());
  EXPECT_EQ(BandMapScaleTip(7.0123), "7.01230MHz");

  BandMapSpot spot;
  spot.call = "QQ9ZZ";
  spot.frequency = 14.025;
  spot.mode = kModeCW;
  spot.multiplier = "25";
  spot.remark = "CW 25 dB 28 WPM CQ";
  EXPECT_EQ(BandMapLabelTip(spot, {}), "QQ9ZZ 14.025MHz CW");
  // With both flags set, the multiplier goes on a line before the label and the remark on a line
  // after it. A blank precedes each line break and is part of the expected text.
  EXPECT_EQ(BandMapLabelTip(spot, {true, true}), "NewMulti  25 \nQQ9ZZ 14.025MHz CW \nCW 25 dB 28 WPM CQ");
  spot.multiplier.clear();
  spot.call = J("ＱＱ");  // CP932 passes through unchanged
  // The label is a single line again: the multiplier is empty, and the remark, though still set,
  // needs the second flag.
  EXPECT_EQ(BandMapLabelTip(spot, {true, false}), J("ＱＱ") + " 14.025MHz CW");
}

}  // namespace
}  // namespace qbx
