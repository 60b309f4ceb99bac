// The summary-sheet page on the recording canvas: the entries from the settings, the free
// rows, totals and factor, and the blank form's captions, rules, pens and colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "fakes/RecordingCanvas.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "print/PrintLayout.h"
#include "print/SummarySheet.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Keeps the ellipses' rectangles too.
struct Canvas : test::RecordingCanvas {
  // The base class's Clear() knows nothing of this vector, so rectangles pile up over passes. A
  // check of its size holds after a single Form().
  std::vector<PrintRect> ellipseRects;
  void Ellipse(int l, int t, int r, int b) override {
    test::RecordingCanvas::Ellipse(l, t, r, b);
    ellipseRects.push_back({l, t, r, b});
  }
};

struct SummaryPrintFixture : ::testing::Test {
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  Canvas canvas;
  PrintJobState job;
  PrintFont dataFont{"Data", 70, 0, 400};
  PrintFont formFont{"Form", 63, 0, 400};
  SummaryExtraBands extra;
  int contest = 1;

  void SetUp() override { Units(93); }
  // 600 dpi; offsets 8 and 7 units.
  void Units(int scale) {
    // Both offsets are set again in units on each call because ApplyPrintUnits turns them into
    // device dots in place: 8 becomes 8 × 22 = 176. Without the reset a second call would scale
    // values that are already scaled.
    job.xOffset = 8;
    job.yOffset = 7;
    ApplyPrintUnits(job, scale, 600, 600);
  }
  // Built from the job on each call, so coordinates follow a later Units() at once.
  SummaryGrid Grid() const { return SummaryGridOf(job); }
  int X(int column) const { return Grid().X(column); }
  int Y(int row) const { return Grid().Y(row); }
  // Draws the data pass alone on an emptied canvas. It also fills extra with the bands of the free
  // rows, which Form() then labels, so a test of those labels has to call Entries() first.
  void Entries() {
    canvas.Clear();
    PrintSummarySheetEntries(canvas, Grid(), dataFont, ini, contest, extra);
  }
  void Form(bool show18 = false, SummaryOathTexts oath = {"JARL", "", J("第二行"), J("　私は、JARL本文")}) {
    canvas.Clear();
    PrintSummarySheetForm(canvas, Grid(), formFont, ini, contest, show18, oath, extra);
  }
  // The text printed at a device position, or "".
  std::string At(int x, int y) const {
    // Compares the exact position and returns the first match. An empty result can also mean that
    // an empty text was printed there.
    for (const auto& t : canvas.texts)
      if (t.x == x && t.y == y) return t.text;
    return "";
  }
  // A miss is recorded as a failure and yields an empty call, so the test goes on without a null
  // pointer. Read the result before the next pass, which clears the canvas.
  const test::RecordingCanvas::TextCall& Find(const std::string& text) const {
    const auto* t = canvas.FindText(text);
    EXPECT_NE(t, nullptr) << text;
    static const test::RecordingCanvas::TextCall none{};
    return t ? *t : none;
  }
  // Writes the three keys a table row is read from. Writing 0 QSOs later takes the band out of the
  // free rows again.
  void Band(const char* key, int qso, int pts, const char* mul) {
    ini.WriteInt("ELogJARL", std::string(key) + "_QSO", qso);
    ini.WriteInt("ELogJARL", std::string(key) + "_PTS", pts);
    ini.WriteString("ELogJARL", std::string(key) + "_MUL", mul);
  }
};

TEST_F(SummaryPrintFixture, GridOfSixHundredDpiAtNinetyThreePercent) {
  EXPECT_EQ(job.unitX, 22);
  EXPECT_EQ(job.xOffset, 176);
  EXPECT_EQ(job.yOffset, 154);
  EXPECT_EQ(Grid().TableY(38, 1), 1094);
}

TEST_F(SummaryPrintFixture, HeaderEntriesAndTheirHeights) {
  ini.WriteString("SummaryJARL", "CName1", "ALL JA");
  ini.WriteString("SummaryJARL", "CatName1", "CW");
  ini.WriteString("Print", "CategoryScale", "80");
  ini.WriteString("ELogJARL", "CatCall", "JA1ZZZ");
  Entries();
  // Column 124 and row 37: 176 + 124 × 22 and 154 + 37 × 22. A second name, added below, moves the
  // first up to row 35 and takes row 40 itself.
  EXPECT_EQ(At(2904, 968), "ALL JA");
  EXPECT_EQ(Find("CW").y, Y(63));
  EXPECT_EQ(Find("CW").font.height, 70 * 80 / 100);
  EXPECT_EQ(Find("JA1ZZZ").x, X(130));
  EXPECT_EQ(Find("JA1ZZZ").y, Y(82));
  // Three tenths larger than the data font: 70 + 21 = 91.
  EXPECT_EQ(Find("JA1ZZZ").font.height, 91);
  EXPECT_EQ(Find("C50M").font.height, 70);  // the category code at 100 %
  EXPECT_EQ(Find(J("山田太郎")).font.height, 70);
  EXPECT_EQ(Find(J("山田太郎")).colour, 0u);
  EXPECT_EQ(canvas.font, PrintFont{});  // the font selected before is back

  ini.WriteString("SummaryJARL", "CName2", "second");
  ini.WriteString("SummaryJARL", "CatName2", "two");
  ini.WriteInt("SummaryJARL", "PowTypeNum", 2);
  Entries();
  EXPECT_EQ(At(X(124), Y(35)), "ALL JA");
  EXPECT_EQ(At(X(124), Y(40)), "second");
  EXPECT_EQ(At(X(144), Y(60)), "CW");
  EXPECT_EQ(At(X(144), Y(66)), "two");
  // The stored power type counts from 1, so 2 marks row 185 and leaves row 180 blank.
  EXPECT_EQ(At(X(90), Y(185)), "v");
  EXPECT_EQ(At(X(90), Y(180)), "");
}

TEST_F(SummaryPrintFixture, FixedBandsAndTotals) {
  Band("3R5", 12, 24, "5");
  Band("7", 3, 0, "2");
  ini.WriteInt("ELogJARL", "TSCORE", 1234567);
  Entries();
  const int y1 = 154 + 836 + 104;
  EXPECT_EQ(At(X(50), y1), "  12");
  EXPECT_EQ(At(X(75), y1), "  24");
  EXPECT_EQ(At(X(102), y1), "   5");
  // QSOs without points: the QSOs alone.
  const int y2 = Grid().TableY(38, 2);
  EXPECT_EQ(At(X(50), y2), "   3");
  EXPECT_EQ(At(X(75), y2), "");
  EXPECT_EQ(At(X(102), y2), "");
  // Column 150 on row 121: 176 + 150 × 22 and 154 + 121 × 22. A total of 0, tried below, leaves
  // this place empty.
  EXPECT_EQ(At(3476, 2816), "1,234,567");

  contest = 10;  // multipliers once over all bands: none per band
  ini.WriteInt("ELogJARL", "TSCORE", 0);
  Entries();
  EXPECT_EQ(At(X(102), y1), "");
  EXPECT_EQ(At(3476, 2816), "");
}

TEST_F(SummaryPrintFixture, FreeRowsTakeTheFirstFourBandsWithQsos) {
  Band("136K", 2, 2, "1");
  Band("18", 4, 0, "");
  Entries();
  EXPECT_EQ(extra[0].label, "136kHz");
  EXPECT_EQ(extra[1].label, "18MHz");
  EXPECT_EQ(At(X(50), Grid().TableY(38, 13)), "   2");
  EXPECT_EQ(At(X(102), Grid().TableY(38, 13)), "   1");
  EXPECT_EQ(At(X(50), Grid().TableY(38, 14)), "   4");

  Band("136K", 0, 0, "");
  // 18 MHz still has its 4 QSOs from above, so five bands now compete for four rows. They are
  // ranked by band and not by the order of writing, which puts 18 MHz second.
  for (const char* key : {"10", "24", "24G", "47G"}) Band(key, 1, 1, "1");
  Entries();
  EXPECT_EQ(extra[0].label, "10MHz");
  EXPECT_EQ(extra[1].label, "18MHz");
  EXPECT_EQ(extra[2].label, "24MHz");
  EXPECT_EQ(extra[3].label, "24GHz");
  EXPECT_EQ(extra[4].label, "47GHz");  // kept, never printed
  Form();
  EXPECT_EQ(canvas.CountText("47GHz"), 0);
  EXPECT_EQ(At(X(24), Grid().TableY(38, 16)), "24GHz");
}

TEST_F(SummaryPrintFixture, FactorAndFormulaMultiplier) {
  ini.WriteInt("ELogJARL", "FDCOE", 15);
  ini.WriteInt("ELogJARL", "FDCOEPR", 1);
  struct Case {
    int contest;
    int column;
    const char* text;
  } cases[] = {{28, 119, "  1.5"}, {112, 119, "  1.2"}, {1, 121, "  15"}};
  // All three cases run with a stored 15. Contest 28 shows it in tenths, 112 shows 1.2 whatever is
  // stored, and contest 1 shows the whole number, two columns further right.
  for (const Case& c : cases) {
    contest = c.contest;
    Entries();
    EXPECT_EQ(At(X(c.column), Y(121)), c.text) << c.contest;
  }
  // The contest is still 1 after the loop, so column 121 is the place that must now be empty.
  ini.WriteInt("ELogJARL", "FDCOEPR", 0);
  Entries();
  EXPECT_EQ(At(X(121), Y(121)), "");

  ini.WriteString("ELogJARL", "ALL_MUL", "3 X 12");
  contest = 21;
  Entries();
  // A text with two counts is printed as stored from column 99, while a single count is padded to
  // four places and starts at column 102.
  EXPECT_EQ(At(X(99), Y(121)), "3 X 12");
  contest = 1;
  ini.WriteString("ELogJARL", "ALL_MUL", "7");
  Entries();
  EXPECT_EQ(At(X(102), Y(121)), "   7");
}

TEST_F(SummaryPrintFixture, FormCaptionsAndLabels) {
  Form();
  const auto& title = Find(J("JARL主催コンテスト用サマリーシート"));
  EXPECT_EQ(title.x, X(36));
  EXPECT_EQ(title.y, Y(17));
  EXPECT_EQ(title.font.height, 63 + 3 * 63 / 10);
  EXPECT_EQ(At(X(24), Grid().TableY(38, 0)), "1.9MHz");
  EXPECT_EQ(At(X(24), Grid().TableY(38, 12)), "10.1GHz");
  EXPECT_EQ(At(X(91), Y(121)), "X");
  EXPECT_EQ(Find(J("　私は、JARL本文")).y, Y(248));
  EXPECT_EQ(Find(J("第二行")).y, Y(253));
  // Half a unit below the row: 22 / 2 = 11.
  EXPECT_EQ(Find(J("印")).y, Y(263) + 11);
  EXPECT_EQ(Find(J("ﾏﾙﾁﾌﾟﾗｲﾔｰ")).font.height, 63 * 7 / 10);
  for (const auto& t : canvas.texts) EXPECT_EQ(t.colour, 8421504u) << Cp932ToUtf8(t.text);
  for (const auto& l : canvas.lines) EXPECT_EQ(l.pen.colour, 8421504u);
  EXPECT_EQ(canvas.colour, 0u);  // the data colour after the pass
  EXPECT_EQ(canvas.font, PrintFont{});

  contest = 15;
  Form(true);
  // Contest 15 adds ten points per multiplier to the QSO points, so the form shows a plus where
  // others show an X.
  EXPECT_EQ(At(X(91), Y(121)), "+");
  EXPECT_EQ(At(X(24), Grid().TableY(38, 0)), "1.8MHz");
}

TEST_F(SummaryPrintFixture, FormRulesAndPens) {
  Form();
  // The contest-name box: four thick lines from its top-left corner clockwise.
  const auto& lines = canvas.lines;
  auto it = std::find_if(lines.begin(), lines.end(), [&](const auto& l) {
    return l.x1 == X(122) && l.y1 == Y(34) && l.x2 == X(193) && l.y2 == Y(34);
  });
  ASSERT_NE(it, lines.end());
  EXPECT_EQ(it->pen.width, 7);
  // The fourth line must end where the first began, which closes the box. Stepping by 3 relies on
  // the four edges being drawn directly after one another.
  EXPECT_EQ((it + 3)->x2, X(122));
  EXPECT_EQ((it + 3)->y2, Y(34));
  auto entry = std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.y1 == Y(18) && l.x1 == X(164); });
  ASSERT_NE(entry, lines.end());
  EXPECT_EQ(entry->pen.style, PenStyle::kDotted);
  // 18 table rules per column.
  std::set<int> ruleRows;
  // The rules lie one unit row above the texts, 37 against 38. Eighteen rules enclose seventeen
  // lines: thirteen fixed bands and four free rows.
  for (int k = 0; k <= 17; ++k) ruleRows.insert(Grid().TableY(37, k));
  const struct {
    int left, right;
    PenStyle style;
  } columns[] = {{20, 42, PenStyle::kSolid}, {42, 64, PenStyle::kDotted}, {69, 90, PenStyle::kDotted},
                 {95, 116, PenStyle::kDotted}};
  for (const auto& c : columns) {
    int n = 0;
    for (const auto& l : lines)
      n += l.x1 == X(c.left) && l.x2 == X(c.right) && l.y1 == l.y2 && ruleRows.count(l.y1) == 1 &&
           l.pen.style == c.style;
    EXPECT_EQ(n, 18) << c.left;
  }
  ASSERT_EQ(canvas.ellipseRects.size(), 1u);
  EXPECT_EQ(canvas.ellipseRects[0], (PrintRect{X(190), Y(263), X(194), Y(267)}));

  // At 50 %: half the units, offsets and heights; the pens keep their widths.
  Units(50);
  // Units() leaves the fonts alone, so the height is lowered by hand.
  formFont.height = 35;
  Form();
  EXPECT_EQ(job.unitX, 12);
  EXPECT_EQ(Find(J("JARL主催コンテスト用サマリーシート")).x, 8 * 12 + 36 * 12);
  std::set<int> widths;
  for (const auto& l : canvas.lines) widths.insert(l.pen.width);
  EXPECT_EQ(widths, (std::set<int>{1, 7}));
}

}  // namespace
}  // namespace qbx
