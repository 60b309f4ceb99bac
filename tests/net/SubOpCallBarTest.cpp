/*
 * Checks the call bar's logic without a window: where its parts lie for a given client size, which
 * points drag it, how its opacity is stored and stepped, and what a click on its texts does. The
 * click functions only return a description of the action, so the caller has to apply the text,
 * caption and focus. Opacity is the one part that goes through the settings file.
 */
#include <gtest/gtest.h>

#include "net/SubOpCallBar.h"
#include "platform/IniStore.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Rectangles are given for a 480 by 44 client and scale with it, so doubling both sides doubles
// each coordinate. The font takes 19/20 of the box height in integer arithmetic: 40 - 2 = 38 gives
// 36.
TEST(SubOpCallBar, TheLayoutScalesWithTheClientSize) {
  const CallBarLayout design = LayOutCallBar(480, 44);
  EXPECT_EQ(design.call, (BarRect{2, 2, 190, 40}));
  EXPECT_EQ(design.opacity, (BarRect{211, 5, 230, 35}));
  EXPECT_EQ(design.myRst, (BarRect{250, 2, 470, 40}));
  EXPECT_EQ(design.fontHeight, 38 * 19 / 20);
  const CallBarLayout twice = LayOutCallBar(960, 88);
  EXPECT_EQ(twice.call, (BarRect{4, 4, 380, 80}));
  EXPECT_EQ(twice.opacity, (BarRect{422, 10, 460, 70}));
  EXPECT_EQ(twice.myRst, (BarRect{500, 4, 940, 80}));
  EXPECT_EQ(twice.fontHeight, 76 * 19 / 20);
}

// The strip covers y below 10. The left margin grows more slowly than the width: x = 11 is the
// last drag point at 480 and 13 at 960.
TEST(SubOpCallBar, DragPointsAreTheTopStripAndTheLeftMargin) {
  struct Case {
    int x, y, width;
    bool drag;
  } cases[] = {{100, 9, 480, true}, {100, 10, 480, false}, {11, 20, 480, true}, {12, 20, 480, false},
               {13, 20, 960, true}, {14, 20, 960, false}};
  for (const Case& c : cases) EXPECT_EQ(IsCallBarDragPoint(c.x, c.y, c.width), c.drag) << c.x << "," << c.y;
}

// Values from 120 to 255 are valid. A stored value outside them reads as 200 and is not moved to
// the nearer end, while stepping does stop at the ends and stores each result.
TEST(SubOpCallBar, OpacityStepsStopAtTheirEndsAndAStrayStoredValueReadsAsDefault) {
  TempFolder folder;
  IniStore ini(folder.File("q.ini"));
  struct Case {
    int stored, read;
  } reads[] = {{100, 200}, {119, 200}, {120, 120}, {255, 255}, {256, 200}};
  for (const Case& c : reads) {
    ini.WriteInt("SubOP", "CallRSTBtTransp", c.stored);
    EXPECT_EQ(ReadCallBarOpacity(ini), c.read) << c.stored;
  }
  int v = 200;
  for (int i = 0; i < 15; ++i) v = StepCallBarOpacity(ini, v, true);
  EXPECT_EQ(v, 255);
  EXPECT_EQ(ReadCallBarOpacity(ini), 255);
  for (int i = 0; i < 40; ++i) v = StepCallBarOpacity(ini, v, false);
  EXPECT_EQ(v, 120);
  EXPECT_EQ(ReadCallBarOpacity(ini), 120);
}

// A caption that is empty or only the report (599, or 59 on phone) sets nothing. A longer one goes
// to the box whole and the caption falls back to the report. For the call, an empty caption moves
// the focus instead.
TEST(SubOpCallBar, ClicksTakeTheTextOrOnlyMoveTheFocus) {
  struct Case {
    const char* caption;
    bool phone;
    bool setBox;
    const char* after;
  } myRst[] = {{"599", false, false, "599"},  {"59", true, false, "59"},   {"", false, false, ""},
               {"59913", false, true, "599"}, {"59913", true, true, "59"}};
  for (const Case& c : myRst) {
    const BarClick click = ClickBarMyRst(c.caption, c.phone);
    EXPECT_EQ(click.setBox, c.setBox) << c.caption;
    EXPECT_EQ(click.newCaption, c.after) << c.caption;
    EXPECT_FALSE(click.focusCallBox);
    if (c.setBox) EXPECT_EQ(click.text, c.caption);
  }
  EXPECT_TRUE(ClickBarCall("").focusCallBox);
  EXPECT_FALSE(ClickBarCall("").setBox);
  const BarClick call = ClickBarCall("JA1ABC/1234567890123");
  EXPECT_TRUE(call.setBox);
  EXPECT_EQ(call.text, "JA1ABC/12345678901") << "at most 18 characters";
  EXPECT_FALSE(call.focusCallBox);
}

}  // namespace
}  // namespace qbx
