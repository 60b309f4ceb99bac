// The S-meter geometry: needle angles, the ellipse and the needle's tip and foot, the needle
// table of both rigs, the bar's level, and the repaint plans of both meters.
#include <gtest/gtest.h>

#include "station/SmeterGeometry.h"
#include "station/SmeterPaint.h"

namespace qbx {
namespace {

SmeterRigSettings Rig1() { return SmeterRigSettings{30, 66, 4, 280, 380, 21, 9, 92, "a.jpg", "v.jpg"}; }
SmeterRigSettings Rig2() { return SmeterRigSettings{255, 66, 4, 280, 380, 19, 8, 94, "a2.jpg", "v2.jpg"}; }

TEST(SmeterGeometry, NeedleAnglesOfBothRigs) {
  struct Case { SmeterRigSettings s; int value; int angle; } cases[] = {
      {Rig1(), 0, -33}, {Rig1(), 15, 0}, {Rig1(), 30, 33}, {Rig2(), 128, 0}, {Rig2(), 0, -33}, {Rig2(), 255, 33},
  };
  for (const Case& c : cases) EXPECT_EQ(NeedleAngle(c.s, c.value), c.angle) << c.value;
  // Two degrees beyond the end are still drawn, no more.
  EXPECT_TRUE(NeedleAngleShown(Rig1(), 35));
  EXPECT_FALSE(NeedleAngleShown(Rig1(), 36));
  EXPECT_FALSE(NeedleAngleShown(Rig1(), -34));
}

TEST(SmeterGeometry, EllipseTipAndFootOfAShownPicture) {
  const ShownPicture shown = ShownPictureSize({300, 200}, 300);
  EXPECT_EQ(shown.width, 300);
  EXPECT_EQ(shown.height, 200);
  const NeedleEllipse e = EllipseOf(Rig1(), shown);
  EXPECT_EQ(e.a, 420);
  EXPECT_EQ(e.b, 380);
  EXPECT_EQ(e.top, 42);
  EXPECT_EQ(e.left, 150 - 420);
  EXPECT_EQ(e.centreY, 422);
  const auto upright = NeedleAt(Rig1(), shown, NeedleAngle(Rig1(), 15));
  ASSERT_TRUE(upright);
  EXPECT_EQ(*upright, (NeedleLine{150, 42, 150, 196}));
  // Leaning needles: tip and foot on the same side, mirrored.
  const auto left = NeedleAt(Rig1(), shown, -33);
  const auto right = NeedleAt(Rig1(), shown, 33);
  ASSERT_TRUE(left && right);
  EXPECT_LT(left->tipX, left->footX);
  EXPECT_LT(left->footX, 150);
  EXPECT_EQ(left->tipX + right->tipX, 300);
  EXPECT_EQ(left->tipY, right->tipY);
  EXPECT_GT(left->tipY, 42);
  // A picture shown at half its size.
  const ShownPicture half = ShownPictureSize({600, 400}, 300);
  EXPECT_EQ(half.width, 300);
  EXPECT_EQ(half.height, 200);
}

TEST(SmeterGeometry, EmptyPictureOrEllipseGivesNoNeedle) {
  SmeterRigSettings flat = Rig1();
  flat.ellipseWidth = 0;
  EXPECT_FALSE(NeedleAt(flat, {300, 200}, 0));
  EXPECT_FALSE(NeedleAt(Rig1(), {0, 0}, 0));
  EXPECT_EQ(ShownPictureSize({300, 200}, 0).width, 0);
  // A needle lying flat (a swing of 180 degrees) stays within bounds.
  SmeterRigSettings wide = Rig1();
  wide.swingAngle = 360;
  for (int angle : {-180, -90, 90, 180}) EXPECT_TRUE(NeedleAt(wide, {300, 200}, angle)) << angle;
}

TEST(SmeterGeometry, NeedleTableOfBothRigs) {
  NeedleTable table;
  BuildNeedleTable(table, Rig1(), PictureSize{300, 200}, Rig2(), PictureSize{300, 200}, 300);
  EXPECT_EQ(table.At(1, 15), (NeedleLine{150, 42, 150, 196}));
  EXPECT_EQ(table.At(1, 15), *NeedleAt(Rig1(), {300, 200}, 0));
  EXPECT_EQ(table.At(2, 128), *NeedleAt(Rig2(), {300, 200}, 0));
  EXPECT_EQ(table.At(1, 31), NeedleLine{});  // beyond rig 1's full scale: never built
  // A rig whose picture cannot be opened keeps its rows.
  NeedleTable kept = table;
  SmeterRigSettings other = Rig1();
  other.ellipseOffset = 50;
  BuildNeedleTable(kept, other, std::nullopt, Rig2(), PictureSize{300, 200}, 300);
  EXPECT_EQ(kept.At(1, 15), table.At(1, 15));
  // Full scale above 511: values 0-511 only, 512 and up give the empty line.
  SmeterRigSettings big = Rig2();
  big.fullScale = 600;
  NeedleTable wide;
  BuildRigNeedles(wide, 2, big, PictureSize{300, 200}, 300);
  EXPECT_EQ(wide.At(2, 511), *NeedleAt(big, {300, 200}, NeedleAngle(big, 511)));
  EXPECT_EQ(wide.At(2, 512), NeedleLine{});
  EXPECT_EQ(wide.At(2, 100000), NeedleLine{});
  // A full scale of 0 builds nothing.
  SmeterRigSettings none = Rig1();
  none.fullScale = 0;
  NeedleTable empty;
  BuildRigNeedles(empty, 1, none, PictureSize{300, 200}, 300);
  EXPECT_EQ(empty.At(1, 0), NeedleLine{});
}

TEST(SmeterGeometry, BarLevelAndTexts) {
  EXPECT_DOUBLE_EQ(BarLevel(Rig1(), 0), 0.09);
  EXPECT_DOUBLE_EQ(BarLevel(Rig1(), 30), 0.92);
  EXPECT_EQ(BarY(0.09, 200), 200 - 18);
  EXPECT_EQ(BarY(0.92, 200), 200 - 184);
  EXPECT_FALSE(BarLevelShown(BarLevel(Rig1(), 40)));
  EXPECT_EQ(SmeterValueText(7), "  7");
  EXPECT_EQ(SmeterValueText(1234), "1234");
  EXPECT_EQ(SmeterPowerText(100), "100W");
  EXPECT_EQ(SmeterPowerText(0), "");
  EXPECT_EQ(SmeterPowerText(-5), "");
}

TEST(SmeterPaint, AnalogPlanFromTableOrTestAngle) {
  NeedleTable table;
  BuildNeedleTable(table, Rig1(), PictureSize{300, 200}, Rig2(), PictureSize{300, 200}, 300);
  AnalogMeterState state;
  SetAnalogValue(state, Rig1(), 15);
  state.powerText = "50W";
  AnalogPaintPlan plan = PlanAnalogPaint(state, 1, Rig1(), Rig1(), table, PictureSize{300, 200}, 300);
  ASSERT_TRUE(plan.picture);
  ASSERT_EQ(plan.needles.size(), 1u);
  EXPECT_EQ(plan.needles[0], (NeedleLine{150, 42, 150, 196}));
  EXPECT_FALSE(plan.ellipse);
  EXPECT_TRUE(plan.power.shown);
  EXPECT_EQ(plan.value.x, 270);
  EXPECT_EQ(plan.value.y, 180);
  // No picture: nothing at all.
  EXPECT_FALSE(PlanAnalogPaint(state, 1, Rig1(), Rig1(), table, std::nullopt, 300).picture);
  // Beyond full scale in the table's reach but out of the swing: no needle, the value still shown.
  SetAnalogValue(state, Rig1(), 40);
  plan = PlanAnalogPaint(state, 1, Rig1(), Rig1(), table, PictureSize{300, 200}, 300);
  EXPECT_TRUE(plan.needles.empty());
  EXPECT_FALSE(plan.power.shown);
  EXPECT_TRUE(plan.value.shown);
  // The test mode computes the needle from the angle and draws the ellipse.
  state.test = true;
  SetAnalogValue(state, Rig1(), 30);
  plan = PlanAnalogPaint(state, 1, Rig1(), Rig1(), table, PictureSize{300, 200}, 300);
  ASSERT_EQ(plan.needles.size(), 1u);
  EXPECT_EQ(plan.needles[0], *NeedleAt(Rig1(), {300, 200}, 33));
  EXPECT_TRUE(plan.ellipse);
  EXPECT_EQ(plan.ellipseBox.top, 42);
}

TEST(SmeterPaint, MultiNeedleTestSkipsZeroNeedlesButNotZeroBars) {
  NeedleTable table;
  BuildNeedleTable(table, Rig1(), PictureSize{300, 200}, Rig2(), PictureSize{300, 200}, 300);
  SmeterMultiValues values{};
  values[0] = 10;
  values[1] = 20;
  values[2] = 600;  // beyond the table
  AnalogMeterState analog;
  analog.multi = true;
  analog.multiValues = values;
  SetAnalogValue(analog, Rig1(), 0);
  const AnalogPaintPlan a = PlanAnalogPaint(analog, 1, Rig1(), Rig1(), table, PictureSize{300, 200}, 300);
  ASSERT_EQ(a.needles.size(), 3u);  // the needle at 0, then 10 and 20
  EXPECT_EQ(a.needles[1], table.At(1, 10));
  EXPECT_EQ(a.needles[2], table.At(1, 20));

  BarMeterState bar;
  bar.multi = true;
  bar.multiValues = values;
  SetBarValue(bar, Rig1(), 0);
  const BarPaintPlan b = PlanBarPaint(bar, Rig1(), PictureSize{100, 200}, 100, 500, true);
  EXPECT_EQ(b.height, 200);
  // The bar at 0, then one per test value inside the picture: 13 zeros at 9 %, 10 and 20.
  ASSERT_EQ(b.bars.size(), 1u + 15u);
  EXPECT_EQ(b.bars[0], BarY(0.09, 200));
  EXPECT_EQ(std::count(b.bars.begin(), b.bars.end(), BarY(0.09, 200)), 14);
}

TEST(SmeterPaint, BarPlanHeightFollowsTheProportionSwitch) {
  BarMeterState bar;
  SetBarValue(bar, Rig1(), 30);
  BarPaintPlan plan = PlanBarPaint(bar, Rig1(), PictureSize{80, 500}, 40, 300, true);
  EXPECT_EQ(plan.height, 250);
  EXPECT_EQ(plan.bars, std::vector<int>{250 - 230});
  plan = PlanBarPaint(bar, Rig1(), PictureSize{80, 500}, 40, 300, false);
  EXPECT_EQ(plan.height, 300);
  EXPECT_FALSE(PlanBarPaint(bar, Rig1(), std::nullopt, 40, 300, true).picture);
  SetBarValue(bar, Rig1(), 33);  // above the top: no bar
  EXPECT_TRUE(PlanBarPaint(bar, Rig1(), PictureSize{80, 500}, 40, 300, true).bars.empty());
}

}  // namespace
}  // namespace qbx
