/*
 * Checks how the prefecture list window turns a names text and the worked flags into placed cells,
 * a caption and a copy text. A small word generator and a view builder feed PaintPrefWindow, and
 * the tests compare single cells, their pixel positions and the text rows. The geometry sets how
 * many columns fit, and the contest and a switch set how many entries are shown.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Cp932.h"
#include "scoring/WorkedMultiFlags.h"
#include "scoring/windows/PrefWindowModel.h"

namespace qbx {
namespace {

// A line end follows every fifth name and a space the others, so the reader has to accept both as
// separators.
std::string PrefWords() {
  std::string text;
  for (int i = 0; i < kMultiNumberCount; ++i) text += "N" + std::to_string(i) + (i % 5 == 4 ? "\r\n" : " ");
  return text;
}

// The view keeps only a pointer, so the flags must outlive it.
MultiWindowView View(int contest, const WorkedMultiFlags& flags) {
  MultiWindowView v;
  v.contest = contest;
  v.band = 2;
  v.flags = &flags;
  return v;
}

TEST(PrefWindowModel, TwoColumnsOf98Pixels) {
  WorkedMultiFlags flags;
  // A value of 0 marks the number as worked, which is why cell 13 alone is expected in the worked
  // colour below.
  flags.numberWorked[13] = 0;
  ListGeometry g;
  g.h = 13;
  g.clientWidth = 200;
  EXPECT_EQ(PrefColumnStep(13), 98);
  EXPECT_EQ(PrefColumnDivider(13), 96);
  const PrefPaint p = PaintPrefWindow(View(3, flags), g, PrefWords(), false);
  ASSERT_EQ(p.model.cells.size(), 63u);
  EXPECT_EQ(p.model.cells[0], (PaintCell{" 101 N0       ", 0, 0, CellColour::kNormal}));
  EXPECT_EQ(p.model.cells[1].x, 98);
  EXPECT_EQ(p.model.cells[14], (PaintCell{"  02 N14      ", 0, 7 * 13, CellColour::kNormal}));
  EXPECT_EQ(p.model.cells[13].colour, CellColour::kWorked);
  // With two columns, entry 62 falls on row index 62 / 2 = 31.
  EXPECT_EQ(p.model.cells[62].y, 31 * 13);  // row 32 holds entry 62 alone
  EXPECT_EQ(p.model.caption, J("県マルチ 7MHz"));
  EXPECT_EQ(PrefContentHeight(g), 32 * 13);
  // Two cells of 14 characters and a line end make 30; the last row has one cell and so 16.
  EXPECT_EQ(p.copyText.substr(0, 30), " 101 N0        102 N1       \r\n");
  EXPECT_EQ(p.copyText.substr(p.copyText.size() - 16), "  50 N62      \r\n");
}

TEST(PrefWindowModel, OldNumbersAndShortOrMissingLists) {
  WorkedMultiFlags flags;
  ListGeometry g;
  g.h = 10;
  g.clientWidth = 1000;
  // Contest 1 shows 61 entries unless the last argument is true; contest 3 shows 63 even when it
  // is false.
  EXPECT_EQ(PaintPrefWindow(View(1, flags), g, PrefWords(), false).model.cells.size(), 61u);
  EXPECT_EQ(PaintPrefWindow(View(1, flags), g, PrefWords(), true).model.cells.size(), 63u);
  EXPECT_EQ(PaintPrefWindow(View(3, flags), g, PrefWords(), false).model.cells.size(), 63u);
  // Fewer than 63 names: the rest have empty names.
  const PrefPaint shortList = PaintPrefWindow(View(3, flags), g, std::string("A B"), false);
  EXPECT_EQ(shortList.model.cells[2].text, " 103          ");
  // Missing: titled, empty.
  const PrefPaint missing = PaintPrefWindow(View(3, flags), g, std::nullopt, false);
  EXPECT_TRUE(missing.model.cells.empty());
  EXPECT_EQ(missing.model.caption, J("県マルチ 7MHz"));
}

}  // namespace
}  // namespace qbx
