/*
 * Checks the model behind the JCC list window: which prefectures an area selector covers, how list
 * files become painted cells and window text, and how a received exchange is looked up in that
 * text. The painted text starts with a space and puts one after each line break, so a number can
 * be searched for with a leading space. The window search goes the same way: an exchange is cut
 * down to such a search string, handed to the registered area window, and matched to a line
 * number. Paint and height tests share one two-column geometry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Cp932.h"
#include "scoring/WorkedMultiList.h"
#include "scoring/windows/JccWindowModel.h"
#include "scoring/windows/MultiWindowSlots.h"

namespace qbx {
namespace {

ListGeometry TwoColumns(int firstLine = 1) {
  ListGeometry g;
  g.h = 10;
  g.clientWidth = 200;  // 200 / 95
  g.firstLine = firstLine;
  return g;
}

TEST(JccWindowModel, AreaTable) {
  struct Case {
    const char* selector;
    std::vector<int> prefectures;
  };
  // The lists hold 46 prefectures together. Number 1 is in none of them, and "8area" yields an
  // empty list instead of naming it.
  for (const Case& c : {Case{"1area", {10, 11, 12, 13, 14, 15, 16, 17}}, Case{"2area", {18, 19, 20, 21}},
                        Case{"3area", {22, 23, 24, 25, 26, 27}}, Case{"4area", {31, 32, 33, 34, 35}},
                        Case{"5area", {36, 37, 38, 39}}, Case{"6area", {40, 41, 42, 43, 44, 45, 46, 47}},
                        Case{"7area", {2, 3, 4, 5, 6, 7}}, Case{"9area", {28, 29, 30}}, Case{"0area", {8, 9}},
                        Case{"8area", {}}}) {
    EXPECT_EQ(JccAreaPrefectures(c.selector), c.prefectures) << c.selector;
  }
  // The empty selector gives 47 entries, one more than the area lists together.
  EXPECT_EQ(JccAreaPrefectures("").size(), 47u);
  EXPECT_FALSE(IsJccAreaSelector(J("東京")));
  EXPECT_EQ(JccFileName(5), "05jccg.md");
}

TEST(JccWindowModel, FilesContinueTheGridAndFillTheWindowText) {
  WorkedMultiList worked;
  worked.AddWorkedMulti("0901");
  MultiWindowView view;
  view.band = 2;
  view.worked = &worked;
  const std::vector<std::optional<std::string>> files = {Utf8ToCp932("0801 新潟市\n0802 長岡市\n0803 三条市\n"),
                                                         Utf8ToCp932("0901 長野市\n")};
  // Four entries in two columns fill two rows. The second file does not start a new row: 0901
  // takes the free right-hand place at x 105, y 10, beside 0803.
  const JccPaint p = PaintJccWindow(view, TwoColumns(), "0area", files);
  ASSERT_EQ(p.model.cells.size(), 4u);
  EXPECT_EQ(p.model.cells[2].y, 10);
  EXPECT_EQ(p.model.cells[3], (PaintCell{Utf8ToCp932("0901   長野市        "), 105, 10, CellColour::kWorked}));
  EXPECT_EQ(p.windowText, " " + Utf8ToCp932("0801   新潟市        0802   長岡市        \r\n 0803   三条市        "
                                             "0901   長野市        \r\n "));
  EXPECT_EQ(p.model.caption, "0area 7MHz");
  EXPECT_EQ(PaintJccWindow(view, TwoColumns(), "", {}).model.caption, " 7MHz");

  // A missing file leaves the others; a prefecture window keeps no window text.
  const JccPaint gap = PaintJccWindow(view, TwoColumns(), "7area", {std::nullopt, files[1]});
  // The missing first file adds no cell, so only the single entry of the second is left.
  EXPECT_EQ(gap.model.cells.size(), 1u);
  EXPECT_EQ(PaintJccWindow(view, TwoColumns(), J("新潟"), {files[0]}).windowText, " ");

  EXPECT_EQ(JccContentHeight(TwoColumns(), files), (1 - 1 + 2 + 1) * 10);
  // One missing file is enough for the fixed height of 300, although the other file has three
  // entries.
  EXPECT_EQ(JccContentHeight(TwoColumns(), {files[0], std::nullopt}), 300);
}

TEST(JccWindowModel, SearchScrollsToTheLineOfTheNumber) {
  const std::string text = " 1001   a             1002   b             \r\n 1003   c             1004   d             \r\n"
                           " 1005   e             ";
  EXPECT_EQ(FindMultiLineInJccText(text, " 1001"), 1);
  EXPECT_EQ(FindMultiLineInJccText(text, " 1004"), 2);
  // Absent, or only in the unterminated last row: the last complete row at the top.
  EXPECT_EQ(FindMultiLineInJccText(text, " 9999"), 2);
  EXPECT_EQ(FindMultiLineInJccText(text, " 1005"), 2);
  EXPECT_EQ(FindMultiLineInJccText(" ", " 1"), 1);
  // The number of a contest-4 exchange: report and power letter dropped.
  EXPECT_EQ(JccSearchText("5991001M", kModeCW), " 1001");
  EXPECT_EQ(JccSearchText("591001H", kModeSSB), " 1001");
}

// A window that records what it was asked to find.
class RecordingWindow : public IMultiListWindow {
 public:
  bool IsWindowVisible() const override { return true; }
  void DestroyWindow() override {}
  void Invalidate() override {}
  void FindMultiInJccWindow(const std::string& text) override { found.push_back(text); }
  std::vector<std::string> found;
};

TEST(JccWindowModel, ShowExchangeGoesToTheAreaWindowOnly) {
  MultiWindowSlots slots;
  RecordingWindow area;
  ShowExchangeInJccWindow(slots, "5991001M", kModeCW);  // no window: nothing
  slots.AddToOpenWindowList(&area);
  ShowExchangeInJccWindow(slots, "5991001M", kModeCW);
  // Being in the open-window list is not enough; the search goes only to the window set with
  // SetJccAreaWindow.
  EXPECT_TRUE(area.found.empty());
  slots.SetJccAreaWindow(&area);
  ShowExchangeInJccWindow(slots, "5991001M", kModeCW);
  EXPECT_EQ(area.found, (std::vector<std::string>{" 1001"}));
}

}  // namespace
}  // namespace qbx
