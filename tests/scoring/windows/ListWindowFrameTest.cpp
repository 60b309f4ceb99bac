/*
 * Checks the frame shared by the list windows: scroll arithmetic, column spacing settings and the
 * fonts and colours read from the settings. The scroll tests feed resize, scroll and wheel events
 * to one ListScrollState, whose first line carries over from step to step, so each expected value
 * depends on the calls before it. The settings tests start from an ini file in a fresh temporary
 * folder, so the first reads show the defaults.
 */
#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/IniStore.h"
#include "scoring/windows/ColumnSpacing.h"
#include "scoring/windows/ListWindowFrame.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// L = 20 lines of 10 pixels in a client of 100: P = 100 × 21 / 200 = 10.
ListScrollState Scrollable() {
  ListScrollState s;
  const ScrollBarState bar = s.OnResize(200, 100, 10);
  // 22 is lineCount + 1 and 11 is linesPerPage + 1. The highest first line is then 22 - 11 + 1 =
  // 12, where the line-down test stops.
  EXPECT_EQ(bar, (ScrollBarState{1, 22, 11, 1}));
  EXPECT_EQ(s.lineCount, 21);
  EXPECT_EQ(s.linesPerPage, 10);
  return s;
}

TEST(ListScrollState, LineAndPageSteps) {
  ListScrollState s = Scrollable();
  // Line down stops at L + 1 - P.
  for (int i = 0; i < 30; ++i) s.OnVScroll(ScrollCode::kLineDown);
  EXPECT_EQ(s.firstLine, 12);
  // Page up moves P - 3 lines, never above line 1.
  EXPECT_EQ(s.OnVScroll(ScrollCode::kPageUp), 5);
  EXPECT_EQ(s.OnVScroll(ScrollCode::kPageUp), 1);
  EXPECT_EQ(s.OnVScroll(ScrollCode::kPageDown), 8);
  EXPECT_EQ(s.OnVScroll(ScrollCode::kPageDown), 12);
  EXPECT_EQ(s.OnVScroll(ScrollCode::kLineUp), 11);
  // The thumb: released at most at L + 1 - P, dragged anywhere.
  EXPECT_EQ(s.OnVScroll(ScrollCode::kThumbPosition, 30), 12);
  EXPECT_EQ(s.OnVScroll(ScrollCode::kThumbTrack, 3), 3);
  // An unrelated scroll code ignores the position passed with it, so the 9 has no effect.
  EXPECT_EQ(s.OnVScroll(ScrollCode::kOther, 9), 3);
  // One line per wheel message, whatever the delta.
  EXPECT_EQ(s.OnWheel(-360), 4);
  EXPECT_EQ(s.OnWheel(120), 3);
  EXPECT_EQ(s.OnWheel(0), 3);
}

TEST(ListScrollState, ShortPagesNeverTurnPageUpIntoADownMove) {
  ListScrollState s;
  s.OnResize(200, 15, 10);  // P = 15 × 21 / 200 = 1
  s.OnVScroll(ScrollCode::kThumbTrack, 5);
  EXPECT_EQ(s.OnVScroll(ScrollCode::kPageUp), 5);
  EXPECT_EQ(s.OnVScroll(ScrollCode::kPageDown), 5);
}

TEST(ListScrollState, ResizeWhileScrolledReturnsToTheTop) {
  ListScrollState s = Scrollable();
  s.OnVScroll(ScrollCode::kLineDown);
  EXPECT_EQ(s.OnResize(200, 100, 10), (ScrollBarState{1, 1, 1, 1}));
  EXPECT_EQ(s.firstLine, 1);
  EXPECT_EQ(s.OnVScroll(ScrollCode::kLineDown), 1);
  // A list that fits has no range either; before the font is known h counts as 10.
  EXPECT_EQ(s.OnResize(50, 100, 0), (ScrollBarState{1, 1, 1, 1}));
  EXPECT_EQ(s.OnResize(300, 100, 0), (ScrollBarState{1, 32, 11, 1}));
}

TEST(ColumnSpacing, RowsByContestAndTheirKeys) {
  TempFolder folder;
  IniStore ini(JoinPath(folder.path(), "quelbrix.ini"));
  struct Case {
    int contest;
    const char* key;
    int shown, min, max;
  };
  for (const Case& c : {Case{14, "usertestxpitch", 8, 3, 30}, Case{16, "usertestpointxpitch", 11, 3, 30},
                        Case{22, "usertestxpitchoffset", 0, -5, 5}}) {
    const ColumnSpacingRow& row = ColumnSpacingRowOf(c.contest);
    EXPECT_STREQ(row.key, c.key);
    EXPECT_EQ(ReadColumnSpacing(ini, c.contest), c.shown);
    EXPECT_EQ(row.min, c.min);
    EXPECT_EQ(row.max, c.max);
  }
  // Contest 67 shares its key with contest 22, so the value written here is read back through the
  // common offset setting.
  WriteColumnSpacing(ini, 67, -3);
  EXPECT_EQ(ini.GetInt("Settings", "usertestxpitchoffset", 0), -3);
  EXPECT_EQ(ReadUserTestPitchOffset(ini), -3);
  WriteColumnSpacing(ini, 14, 12);
  EXPECT_EQ(ReadUserTestPitch(ini), 12);
  // Contests 14 and 16 have separate keys, so writing 12 for the first leaves the second at its
  // default.
  EXPECT_EQ(ReadUserTestPointPitch(ini), 11);
}

TEST(MultiWindowLook, FromTheSettingsWithTheScreenScale) {
  TempFolder folder;
  IniStore ini(JoinPath(folder.path(), "quelbrix.ini"));
  MultiWindowLook look = ReadMultiWindowLook(ini, 1.5);
  EXPECT_EQ(look.height, 19);  // 13 × 1.5, truncated
  EXPECT_EQ(look.weight, 400);
  EXPECT_EQ(look.normal, kSystemWindowTextColour);
  EXPECT_EQ(look.worked, 0xB4B4B4u);
  EXPECT_EQ(look.info, 0xFF0000u);
  ini.WriteInt("TextColor", "MultiQSO", 255);
  ini.WriteInt("Font", "SizeMulti", 20);
  // The look is a copy taken when read, so changed settings show up only after another read.
  look = ReadMultiWindowLook(ini, 1.0);
  EXPECT_EQ(look.worked, 255u);
  EXPECT_EQ(look.height, 20);
}

}  // namespace
}  // namespace qbx
