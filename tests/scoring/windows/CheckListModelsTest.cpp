// The paint models of the zone, JA3 VHF, Tokyo, JA0 VHF, points and worked-countries windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Cp932.h"
#include "scoring/WorkedMultiFlags.h"
#include "scoring/WorkedMultiList.h"
#include "scoring/windows/DxccWindowModel.h"
#include "scoring/windows/PairListWindowModels.h"
#include "scoring/windows/UserTestPointWindowModel.h"
#include "scoring/windows/ZoneWindowModels.h"

namespace qbx {
namespace {

// Owns the list and flags that a view merely points to, so it must outlive every view made from
// it.
struct Worked {
  WorkedMultiList list;
  WorkedMultiFlags flags;
  // Keys are added to the same list at each call and stay there for later views; a case that needs
  // an empty list takes a new Worked.
  MultiWindowView View(int contest, std::vector<std::string> keys = {}) {
    for (const std::string& k : keys) list.AddWorkedMulti(k);
    MultiWindowView v;
    v.contest = contest;
    v.band = 2;
    v.worked = &list;
    v.flags = &flags;
    return v;
  }
};

ListGeometry Geo(int h, int width, int firstLine = 1) {
  ListGeometry g;
  g.h = h;
  g.clientWidth = width;
  g.clientHeight = 100;
  g.firstLine = firstLine;
  return g;
}

// The cells hold CP932, so they are turned into UTF-8 to compare with the literals in this file.
std::vector<std::string> Texts(const PaintModel& m) {
  std::vector<std::string> out;
  for (const PaintCell& c : m.cells) out.push_back(Cp932ToUtf8(c.text));
  return out;
}

// ---- zone window ----

TEST(ZoneWindowModel, TenColumnsFourRowsAndTheCount) {
  Worked w;
  // The flags count from 0 and 0 means worked, so 24 and 26 stand for zones 25 and 27.
  w.flags.zoneWorked[24] = 0;
  w.flags.zoneWorked[26] = 0;
  const PaintModel m = PaintZoneWindow(w.View(7), Geo(10, 265));  // W = 26: 10 columns
  // 40 zones and the footer.
  ASSERT_EQ(m.cells.size(), 41u);
  EXPECT_EQ(m.cells[0].text, "  1");
  EXPECT_EQ(m.cells[1].x, 31);
  EXPECT_EQ(m.cells[39].y, 30);  // zone 40 on the fourth row
  EXPECT_EQ(m.cells[24].colour, CellColour::kWorked);
  EXPECT_EQ(m.cells[26].colour, CellColour::kWorked);
  EXPECT_EQ(m.cells[25].colour, CellColour::kNormal);
  // Four full rows put the footer at 4 × 10 = 40. The word is plural from 2 on; 0 and 1 both give
  // "zone", as the checks below show.
  EXPECT_EQ(m.cells[40], (PaintCell{"Worked 2 zones", 5, 40, CellColour::kInfo}));
  EXPECT_EQ(m.caption, J("Zoneマルチ 7MHz"));

  Worked none;
  EXPECT_EQ(PaintZoneWindow(none.View(7), Geo(10, 265)).cells.back().text, "Worked 0 zone");
  none.flags.zoneWorked[0] = 0;
  EXPECT_EQ(PaintZoneWindow(none.View(7), Geo(10, 265)).cells.back().text, "Worked 1 zone");
}

TEST(ZoneWindowModel, Ja3vhfSets) {
  Worked w;
  w.flags.zoneWorked[10] = 0;  // JD1
  w.flags.zoneWorked[13] = 0;  // EU
  PaintModel m = PaintJa3vhfWindow(w.View(122), Geo(13, 200));  // 33 apart, counted by 31: 6 columns
  // 17 entries and the footer. With 6 columns, entry 10 falls in column 4 of row 1 and entry 13 in
  // column 1 of row 2; three rows are used, so the footer stands at 3 × 13 = 39.
  ASSERT_EQ(m.cells.size(), 18u);
  EXPECT_EQ(m.cells[0].text, "   0");
  EXPECT_EQ(m.cells[1].x, 38);
  EXPECT_EQ(m.cells[6].y, 13);
  EXPECT_EQ(m.cells[10], (PaintCell{" JD1", 5 + 4 * 33, 13, CellColour::kWorked}));
  EXPECT_EQ(m.cells[13], (PaintCell{"  EU", 5 + 1 * 33, 26, CellColour::kWorked}));
  EXPECT_EQ(m.cells[17], (PaintCell{"Worked 2 multi", 5, 39, CellColour::kInfo}));
  EXPECT_EQ(m.caption, "Multi 7MHz");

  Worked letters;
  // This contest takes the letters A to Z instead, and its footer and title say "2nd multi".
  m = PaintJa3vhfWindow(letters.View(21), Geo(13, 200));
  EXPECT_EQ(m.cells[0].text, "  A");
  EXPECT_EQ(m.cells[25].text, "  Z");
  EXPECT_EQ(m.cells.back().text, "Worked 0 2nd multi");
  EXPECT_EQ(m.caption, "2nd multi 7MHz");
  // No entries: the footer alone on row 0.
  m = PaintJa3vhfWindow(letters.View(5), Geo(13, 200));
  ASSERT_EQ(m.cells.size(), 1u);
  EXPECT_EQ(m.cells[0].y, 0);
}

// ---- Tokyo and JA0 VHF ----

TEST(PairListModels, TokyoCellsAndTitle) {
  Worked w;
  const std::string list = Utf8ToCp932("10 千代田区\r\n11 中央区\r\n1A 大島\r\n");
  // 8h = 80 apart, counted by 75: 150 pixels hold two columns.
  const PaintModel m = PaintTokyoWindow(w.View(13, {"1A"}), Geo(10, 150), list);
  // The code is padded to 4 bytes and the name to 10 in CP932, where each of these characters
  // takes 2, so every cell is equally wide.
  ASSERT_EQ(Texts(m), (std::vector<std::string>{"10  千代田区  ", "11  中央区    ", "1A  大島      "}));
  EXPECT_EQ(m.cells[1].x, 85);
  EXPECT_EQ(m.cells[2].y, 10);
  EXPECT_EQ(m.cells[2].colour, CellColour::kWorked);
  EXPECT_EQ(m.caption, J("東京CW/UHF 7MHz"));
  // Three entries in two columns need two rows, 2 × 10 = 20. When there is no list the height is
  // 300 instead.
  EXPECT_EQ(TokyoContentHeight(Geo(10, 150), list), 20);
  EXPECT_EQ(TokyoContentHeight(Geo(10, 150), std::nullopt), 300);
  // Missing file: no cells, the title stays.
  EXPECT_TRUE(PaintTokyoWindow(w.View(13), Geo(10, 150), std::nullopt).cells.empty());
  EXPECT_EQ(PaintTokyoWindow(w.View(13), Geo(10, 150), std::nullopt).caption, J("東京CW/UHF 7MHz"));
}

TEST(PairListModels, Ja0vhfShowsOnlyIn216And217) {
  Worked w;
  // One line can hold two pairs of code and name. Contest 216 shows both of them, 217 just the
  // pair with 1001.
  const std::string list = Utf8ToCp932("100 新潟 1001 長岡\n");
  EXPECT_EQ(Texts(PaintJa0vhfWindow(w.View(216), Geo(10, 100), list)).size(), 2u);
  const PaintModel m217 = PaintJa0vhfWindow(w.View(217), Geo(10, 100), list);
  EXPECT_EQ(Texts(m217), (std::vector<std::string>{"1001長岡      "}));
  for (int contest : {15, 99, 152}) {
    const PaintModel m = PaintJa0vhfWindow(w.View(contest), Geo(10, 100), list);
    EXPECT_TRUE(m.cells.empty()) << contest;
    EXPECT_EQ(m.caption, "JA0 VHF 7MHz");
  }
  // One column of 75: two shown entries fill two rows: (1 - 1 + 2 + 1) × 10.
  EXPECT_EQ(Ja0vhfContentHeight(w.View(216), Geo(10, 100), list), 30);
}

// ---- check list with points ----

struct PointCase {
  // Used as the test's name suffix, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  int contest;
  const char* list;
  // Keys put in the worked list before painting.
  std::vector<std::string> worked;
  // One text and one colour for each cell, in paint order; both lists must have the same length.
  std::vector<std::string> texts;
  std::vector<CellColour> colours;
};

class PointListModel : public ::testing::TestWithParam<PointCase> {};

TEST_P(PointListModel, Cells) {
  const PointCase& k = GetParam();
  Worked w;
  // Wide enough that columns play no part; these cases compare texts and colours, not positions.
  ListGeometry g = Geo(10, 1000);
  g.pitch = 11;
  const PaintModel m = PaintUserTestPointList(w.View(k.contest, k.worked), g, Utf8ToCp932(k.list));
  EXPECT_EQ(Texts(m), k.texts);
  std::vector<CellColour> colours;
  for (const PaintCell& c : m.cells) colours.push_back(c.colour);
  EXPECT_EQ(colours, k.colours);
}

constexpr CellColour N = CellColour::kNormal;
constexpr CellColour W = CellColour::kWorked;
constexpr CellColour I = CellColour::kInfo;

// An ordinary cell has the code in 7 bytes, the name in 10 and then the points in 2, 19 bytes in
// all; contest 116 leaves the points off. The first character of a line can change its kind: "$",
// "&" and "*" give information cells, "|" gives a heading without its number, and "%" gives no
// cell. In the pattern case the worked call JA1ABC marks JA1* but not JA2*.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointListModel,
    ::testing::Values(
        PointCase{"InformationCells", 76, "$ JA1ZZZ 5\n& AB 7\n* x 3\n",
                  {},
                  {"JA1ZZZ            5", "AB:7点 ", "その他マルチ      3"},
                  {I, I, I}},
        PointCase{"PointsShownIn108", 108, "0101 札幌 2\n", {"0101"}, {"0101   札幌       2"}, {W}},
        PointCase{"NoPointsIn116", 116, "0101 札幌 2\n", {}, {"0101   札幌      "}, {N}},
        // Contest 16 tests its codes as patterns.
        PointCase{"PatternIn16", 16, "JA1* 関東 3\nJA2* 東海 3\n", {"JA1ABC"},
                  {"JA1*   関東       3", "JA2*   東海       3"}, {W, N}},
        // The paint goes on after a "%" line.
        PointCase{"PercentLineSkipped", 76, "01 a 1\n% end 0\n02 b 2\n", {},
                  {"01     a          1", "02     b          2"}, {N, N}},
        PointCase{"Heading", 76, "01 a 1\n| 石狩 0\n02 b 2\n", {}, {"01     a          1", "石狩", "02     b          2"},
                  {N, I, N}}),
    [](const ::testing::TestParamInfo<PointCase>& info) { return std::string(info.param.name); });

TEST(PointListModelGeometry, CountStopsAtThePercentLineAndTitles) {
  Worked w;
  ListGeometry g = Geo(10, 60);  // W = 110 for 76: one column
  const std::string list = Utf8ToCp932("01 a 1\n02 b 2\n% end 0\n03 c 3\n04 d 4\n");
  // Two entries stand before the "%" line, and 30 matches two rows plus one more. The paint gives
  // 4 cells from the same list, as it leaves out just the "%" line.
  EXPECT_EQ(UserTestPointContentHeight(w.View(76), g, list), 30);
  EXPECT_EQ(PaintUserTestPointList(w.View(76), g, list).cells.size(), 4u);
  EXPECT_EQ(PaintUserTestPointList(w.View(76), g, std::nullopt).caption, J("石狩後志コンテスト(管外局) 7MHz"));
  // The title of contest 16 names the list file, so the view needs a path; the fixed title above
  // does not.
  MultiWindowView user = w.View(16);
  user.listPath = "/op/pts.md";
  EXPECT_EQ(PaintUserTestPointList(user, g, std::nullopt).caption, J("User定義Contest(点数付) /op/pts.md 7MHz"));
  // Contest 16 takes the spacing alone, 11 × 10 = 110, and the offset 3 has no effect. Contest 76
  // adds the offset: (11 - 2) × 10 = 90.
  EXPECT_EQ(UserTestPointColumnWidth(16, 10, 11, 3), 110);
  EXPECT_EQ(UserTestPointColumnWidth(76, 10, 11, -2), 90);
}

// ---- worked countries ----

TEST(DxccWindowModel, FootersTitlesAndCopyText) {
  {
    Worked w;
    const DxccPaint p = PaintDxccWindow(w.View(7), Geo(10, 100));
    ASSERT_EQ(p.model.cells.size(), 1u);
    // With no keys the footer is the one cell, a third of a line down: 10 / 3 = 3.
    EXPECT_EQ(p.model.cells[0], (PaintCell{" Worked 0 entity", 5, 3, CellColour::kInfo}));
    EXPECT_EQ(p.model.caption, "DXCC Multi 7MHz");
  }
  struct Case {
    int contest;
    std::vector<std::string> keys;
    const char* continent;
    const char* footer;
  };
  // The footer's wording depends on the contest, the count and the own continent. Contest 8 counts
  // "multi" for AS but "entities" for EU. In 201 the key QQ7QD does not count as a day, and 232
  // counts PM95 as a locator and JA1 as a prefix before adding them up.
  for (const Case& c : std::vector<Case>{
           {7, {"JA"}, "AS", " Worked 1 entity"},
           {7, {"JA", "W"}, "AS", " Worked 2 entities"},
           {201, {"QQ7QD"}, "AS", " Operated 0 day"},
           {122, {"D1", "D2"}, "AS", " Operated 2 days"},
           {8, {"JA"}, "AS", " Worked 1 multi"},
           {8, {"JA", "W"}, "EU", " Worked 2 entities"},
           {4, {"1001"}, "AS", " Worked 1 JCC/JCG"},
           {232, {"PM95", "JA1"}, "AS", " Worked 1 GL + 1 prefix 　total 2 multi"},
           {22, {}, "AS", " Worked 0 multi"},
       }) {
    // A new Worked for each case, since keys left from the case before would raise the count.
    Worked w;
    MultiWindowView v = w.View(c.contest, c.keys);
    v.ownContinent = c.continent;
    EXPECT_EQ(Cp932ToUtf8(DxccFooter(v)), c.footer) << c.contest;
  }
  Worked w8;
  EXPECT_EQ(PaintDxccWindow(w8.View(8), Geo(10, 100)).model.caption, "DXCC Multi 7MHz");
  Worked w133;
  EXPECT_EQ(PaintDxccWindow(w133.View(133), Geo(10, 100)).model.caption, "DXCC Multi ");
  Worked w166;
  EXPECT_EQ(PaintDxccWindow(w166.View(166), Geo(10, 100)).model.caption, "DXCC+OK-OM County Multi 7MHz");

  // Two columns (divider 34 at h = 10): the copy text.
  Worked two;
  // 70 / 34 gives two columns, so both keys share one row and the footer follows at 10 + 3.
  const DxccPaint p = PaintDxccWindow(two.View(7, {"JA", "W"}), Geo(10, 70));
  // Each name is followed by a tab and each row by a line break. An empty line comes before the
  // footer, which here ends with a line break too.
  EXPECT_EQ(p.copyText, " JA    \t W     \t\r\n\r\n Worked 2 entities\r\n");
  EXPECT_EQ(p.model.cells[1].x, 5 + 36);
  EXPECT_EQ(p.model.cells[2].y, 10 + 3);
  // Narrower than one divider: one column.
  Worked narrow;
  const DxccPaint q = PaintDxccWindow(narrow.View(7, {"JA", "W"}), Geo(10, 10));
  // 10 / 34 would give no column at all, so one is the least; the second key moves down a row
  // instead of to the right.
  EXPECT_EQ(q.model.cells[1].x, 5);
  EXPECT_EQ(q.model.cells[1].y, 10);
}

TEST(DxccWindowModel, ColumnMetrics) {
  // The products are cut to whole pixels, not rounded: 46.8 becomes 46.
  EXPECT_EQ(DxccColumnMetrics(7, 13).step, 46);     // 3.6 × 13 = 46.8
  EXPECT_EQ(DxccColumnMetrics(7, 13).divider, 44);  // 44.2
  EXPECT_EQ(DxccColumnMetrics(55, 10).step, 40);
  EXPECT_EQ(DxccColumnMetrics(46, 10).divider, 38);
  EXPECT_EQ(DxccColumnMetrics(176, 10).step, 48);
  // 176 paints by 5 h (two columns in 125 pixels) but counts by 4.1 h (three).
  Worked w;
  const DxccPaint p = PaintDxccWindow(w.View(176, {"A", "B", "C"}), Geo(10, 125));
  // Two columns put the third key on the second row.
  EXPECT_EQ(p.model.cells[2].y, 10);
  // This view adds no keys, but w still holds the three from the paint above. Counted in three
  // columns they take one row, and 20 leaves a second row besides the 3 pixels.
  EXPECT_EQ(DxccContentHeight(w.View(176), Geo(10, 125)), 3 + 20);
}

TEST(DxccWindowModel, HamlandOrderOnACopy) {
  // 1A0 comes after 1B9, the reverse of plain character order; swapping the arguments flips the
  // sign, and equal keys give 0.
  EXPECT_EQ(CompareHamlandKeys("1A0", "1B9"), 1);
  EXPECT_EQ(CompareHamlandKeys("1B9", "1A0"), -1);
  EXPECT_EQ(CompareHamlandKeys("JA1", "JA1"), 0);
  Worked w;
  const DxccPaint p = PaintDxccWindow(w.View(90, {"1A0", "1B9", "0X1"}), Geo(10, 500));
  // The first two keys were added as 1A0 and 1B9 but are painted the other way round, so the paint
  // does its own sorting.
  EXPECT_EQ(Texts(p.model), (std::vector<std::string>{" 0X1   ", " 1B9   ", " 1A0   ", " Worked 3 multi"}));
  // The worked list keeps its own order.
  EXPECT_EQ(w.list.Key(0), "0X1");
  EXPECT_EQ(w.list.Key(1), "1A0");
}

}  // namespace
}  // namespace qbx
