// The entry form's layout: design rectangles, the rows laid out for a client size and fonts,
// and the direction arrow's corners.
#include <gtest/gtest.h>

#include "settings/appearance/DirectionArrow.h"
#include "settings/appearance/FormLayout.h"

namespace qbx {
namespace {

const FormRect& At(const FormPlacement& p, int id) {
  const std::size_t i = FormControlIndex(id);
  EXPECT_LT(i, kFormControlCount) << id;
  return p[i < kFormControlCount ? i : 0].rect;
}

FormPlacement Stretch(int width, int height, FormFontSizes fonts = {}, int dpi = 96) {
  return LayoutForm(FormDesignLayout(), kFormStretchMode, width, height, dpi, fonts);
}

TEST(FormLayoutTest, DesignSizeRowsAtDefaultFonts) {
  const FormPlacement p = Stretch(542, 361);
  struct Row {
    int id, top, bottom;
  };
  const Row rows[] = {
      {109, 339, 360}, {1678, 339, 360}, {298, 339, 360},                               // status row
      {832, 315, 336}, {834, 317, 334}, {782, 317, 334}, {489, 320, 336},               // remarks row
      {556, 280, 312}, {105, 280, 312}, {106, 280, 312}, {299, 285, 312}, {683, 283, 312},  // contest row
      {104, 251, 277}, {108, 251, 277}, {110, 251, 277},                               // entry row
      {486, 254, 271}, {487, 254, 277}, {488, 254, 277},                               //
      {102, 216, 248}, {347, 216, 248}, {300, 221, 248}, {316, 216, 248},               // button row
      {495, 0, 213},                                                                    // QSO list
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    EXPECT_EQ(At(p, r.id).top, r.top);
    EXPECT_EQ(At(p, r.id).bottom, r.bottom);
  }
  // Every edge is the design value, except that the picture is a square as high as the
  // status row (21) and the second status line starts one pixel right of it.
  for (const FormControlPlace& c : FormDesignLayout()) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(At(p, c.id).left, c.id == 298 ? 317 + 21 + 1 : c.rect.left);
    EXPECT_EQ(At(p, c.id).right, c.id == 1678 ? 317 + 21 : c.rect.right);
  }
}

TEST(FormLayoutTest, DoubleWidthDoublesEdgesButKeepsTheArrowSquare) {
  const FormPlacement p = Stretch(1084, 361);
  for (const FormControlPlace& c : FormDesignLayout()) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(At(p, c.id).left, c.id == 298 ? 2 * 317 + 21 + 1 : 2 * c.rect.left);
    if (c.id != 1678) EXPECT_EQ(At(p, c.id).right, 2 * c.rect.right);
  }
  const FormRect& arrow = At(p, 1678);
  EXPECT_EQ(arrow.right - arrow.left, arrow.bottom - arrow.top);
  // An odd width truncates.
  EXPECT_EQ(At(Stretch(600, 361), 104).right, static_cast<int>(156 * (600.0f / 542.0f)));
}

TEST(FormLayoutTest, DesignModeAndUnknownMode) {
  EXPECT_EQ(LayoutForm(Stretch(900, 700), kFormDesignMode, 900, 700, 144, {}), FormDesignLayout());
  const FormPlacement current = Stretch(900, 700);
  EXPECT_EQ(LayoutForm(current, 2, 300, 200, 96, {}), current);
}

TEST(FormLayoutTest, LargerDupeFontGrowsLowerRowsAndShrinksTheList) {
  FormFontSizes big;
  big.dupe = 20;  // 26 px instead of 21
  const FormPlacement p = Stretch(542, 361, big);
  EXPECT_EQ(At(p, 109).top, 334);
  EXPECT_EQ(At(p, 832).top, 305);
  EXPECT_EQ(At(p, 495).bottom, 203);
  EXPECT_EQ(At(p, 104).bottom - At(p, 104).top, 26);  // the entry row keeps its height
}

TEST(FormLayoutTest, BadDpiAndFontSizesDoNotCrash) {
  EXPECT_EQ(Stretch(542, 361, {}, 0), Stretch(542, 361, {}, 96));
  const FormFontSizes none{0, 0, 0, 0};
  const FormPlacement p = Stretch(542, 361, none);
  EXPECT_EQ(At(p, 109).top, 360);
}

TEST(DirectionArrowTest, Corners) {
  EXPECT_FALSE(DirectionArrowPolygon(-1, 22).has_value());
  EXPECT_FALSE(DirectionArrowPolygon(90, 0).has_value());
  // Height 22: R = Z = 11.
  const ArrowPolygon east = *DirectionArrowPolygon(90, 22);
  EXPECT_EQ(east[0], (ArrowPoint{22, 11}));
  EXPECT_EQ(east[2], (ArrowPoint{11 - 5, 11}));  // the notch halfway back
  const ArrowPolygon north = *DirectionArrowPolygon(0, 22);
  EXPECT_EQ(north[0], (ArrowPoint{11, 0}));
  EXPECT_EQ(north[1], (ArrowPoint{11 + 5, 11 + 9}));  // 150 degrees: sin .5, cos -.866
  EXPECT_EQ(north[3], (ArrowPoint{11 - 5, 11 + 9}));
  // An odd height: R = 10.5, Z = 10.
  EXPECT_EQ((*DirectionArrowPolygon(180, 21))[0], (ArrowPoint{10, 20}));
}

}  // namespace
}  // namespace qbx
