/*
 * Paints the state and province window into a model and checks where names, headings and the
 * footer land. Each view carries the contest, the band and the worked flags, and the geometry
 * gives four columns, so positions can be worked out by hand. A switch that is passed to the paint
 * and kept in the ini file decides how call areas break into rows. The paint returns the text for
 * copying along with the model.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/IniStore.h"
#include "scoring/WorkedMultiFlags.h"
#include "scoring/windows/ArrlWindowModel.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

constexpr int h = 10;  // columns 30 pixels apart

MultiWindowView View(int contest, const WorkedMultiFlags& flags) {
  MultiWindowView v;
  v.contest = contest;
  v.band = 2;
  v.flags = &flags;
  return v;
}

// Four columns fit exactly: left margin 5 plus 4 × 30 is 125.
ListGeometry FourColumns() {
  ListGeometry g;
  g.h = h;
  g.clientWidth = 125;
  return g;
}

// Gives the first cell with exactly this text, padding included, or null. The pointer leads into
// the model, so the model must outlive it.
const PaintCell* Find(const PaintModel& m, const std::string& text) {
  for (const PaintCell& c : m.cells)
    if (c.text == text) return &c;
  return nullptr;
}

// Column and row of a cell.
std::pair<int, int> At(const PaintModel& m, const std::string& text) {
  const PaintCell* c = Find(m, text);
  if (!c) return {-1, -1};
  // Undoes the layout: x is 5 + 30 × column and y is h × row, so x 65 is column 2. A missing text
  // gives -1, -1, which no real cell has.
  return {(c->x - 5) / 30, c->y / h};
}

TEST(ArrlWindowModel, CallAreasWithTheCanadaBreak) {
  WorkedMultiFlags flags;
  // Storing 0 marks a name as worked; flags left at their defaults count as not worked.
  flags.nameWorked[2] = 0;  // MA
  const PaintModel m = PaintArrlWindow(View(9, flags), FourColumns(), {}, true).model;
  EXPECT_EQ(At(m, "W1"), std::make_pair(0, 0));
  EXPECT_EQ(At(m, "  CT       "), std::make_pair(1, 0));
  EXPECT_EQ(Find(m, "  MA       ")->colour, CellColour::kWorked);
  // The name after the wrap stands in column 1.
  EXPECT_EQ(At(m, "  NH       "), std::make_pair(1, 1));
  // VT filled the row exactly: W2 takes the wrap's row; W3 starts a row of its own.
  EXPECT_EQ(At(m, "W2"), std::make_pair(0, 2));
  EXPECT_EQ(At(m, "W3"), std::make_pair(0, 3));
  EXPECT_EQ(Find(m, "W2")->colour, CellColour::kInfo);
  // Every Canadian area begins its own row.
  EXPECT_EQ(At(m, "VE2").first, 0);
  EXPECT_EQ(m.cells.back().text, "Worked 1 states/province ");
  EXPECT_EQ(m.caption, "ARRL State/Province 7MHz");
}

TEST(ArrlWindowModel, CallAreasWithoutTheCanadaBreak) {
  WorkedMultiFlags flags;
  const PaintModel m = PaintArrlWindow(View(9, flags), FourColumns(), {}, false).model;
  EXPECT_EQ(At(m, "  NH       "), std::make_pair(0, 1));  // continuation rows from column 0
  EXPECT_EQ(At(m, "VE1").first, 0);
  const auto ns = At(m, "  NS       ");
  const auto ve2 = At(m, "VE2");
  EXPECT_EQ(Find(m, "VE2")->colour, CellColour::kInfo);
  // Without the break VE2 directly follows NS: in the next column, or at the start of the next row
  // when NS took the last of the four columns.
  if (ns.first == 3) EXPECT_EQ(ve2, std::make_pair(0, ns.second + 1));
  else EXPECT_EQ(ve2, std::make_pair(ns.first + 1, ns.second));
}

TEST(ArrlWindowModel, TenMetreSetHeadingsAndRegions) {
  WorkedMultiFlags flags;
  flags.nameWorked[127] = 0;  // R1
  // The headings must stand at the left margin with the switch on and off alike.
  for (bool canada : {true, false}) {
    const PaintModel m = PaintArrlWindow(View(18, flags), FourColumns(), {}, canada).model;
    for (const char* heading : {"***", "KH6", "KL7", "XE1", "XE2", "XE3"}) {
      ASSERT_NE(Find(m, heading), nullptr) << heading;
      EXPECT_EQ(Find(m, heading)->colour, CellColour::kInfo) << heading;
      EXPECT_EQ(Find(m, heading)->x, 5) << heading;
    }
    EXPECT_EQ(Find(m, "  R1       ")->colour, CellColour::kWorked);
    EXPECT_NE(Find(m, "  R3       "), nullptr);
    EXPECT_EQ(m.cells.back().text, "Worked 1 states/province ");
    EXPECT_EQ(m.caption, "ARRL 10m State/Province 7MHz");
  }
}

TEST(ArrlWindowModel, PlainGridsFootersAndTitles) {
  WorkedMultiFlags flags;
  ArrlPaint p = PaintArrlWindow(View(43, flags), FourColumns(), {}, true);
  ASSERT_EQ(p.model.cells.size(), 1u);
  // An empty list still keeps one row free above the footer: 10 + 10 / 3 = 13 in whole numbers.
  EXPECT_EQ(p.model.cells[0], (PaintCell{"Worked 0 oblast ", 5, h + h / 3, CellColour::kInfo}));
  EXPECT_EQ(p.model.caption, "Russian DX Oblast 7MHz");

  flags.nameWorked[1] = 0;
  p = PaintArrlWindow(View(147, flags), FourColumns(), {"AB", "CD", "EF", "GH", "IJ"}, true);
  // Four names make a row and each row ends with a line break; an empty line parts them from the
  // footer, which has no line break of its own.
  EXPECT_EQ(p.copyText, "  AB         CD         EF         GH       \r\n  IJ       \r\n\r\nWorked 1 UK area ");
  EXPECT_EQ(p.model.cells[4].y, h);
  // Five names fill two rows, so the footer stands at 20 + 3 = 23.
  EXPECT_EQ(p.model.cells.back().y, 2 * h + h / 3);

  EXPECT_EQ(PaintArrlWindow(View(96, flags), FourColumns(), {}, true).model.caption, "7MHz");
  // Contest 78 gives 64 cells although the list passed in is empty, so its names do not come from
  // that argument.
  EXPECT_EQ(PaintArrlWindow(View(78, flags), FourColumns(), {}, true).model.cells.size(), 64u);
  EXPECT_TRUE(ArrlHasCallAreas(133));
  for (int contest : {43, 78, 146, 147}) EXPECT_FALSE(ArrlHasCallAreas(contest));
}

TEST(ArrlWindowModel, CanadaSwitchIsStored) {
  TempFolder folder;
  IniStore ini(JoinPath(folder.path(), "quelbrix.ini"));
  // A missing key reads as on, so the first toggle switches off. Each toggle stores the new state
  // and returns it.
  EXPECT_TRUE(ReadCanadaLineBreak(ini));
  EXPECT_FALSE(ToggleCanadaLineBreak(ini));
  EXPECT_EQ(ini.GetInt("CurrentData", "ARRTret", -1), 0);
  EXPECT_TRUE(ToggleCanadaLineBreak(ini));
  EXPECT_EQ(ini.GetInt("CurrentData", "ARRTret", -1), 1);
}

}  // namespace
}  // namespace qbx
