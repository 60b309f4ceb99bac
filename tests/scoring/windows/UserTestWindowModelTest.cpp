#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Cp932.h"
#include "scoring/WorkedMultiList.h"
#include "scoring/windows/UserTestWindowModel.h"

namespace qbx {
namespace {

constexpr CellColour N = CellColour::kNormal;
constexpr CellColour W = CellColour::kWorked;
constexpr CellColour I = CellColour::kInfo;

// A cell by grid position (column, row) in the units of the case.
struct Cell {
  std::string text;  // UTF-8
  int column;
  int row;
  CellColour colour;
};

struct ModelCase {
  const char* name;
  int contest;
  const char* list;  // UTF-8, nullptr: the file is missing
  std::vector<std::string> worked;
  int columns;  // the client holds this many columns
  std::vector<Cell> cells;
  ModeCode mode = kModeCW;
  int firstLine = 1;
};

std::string ToString(const std::vector<PaintCell>& cells) {
  std::string s;
  for (const PaintCell& c : cells)
    s += "[" + Cp932ToUtf8(c.text) + "] x" + std::to_string(c.x) + " y" + std::to_string(c.y) + " c" +
         std::to_string(static_cast<int>(c.colour)) + "\n";
  return s;
}

class UserTestModel : public ::testing::TestWithParam<ModelCase> {};

TEST_P(UserTestModel, Cells) {
  const ModelCase& k = GetParam();
  constexpr int h = 10;
  WorkedMultiList worked;
  for (const std::string& key : k.worked) worked.AddWorkedMulti(key);
  UserTestView view;
  view.contest = k.contest;
  view.mode = k.mode;
  view.band = 2;
  view.worked = &worked;
  ListGeometry geo;
  geo.h = h;
  const int w = UserTestColumnWidth(k.contest, h, 0, 0);
  geo.clientWidth = k.columns * w + w / 2;
  geo.firstLine = k.firstLine;
  std::optional<std::string> text;
  if (k.list) text = Utf8ToCp932(k.list);

  std::vector<PaintCell> expected;
  for (const Cell& c : k.cells) expected.push_back({Utf8ToCp932(c.text), 5 + c.column * w, c.row * h, c.colour});
  const PaintModel model = PaintUserTestList(view, geo, text);
  EXPECT_EQ(ToString(model.cells), ToString(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, UserTestModel,
    ::testing::Values(
        // Heading layout: EA1 takes row 0 without a new row; the wrapped row leaves column 0
        // under the heading empty; EA2 starts its own row.
        ModelCase{"HeadingLayout", 54, "EA1 AV BU C\nEA2 HU\n", {"BU"}, 3,
                  {{"EA1", 0, 0, I}, {"AV", 1, 0, N}, {"BU", 2, 0, W}, {"C", 1, 1, N}, {"EA2", 0, 2, I},
                   {"HU", 1, 2, N}}},
        // A heading right after a wrap starts no further row.
        ModelCase{"HeadingAfterWrap", 54, "EA1 AV BU EA2 HU", {}, 3,
                  {{"EA1", 0, 0, I}, {"AV", 1, 0, N}, {"BU", 2, 0, N}, {"EA2", 0, 1, I}, {"HU", 1, 1, N}}},
        // Contest 55's entries carry a blank, in the cell and in the key; headings are drawn bare.
        ModelCase{"HeadingLayoutWithBlank", 55, "I1 AL\nIS0 CA", {"CA "}, 3,
                  {{"I1", 0, 0, I}, {"AL ", 1, 0, N}, {"IS0", 0, 1, I}, {"CA ", 1, 1, W}}},
        // One column: a continuation row cannot run off to the right for ever.
        ModelCase{"HeadingLayoutOneColumn", 54, "EA1 AV BU", {}, 1,
                  {{"EA1", 0, 0, I}, {"AV", 1, 1, N}, {"BU", 1, 2, N}}},
        // Generic layout: a "|" heading closes the partly filled row and stands on its own row.
        ModelCase{"GenericHeading", 22, "01 北区\n|H 大阪市\n02 都島区\n", {"02"}, 2,
                  {{"01     北区      ", 0, 0, N}, {"大阪市", 0, 1, I}, {"02     都島区    ", 0, 2, W}}},
        ModelCase{"GenericHeadingScrolled", 22, "01 北区\n|H 大阪市\n02 都島区\n", {}, 2,
                  {{"01     北区      ", 0, -1, N}, {"大阪市", 0, 0, I}, {"02     都島区    ", 0, 1, N}},
                  kModeCW, 2},
        // "　" only breaks the row; "%" ends the list; "*" is the information cell.
        ModelCase{"GenericBlankHeadingEndAndOther", 22,
                  "01 北区\n|x 　\n02 都島区\n* その他\n% end\n03 福島区\n", {}, 2,
                  {{"01     北区      ", 0, 0, N}, {"02     都島区    ", 0, 1, N},
                   {"その他マルチ入力可", 1, 1, I}}},
        // Per-contest cell formats and keys of the generic layout.
        ModelCase{"GenericFormat6", 6, "01 宗谷", {"01"}, 2, {{"01 宗谷      ", 0, 0, W}}},
        ModelCase{"GenericKeyWithBlank66", 66, "CT1 Lisboa CT2 Porto", {"CT1 ", "CT2"}, 2,
                  {{"CT1 Lisboa              ", 0, 0, W}, {"CT2 Porto               ", 1, 0, N}}},
        ModelCase{"GenericPhoneKey190", 190, "GR Groningen", {"GRs"}, 1, {{"GR Groningen           ", 0, 0, W}},
                  kModeSSB},
        // Contest 28 needs three characters, 109 four.
        ModelCase{"ShortCodesSkipped28", 28, "01 京都府 0101 北区", {}, 2, {{"0101  北区         ", 0, 0, N}}},
        ModelCase{"ShortCodesSkipped109", 109, "123 千葉 1234 中央", {}, 2, {{"1234  中央         ", 0, 0, N}}},
        ModelCase{"AllDigitsAlone221", 221, "1001 札幌 5 AB 旭川 3", {}, 2,
                  {{"1001", 0, 0, N}, {"AB  旭川         ", 1, 0, N}}},
        // 118: the cell shows the code; the key carries the mode letter.
        ModelCase{"ShiresKeyByMode118", 118, "ABC Albany Shire\r\nBRO Broome\r\n", {"ABCs", "BROc"}, 1,
                  {{"ABC Albany Shire        ", 0, 0, W}, {"BRO Broome              ", 0, 1, N}}, kModeSSB},
        ModelCase{"ShiresNameCut118", 118, "ABC Albany Shire Council Area\n", {}, 1,
                  {{"ABC Albany Shire Coun   ", 0, 0, N}}},
        // 176: worked in any mode counts.
        ModelCase{"AnyModeKey176", 176, "AB CD", {"AB__r"}, 2, {{"AB", 0, 0, W}, {"CD", 1, 0, N}}},
        // 163: the key follows the operator's mode.
        ModelCase{"ModeKey163CW", 163, "SP1 Warsaw", {"SP1_s"}, 1, {{"SP1 Warsaw              ", 0, 0, N}}},
        ModelCase{"ModeKey163SSB", 163, "SP1 Warsaw", {"SP1_s"}, 1, {{"SP1 Warsaw              ", 0, 0, W}},
                  kModeSSB},
        ModelCase{"ModeKey163RTTY", 163, "SP1 Warsaw", {"SP1"}, 1, {{"SP1 Warsaw              ", 0, 0, W}},
                  kModeRTTY},
        // 79: the worked keys are read from their fourth character.
        ModelCase{"SuffixTest79", 79, "HA Haifa TA TelAviv", {"4X1HA"}, 2,
                  {{"HA Haifa               ", 0, 0, W}, {"TA TelAviv             ", 1, 0, N}}},
        // Word and line lists.
        ModelCase{"WordsWithBlank129", 129, "AB CD", {"CD "}, 2, {{"AB ", 0, 0, N}, {"CD ", 1, 0, W}}},
        ModelCase{"LinesFirstWord75", 75, "KV Kyiv city\n\nCH Cherkasy\n", {"CH "}, 2,
                  {{"KV ", 0, 0, N}, {"CH ", 1, 0, W}}},
        ModelCase{"Pairs186WithHeadings", 186, "101 横浜 |x 川崎 1001 鶴見", {}, 2,
                  {{"川崎", 0, 0, I}, {"1001   鶴見      ", 0, 1, N}}},
        // A missing list draws nothing.
        ModelCase{"MissingList", 22, nullptr, {}, 2, {}}),
    [](const ::testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

TEST(UserTestModelGeometry, ColumnWidths) {
  // Contest 14 takes its pitch and ignores the offset.
  EXPECT_EQ(UserTestColumnWidth(14, 10, 12, 3), 120);
  EXPECT_EQ(UserTestColumnWidth(22, 10, 12, 3), 110);
  // 236 with offset -5 gives no width: one pixel.
  EXPECT_EQ(UserTestColumnWidth(236, 10, 0, -5), 1);

  UserTestView view;
  view.contest = 236;
  ListGeometry geo;
  geo.h = 10;
  geo.clientWidth = 50;
  geo.pitchOffset = -5;
  const PaintModel m = PaintUserTestList(view, geo, Utf8ToCp932("A\nB\n"));
  ASSERT_EQ(m.cells.size(), 2u);
  EXPECT_EQ(m.cells[1].x, 6);
  EXPECT_GT(UserTestContentHeight(view, geo, Utf8ToCp932("A\nB\n")), 0);

  // A client narrower than one column holds one column.
  view.contest = 22;
  geo.pitchOffset = 0;
  geo.clientWidth = 20;
  const PaintModel narrow = PaintUserTestList(view, geo, Utf8ToCp932("01 a 02 b"));
  ASSERT_EQ(narrow.cells.size(), 2u);
  EXPECT_EQ(narrow.cells[1].x, 5);
  EXPECT_EQ(narrow.cells[1].y, 10);
}

TEST(UserTestModelGeometry, ContentHeightOfTheResizeCount) {
  UserTestView view;
  ListGeometry geo;
  geo.h = 10;
  // Columns of the count: client / (W - 5).
  view.contest = 22;  // W = 80
  geo.clientWidth = 150;  // 150 / 75 = 2 columns (the paint has 1)
  EXPECT_EQ(UserTestContentHeight(view, geo, Utf8ToCp932("01 a 02 b 03 c")), 20);
  EXPECT_EQ(UserTestContentHeight(view, geo, std::nullopt), 300);
  // The heading layout counts headings as cells and indents nothing; a "%" line ends the
  // generic count.
  view.contest = 54;  // W = 30, count columns 150 / 25 = 6
  EXPECT_EQ(UserTestContentHeight(view, geo, Utf8ToCp932("EA1 A B EA2 C")), 20);
  view.contest = 22;
  EXPECT_EQ(UserTestContentHeight(view, geo, Utf8ToCp932("01 a |x 見出し % end 02 b 03 c 04 d")), 30);
}

TEST(UserTestModelCaption, Titles) {
  EXPECT_EQ(UserTestCaption(14, "/home/op/list/user.md", 2, false), J("User定義Contest /home/op/list/user.md 7MHz"));
  EXPECT_EQ(UserTestCaption(153, "", 2, false), J("All JA8コンテスト(2013年特別規約)7MHz"));
  EXPECT_EQ(UserTestCaption(182, "", 2, false), J("UKRAINIAN DX DIGI CONTEST  7MHz"));
  EXPECT_EQ(UserTestCaption(22, "", 0, true), J("大阪コンテスト 1.8MHz"));

  // A missing list: no cells, the title still set.
  UserTestView view;
  view.contest = 22;
  view.band = 2;
  const PaintModel m = PaintUserTestList(view, ListGeometry{}, std::nullopt);
  EXPECT_TRUE(m.cells.empty());
  EXPECT_EQ(m.caption, J("大阪コンテスト 7MHz"));
}

TEST(UserTestModelCells, PrintfOnBytes) {
  EXPECT_EQ(FormatCells("%-7s%-10s", "01", J("北区")), "01     " + J("北区") + "      ");
  EXPECT_EQ(FormatCells("%-3s %-20s", "LONGCODE", "x"), "LONGCODE x                   ");
  EXPECT_EQ(FormatCells("%s ", "AB"), "AB ");
  EXPECT_EQ(FormatCells("%5s|", "AB"), "   AB|");
}

// A name of more than 40 bytes is cut without splitting a double-byte character.
TEST(UserTestModelCells, LongNamesAreCutOnCharacters) {
  UserTestView view;
  view.contest = 22;
  ListGeometry geo;
  geo.clientWidth = 100;
  const std::string name = "a" + J("あいうえおかきくけこさしすせそたちつてとな");  // 1 + 42 bytes
  const PaintModel m = PaintUserTestList(view, geo, "01 " + name);
  ASSERT_EQ(m.cells.size(), 1u);
  EXPECT_EQ(m.cells[0].text, "01     a" + J("あいうえおかきくけこさしすせそたちつて"));
}

}  // namespace
}  // namespace qbx
