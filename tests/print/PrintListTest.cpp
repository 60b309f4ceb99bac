// Pages, units and the drawing of the log list and the dupe check list on the recording canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "dupe/CtyDatShellSort.h"
#include "fakes/RecordingCanvas.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "print/PrintLayout.h"
#include "print/PrintList.h"
#include "print/PrintTestLog.h"
#include "support/TempFolder.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

using test::RecordingCanvas;

// Covers the printed lists in two layers. The first test pins the numbers a job rests on: pages
// per log, pixels per unit and font heights. The fixture tests then put a log in order with
// PrintListOrder, let PrintListPage draw one page on a recording canvas and look up the recorded
// texts and lines by position, colour and font. The last test checks the sorted order without
// drawing. The expected coordinates are offset plus a multiple of a font measure, so a change to
// the metrics or offsets in the fixture moves them.
TEST(PrintLayout, PageCountsAndUnits) {
  struct { std::int64_t qsos; int pages; } pages[] = {{0, 1}, {1, 1}, {50, 1}, {51, 2}, {100, 2}, {120, 3}};
  for (const auto& c : pages) EXPECT_EQ(ListPageCount(c.qsos), c.pages) << c.qsos;

  struct { int scale, dpi, unit, point; } units[] = {{93, 600, 22, 7}, {100, 300, 12, 4}, {50, 600, 12, 4}, {150, 600, 36, 12}};
  for (const auto& c : units) {
    // A fresh job is needed for each case because ApplyPrintUnits overwrites the offsets in place:
    // they go in as units and come out as pixels, 8 becoming 176 at 22 pixels a unit.
    PrintJobState job;
    job.xOffset = 8;
    job.yOffset = 7;
    ApplyPrintUnits(job, c.scale, c.dpi, c.dpi);
    EXPECT_EQ(job.unitX, c.unit) << c.scale << "/" << c.dpi;
    EXPECT_EQ(job.unitY, c.unit);
    EXPECT_EQ(job.pointUnit, c.point);
    EXPECT_EQ(job.xOffset, 8 * c.unit);
    EXPECT_EQ(job.yOffset, 7 * c.unit);
  }
  PrintJobState job;
  job.xOffset = 8;
  job.yOffset = 7;
  ApplyPrintUnits(job, 93, 600, 600);
  EXPECT_EQ(job.xOffset, 176);
  EXPECT_EQ(job.yOffset, 154);

  TempFolder dir;
  IniStore ini(dir.File("quelbrix.ini"));
  EXPECT_EQ(ReadPrintScale(ini), 93);
  // The ini has no font keys yet, so this reads the defaults. The last argument is the pixels per
  // point: 70 is 10 points at 7 pixels, and the 12 points stored below give 84.
  const PrintFont data = ReadPrintFont(ini, true, 7);
  EXPECT_EQ(data.height, 70);
  EXPECT_EQ(data.face, J("ＭＳ ゴシック"));
  EXPECT_EQ(data.weight, 400);
  ini.WriteString("Font", "FontPrePrint", J("ＭＳ Ｐゴシック"));
  ini.WriteInt("Font", "FontSizePrePrint", 12);
  EXPECT_EQ(ReadPrintFont(ini, false, 7).height, 84);
  EXPECT_EQ(ReadPrintFont(ini, false, 7).face, J("ＭＳ Ｐゴシック"));
}

// The page of acceptance geometry: 600 dpi, 93 %, rectangle (0, 0)-(4800, 6800), data font
// d = 60 and A = 40 (w = 48), form font h = 70 and M = 60.
struct ListPageFixture : ::testing::Test {
  RecordingCanvas canvas;
  PrintJobState job;
  QsoList log = test::PrintTestLog(120);
  std::vector<const CQsoData*> rows;
  PrintListPageInput in;

  void SetUp() override {
    // The data font's 60 is the row pitch, and its 40 goes with the column pitch of 48 used below.
    // The form font's 70 sets the distance of the page texts from the top and bottom, and its 60
    // is the character width that places the header.
    canvas.metricsByHeight[60] = {60, 40, 50};
    canvas.metricsByHeight[70] = {70, 45, 60};
    // These offsets are already pixels, since PrintListPage is called here without
    // ApplyPrintUnits.
    job.xOffset = 176;
    job.yOffset = 154;
    job.header = "CQ TEST 2024";
    // The input points at the fixture's job, so a test can change a job field such as utc and the
    // next Draw uses it.
    in.job = &job;
    in.dataFont = {"data", 60, 0, 400};
    in.formFont = {"form", 70, 0, 400};
    in.pageCount = 3;
    canvas.colour = 0x123456;  // the colour the page starts with
  }
  void Draw(int page, int kind = kPrintLogList) {
    // The order is built again for every page because the tests replace or clear the log between
    // draws, and the rows are pointers to QSOs.
    rows = PrintListOrder(log, kind);
    in.rows = rows;
    in.page = page;
    // Without this the lookups and line counts would still see the page drawn before.
    canvas.Clear();
    PrintListPage(canvas, in);
  }
};

TEST_F(ListPageFixture, LastPageOfTheLogListHasItsRowsRulesCaptionsAndTexts) {
  Draw(3);
  // Rows 101-120.
  for (int k = 1; k <= 20; ++k) {
    // The first row stands four row heights below the offset and the captions three. Number 101
    // has k = 1, so y = 154 + 4 * 60 = 394.
    const int y = 154 + (3 + k) * 60;
    char number[8];
    std::snprintf(number, sizeof number, "%4d", 100 + k);
    const auto* n = canvas.FindText(number);
    ASSERT_NE(n, nullptr) << number;
    EXPECT_EQ(n->x, 176);
    EXPECT_EQ(n->y, y);
    const auto* call = canvas.FindText(test::PrintTestCall(100 + k));
    ASSERT_NE(call, nullptr);
    // Row texts start half a column, 24 pixels, to the right of the rule before them: the rule at
    // column 15 is at 176 + 24 + 720 = 920, the call at 944.
    EXPECT_EQ(call->x, 176 + 16 * 48);
    EXPECT_EQ(call->y, y);
    EXPECT_EQ(call->colour, 0u);
    EXPECT_EQ(call->font.height, 60);
  }
  EXPECT_EQ(canvas.FindText(" 100"), nullptr);
  EXPECT_EQ(canvas.FindText(" 5/3")->x, 176 + 5 * 48);

  std::vector<int> dotted, solidH, vertical;
  for (const auto& l : canvas.lines) {
    EXPECT_EQ(l.pen.colour, 8421504u);
    EXPECT_EQ(l.pen.width, 1);
    // Equal x values mark a vertical rule. The others are horizontal and are told apart by their
    // pen.
    if (l.x1 == l.x2) {
      EXPECT_EQ(l.pen.style, PenStyle::kSolid);
      EXPECT_EQ(l.y1, 154 + 240);
      EXPECT_EQ(l.y2, 154 + 3240);
      vertical.push_back(l.x1);
    } else {
      EXPECT_EQ(l.x1, 176 + 24 + 4 * 48);
      EXPECT_EQ(l.x2, 176 + 24 + 70 * 48);
      (l.pen.style == PenStyle::kDotted ? dotted : solidH).push_back(l.y1);
    }
  }
  // The grid is drawn for 50 rows although this page has only 20, which takes 51 dotted lines. The
  // solid ones lie at every fifth of the same heights, from row edge 4 to row edge 54.
  ASSERT_EQ(dotted.size(), 51u);
  EXPECT_EQ(dotted.front(), 154 + 240);
  EXPECT_EQ(dotted.back(), 154 + 3240);
  ASSERT_EQ(solidH.size(), 11u);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(solidH[i], 154 + (4 + 5 * i) * 60);
  std::vector<int> expectedVertical;
  for (int c : {4, 10, 15, 27, 35, 40, 53, 70}) expectedVertical.push_back(176 + 24 + c * 48);
  EXPECT_EQ(vertical, expectedVertical);

  const char* captions[] = {"No.", " Date", " JST", "   Call", " Freq.", "Mode", "    Sent", "    Received"};
  const int at[] = {0, 4, 10, 15, 27, 35, 40, 53};
  for (int i = 0; i < 8; ++i) {
    const auto* t = canvas.FindText(captions[i]);
    ASSERT_NE(t, nullptr) << captions[i];
    EXPECT_EQ(t->x, 176 + 24 + at[i] * 48);
    EXPECT_EQ(t->y, 154 + 180);
    EXPECT_EQ(t->font.height, 70);  // the form font
    EXPECT_EQ(t->colour, 0u);       // the data colour, still set
  }

  const auto* pageLine = canvas.FindText("         Page  3/3");
  ASSERT_NE(pageLine, nullptr);
  EXPECT_EQ(pageLine->x, 176);
  EXPECT_EQ(pageLine->y, 154 + 6800 - 210);
  // The page line still has the colour the canvas started with, so it must be drawn before the
  // page sets its first own colour.
  EXPECT_EQ(pageLine->colour, 0x123456u);
  EXPECT_EQ(canvas.FindText("Worked  120 stations"), nullptr);
  const auto* header = canvas.FindText("CQ TEST 2024");
  ASSERT_NE(header, nullptr);
  // The header is set back from the right edge by its length times the form font's 60: 12
  // characters take 720 pixels, so x = 4256.
  EXPECT_EQ(header->x, 176 + 4800 - 12 * 60);
  EXPECT_EQ(header->y, 154 + 70);
  // The page ends in the form colour with the font it started with.
  EXPECT_EQ(canvas.colour, 8421504u);
  EXPECT_EQ(canvas.font, PrintFont{});
}

TEST_F(ListPageFixture, FirstPageCountsEveryQsoAndAPageBeyondTheLogHasNoRows) {
  // A QSO flagged as a dupe still counts, so the total stays at 120.
  log.front().SetDupeFlag(1);
  Draw(1);
  const auto* worked = canvas.FindText("Worked  120 stations");
  ASSERT_NE(worked, nullptr);
  EXPECT_EQ(worked->x, 176);
  EXPECT_EQ(worked->y, 154 + 70);
  EXPECT_NE(canvas.FindText("   1"), nullptr);
  EXPECT_NE(canvas.FindText("  50"), nullptr);
  EXPECT_EQ(canvas.FindText("  51"), nullptr);

  log = test::PrintTestLog(7);
  Draw(1);
  EXPECT_NE(canvas.FindText("Worked    7 stations"), nullptr);

  Draw(2);
  EXPECT_EQ(canvas.FindText("   1"), nullptr);
  // An empty page keeps the full grid: 51 dotted, 11 solid and 8 vertical lines.
  EXPECT_EQ(canvas.lines.size(), 51u + 11u + 8u);
}

TEST_F(ListPageFixture, RowContentFollowsTheTimeZoneAndTheBandFlag) {
  log.clear();
  CQsoData q;
  q.SetCall("JA1ABC");
  q.SetBand(0);
  q.SetMode(kModeCW);
  // The time is chosen so that the zone changes the date too: 23:30 UTC on 31 March is 08:30 JST
  // on 1 April.
  q.SetTime(test::UtcAt(2024, 3, 31, 23, 30));
  q.SetSent("599 13");
  q.SetRcvd(J("599東京"));
  log.push_back(q);
  in.pageCount = 1;
  const int y = 154 + 4 * 60;
  struct { int utc; bool show18; const char *date, *time, *caption, *band; } cases[] = {
      {1, true, " 3/31", "2330", " UTC", "1.8MHz"},
      {0, false, " 4/1", "0830", " JST", "1.9MHz"},
  };
  for (const auto& c : cases) {
    job.utc = c.utc;
    in.show18 = c.show18;
    Draw(1);
    ASSERT_NE(canvas.FindText(c.date), nullptr) << c.date;
    EXPECT_EQ(canvas.FindText(c.date)->y, y);
    EXPECT_EQ(canvas.FindText(c.time)->x, 176 + 11 * 48);
    EXPECT_NE(canvas.FindText(c.caption), nullptr);
    EXPECT_EQ(canvas.FindText(c.band)->x, 176 + 28 * 48);
  }
  EXPECT_EQ(canvas.FindText("CW")->x, 176 + 36 * 48);
  EXPECT_EQ(canvas.FindText("599 13")->x, 176 + 41 * 48);
  EXPECT_EQ(canvas.FindText(J("599東京"))->x, 176 + 54 * 48);
  EXPECT_NE(canvas.FindText("JA1ABC"), nullptr);
}

TEST_F(ListPageFixture, DupeCheckListStandsEqualCallsTogetherNumberedBySortedPosition) {
  log.clear();
  for (const char* call : {"JA2B", "JA1A", "JA2B", "W1AW"}) {
    CQsoData q;
    q.SetCall(call);
    log.push_back(q);
  }
  // The received text marks the first of the two JA2B entries, which could not be told apart by
  // call.
  log.front().SetRcvd("first");
  in.pageCount = 1;
  Draw(1, kPrintDupeCheckList);
  struct { const char* number; const char* call; } expected[] = {{"   1", "JA1A"}, {"   2", "JA2B"}, {"   3", "JA2B"}, {"   4", "W1AW"}};
  for (int k = 0; k < 4; ++k) {
    const int y = 154 + (4 + k) * 60;
    // The call is looked up by its position, because a search for JA2B could not tell which of the
    // two rows it had found.
    const auto it = std::find_if(canvas.texts.begin(), canvas.texts.end(), [&](const auto& t) {
      return t.y == y && t.x == 176 + 16 * 48;
    });
    ASSERT_NE(it, canvas.texts.end());
    EXPECT_EQ(it->text, expected[k].call);
    EXPECT_EQ(canvas.FindText(expected[k].number)->y, y);
  }
  // Equal calls stand in the order the shell sort gives them.
  std::vector<Key20> keys(4), sorted;
  std::vector<int> index;
  int i = 0;
  for (const CQsoData& q : log) {
    keys[i].fill('\0');
    std::copy_n(q.GetCall(), std::strlen(q.GetCall()), keys[i++].begin());
  }
  ShellSortKeys20(keys, sorted, index);
  // Positions in index count from 1 and its values from 0, so a 0 at position 2 means that the
  // log's first QSO is printed as row 2. Otherwise it is the other JA2B, in row 3.
  const int firstAt = index[2] == 0 ? 2 : 3;
  EXPECT_EQ(canvas.FindText("first")->y, 154 + (3 + firstAt) * 60);
  EXPECT_EQ(canvas.CountText("JA2B"), 2);
  // The log list keeps the log's order.
  Draw(1, kPrintLogList);
  EXPECT_EQ(canvas.FindText("JA2B")->y, 154 + 4 * 60);
}

TEST(PrintListOrder, SortedOrderIsAPermutationInCallOrder) {
  QsoList log;
  for (int i = 0; i < 300; ++i) {
    CQsoData q;
    // As 37 and 101 have no common factor, the calls run through 000 to 100 in mixed order, and
    // 300 QSOs give each call two or three times.
    q.SetCall(test::PrintTestCall((i * 37) % 101));
    log.push_back(q);
  }
  const std::vector<const CQsoData*> rows = PrintListOrder(log, kPrintDupeCheckList);
  ASSERT_EQ(rows.size(), 300u);
  for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_LE(std::string(rows[i - 1]->GetCall()), std::string(rows[i]->GetCall()));
  // Sorting the pointers themselves brings a repeated one next to its twin. With 300 rows and no
  // repeat, no QSO is lost or printed twice.
  std::vector<const CQsoData*> sorted = rows;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

}  // namespace
}  // namespace qbx
