// The JARL log sheet on the recording canvas: line geometry, the three ruled forms and their
// headings, the line texts, pages and totals, the score page, and the once-per-job data
// against a page-by-page walk from the first sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>

#include "fakes/FakeLogSheetScoring.h"
#include "fakes/RecordingCanvas.h"
#include "print/JarlSheetForm.h"
#include "print/JarlSheetLines.h"
#include "print/JarlSheetTestSupport.h"

namespace qbx {
namespace {

using test::JarlInput;
using test::JarlJob;
using test::JarlLog;
using test::JarlQso;
using test::RecordingCanvas;

struct Page {
  RecordingCanvas canvas;
};

// Draws page `page` of a run of the whole log, lines first, then, unless it is the score
// page, the headings and the form, as the page drawing does.
RecordingCanvas DrawPage(const QsoList& log, PrintJobState& job, int contest, int page, int pageCount,
                         ILogSheetScoring& scoring, int allBand = 0,
                         const std::function<void(JarlSheetPageInput&)>& adjust = nullptr) {
  // The count is filled in only while it is zero and stays in the caller's job. Later pages of the
  // same log reuse it, but a different log or band needs a fresh job, or a count set by hand.
  if (job.sheetQsoCount == 0) {
    for (const CQsoData& q : log) job.sheetQsoCount += allBand == 1 || q.GetBand() == job.sheetBand;
  }
  JarlSheetPageInput in = JarlInput(job, contest, page, pageCount);
  in.allBandLogSheet = allBand;
  // Runs after the defaults are filled in, so what the test sets here wins.
  if (adjust) adjust(in);
  // The run scores every line of the job, not just this page's, because multipliers and totals
  // depend on the lines before.
  const JarlSheetRun run = BuildJarlSheetRun(log, contest, job, allBand, scoring);
  RecordingCanvas canvas;
  PrintJarlSheetLines(canvas, in, run);
  // The score page carries neither headings nor rules, only the text that PrintJarlSheetLines
  // writes.
  if (!IsJarlScorePage(in)) {
    PrintJarlSheetHeadings(canvas, in);
    DrawJarlSheetGrid(canvas, in);
  }
  return canvas;
}

// Matches the x and the whole text, padding included, at any y. The pointer goes into the canvas's
// own list, so it is good only while that canvas lives; null means no such text.
const RecordingCanvas::TextCall* TextAt(const RecordingCanvas& c, int x, const std::string& text) {
  for (const auto& t : c.texts)
    if (t.x == x && t.text == text) return &t;
  return nullptr;
}

// The tops come in the order in which the texts were drawn.
std::vector<int> YsOfTextsAt(const RecordingCanvas& c, int x) {
  std::vector<int> ys;
  for (const auto& t : c.texts)
    if (t.x == x) ys.push_back(t.y);
  return ys;
}

// Positions are an offset plus a number of units of 22 pixels. With the x offset 176, the date
// column at 16 units gives 176 + 352 = 528; with the y offset 154, the first line at 39 units
// gives 154 + 858 = 1012.
TEST(JarlSheetGeometry, LineTopsColumnsMarkersAndReducedFontShift) {
  FakeLogSheetScoring scoring;
  const QsoList log = JarlLog(50);
  PrintJobState job = JarlJob();
  ASSERT_EQ(job.unitX, 22);
  ASSERT_EQ(job.xOffset, 176);
  ASSERT_EQ(job.yOffset, 154);
  RecordingCanvas c = DrawPage(log, job, 1, 1, 1, scoring);

  // Dates at x 528, one a line.
  const std::vector<int> dateYs = YsOfTextsAt(c, 528);
  ASSERT_EQ(dateYs.size(), 50u);
  EXPECT_EQ(dateYs[0], 1012);
  EXPECT_EQ(dateYs[1], 1111);
  EXPECT_EQ(dateYs[49], 5863);
  // The line pitch is 4.5 units, 99 pixels. Line index 49 gives 1012 + 4851 = 5863.
  for (int k = 0; k < 50; ++k) EXPECT_EQ(dateYs[static_cast<std::size_t>(k)], 154 + 858 + static_cast<int>(99 * k));

  // The first line's columns.
  const struct {
    int x;
    const char* text;
  } columns[] = {{528, "2024- 5-3"}, {1060, "1203"},         {1364, "7"},      {1606, "CW"},
                 {1892, "JA1A003      "}, {2596, "599100       "}, {3190, "599003       "}, {3696, "003    "},
                 {3982, " 1"}};
  for (const auto& col : columns) {
    // The lookup ignores y, so a text from a later line, such as JA1A003, serves just as well to
    // check its column.
    const auto* t = TextAt(c, col.x, col.text);
    ASSERT_NE(t, nullptr) << col.text;
  }
  EXPECT_EQ(TextAt(c, 1892, "JA1A001      ")->y, 1012);

  // Marker "10" after line 9, form colour, 7/10 of the data font.
  const auto* marker = TextAt(c, 308, "10");
  ASSERT_NE(marker, nullptr);
  // Line index 9 starts at 1012 + 891 = 1903, and the marker stands 66 pixels, three units, below
  // that.
  EXPECT_EQ(marker->y, 1969);
  EXPECT_EQ(marker->colour, 8421504u);
  // The data font is 70 high, and 7/10 of it is 49. The half-size exchanges further down come to
  // 35 for the same reason.
  EXPECT_EQ(marker->font.height, 49);

  // Exchanges in a font at half size move down by 24 pixels.
  RecordingCanvas half =
      DrawPage(log, job, 1, 1, 1, scoring, 0, [](JarlSheetPageInput& in) { in.exchgScale = 50; });
  const auto* sent = TextAt(half, 2596, "599100       ");
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(sent->y, 1012 + 24);
  EXPECT_EQ(sent->font.height, 35);
  EXPECT_EQ(TextAt(half, 3190, "599001       ")->y, 1012 + 24);

  // Contest 28: the multiplier a unit to the left.
  FakeLogSheetScoring scoring28;
  RecordingCanvas c28 = DrawPage(log, job, 28, 1, 1, scoring28);
  // 3696 less one unit of 22 is 3674.
  EXPECT_NE(TextAt(c28, 3674, "001    "), nullptr);
}

TEST(JarlSheetGeometry, OldFormsLineTops) {
  // The first line stands 33 units down on the old A4 form (726 pixels) and 43 on the old B5 form
  // (946). Both have a pitch of 5 units, 110 pixels, in place of the new form's 99.
  for (const auto& [paper, first] : {std::pair{kJarlPaperOldA4, 154 + 726}, std::pair{kJarlPaperOldB5, 154 + 946}}) {
    FakeLogSheetScoring scoring;
    PrintJobState job = JarlJob(paper);
    RecordingCanvas c = DrawPage(JarlLog(30), job, 1, 1, 1, scoring);
    const std::vector<int> ys = YsOfTextsAt(c, 176 + 10 * 22);  // date column
    ASSERT_EQ(ys.size(), 30u);
    for (int k = 0; k < 30; ++k) EXPECT_EQ(ys[static_cast<std::size_t>(k)], first + 110 * k) << paper;
  }
}

// What one form should look like, with heights in units of 22 pixels below the y offset. `dotted`
// and `columns` are numbers of rules, while `tenthUnits` lists where the solid rules between
// groups of ten lines stand.
struct FormCase {
  int paper;
  int dotted;
  std::vector<int> tenthUnits;
  int columns;
  int boxBottomUnits;
};

TEST(JarlSheetForm, RulesOfEachPaperForm) {
  // A form has one dotted rule more than it has lines: 51 for 50 lines, 41 for 40. The last tenth
  // rule follows from the pitch: 39 + 50 * 4.5 = 264, 33 + 50 * 5 = 283, 43 + 40 * 5 = 243.
  const FormCase cases[] = {
      {kJarlPaperNewA4, 51, {39, 84, 129, 174, 219, 264}, 11, 272},
      {kJarlPaperOldA4, 51, {33, 83, 133, 183, 233, 283}, 9, 289},
      {kJarlPaperOldB5, 41, {43, 93, 143, 193, 243}, 7, 250},
  };
  for (const FormCase& fc : cases) {
    const PrintJobState job = JarlJob(fc.paper);
    JarlSheetPageInput in = JarlInput(job, 1, 1, 1);
    RecordingCanvas c;
    // A pen the grid would not choose itself, so that the check below can tell whether the
    // caller's pen was put back.
    c.pen = {PenStyle::kSolid, 3, 5};
    DrawJarlSheetGrid(c, in);
    EXPECT_EQ(c.pen, (PrintPen{PenStyle::kSolid, 3, 5})) << "pen put back";
    std::vector<RecordingCanvas::LineCall> dotted, solid;
    for (const auto& l : c.lines) {
      EXPECT_EQ(l.pen.colour, 8421504u);
      EXPECT_EQ(l.pen.width, 1);
      (l.pen.style == PenStyle::kDotted ? dotted : solid).push_back(l);
    }
    ASSERT_EQ(static_cast<int>(dotted.size()), fc.dotted) << fc.paper;
    // The two solid rules come first, then the dotted ones, then the rest.
    EXPECT_EQ(c.lines[0].pen.style, PenStyle::kSolid);
    EXPECT_EQ(c.lines[1].pen.style, PenStyle::kSolid);
    EXPECT_EQ(c.lines[2].pen.style, PenStyle::kDotted);
    for (std::size_t i = 0; i < dotted.size(); ++i) {
      const int units = fc.paper == kJarlPaperNewA4 ? static_cast<int>(39 + 4.5 * static_cast<double>(i))
                        : fc.paper == kJarlPaperOldA4 ? 33 + 5 * static_cast<int>(i)
                                                      : 43 + 5 * static_cast<int>(i);
      EXPECT_EQ(dotted[i].y1, 154 + units * 22);
      EXPECT_EQ(dotted[i].y2, dotted[i].y1);
    }
    if (fc.paper == kJarlPaperNewA4) {
      EXPECT_EQ(dotted[1].y1, 154 + 43 * 22);
      EXPECT_EQ(dotted[2].y1, 154 + 48 * 22);
      EXPECT_EQ(dotted[50].y1, 154 + 264 * 22);
    }
    // After the two first: the tenth rules, the column rules, the two box bottoms.
    const std::size_t tenth = fc.tenthUnits.size();
    // The solid rules are checked by their place in the drawing order, so this count has to hold
    // before they are indexed. For the new A4 form it is 2 + 6 + 11 + 2 = 21.
    ASSERT_EQ(solid.size(), 2 + tenth + static_cast<std::size_t>(fc.columns) + 2) << fc.paper;
    for (std::size_t i = 0; i < tenth; ++i) EXPECT_EQ(solid[2 + i].y1, 154 + fc.tenthUnits[i] * 22);
    for (std::size_t i = 0; i < static_cast<std::size_t>(fc.columns); ++i) {
      const auto& col = solid[2 + tenth + i];
      EXPECT_EQ(col.x1, col.x2);
      EXPECT_GT(col.y2, col.y1);
    }
    EXPECT_EQ(solid[solid.size() - 1].y1, 154 + fc.boxBottomUnits * 22);
    EXPECT_EQ(solid[solid.size() - 2].y1, 154 + fc.boxBottomUnits * 22);
  }
  // New A4 column ends: x 51 to 272, x 131 from 34 to 264.
  const PrintJobState job = JarlJob(kJarlPaperNewA4);
  RecordingCanvas c;
  DrawJarlSheetGrid(c, JarlInput(job, 1, 1, 1));
  // Finds the first vertical rule at that many units. If there is none it returns a default
  // LineCall, so the checks on the ends fail without a crash.
  const auto column = [&c](int units) {
    for (const auto& l : c.lines)
      if (l.x1 == 176 + units * 22 && l.x2 == l.x1) return l;
    return RecordingCanvas::LineCall{};
  };
  EXPECT_EQ(column(51).y1, 154 + 30 * 22);
  EXPECT_EQ(column(51).y2, 154 + 272 * 22);
  EXPECT_EQ(column(131).y1, 154 + 34 * 22);
  EXPECT_EQ(column(131).y2, 154 + 264 * 22);
}

// Runs the headings on each of the three forms with the same job, then on the new form with the
// time-right flag on and off. A caption the form lacks must be absent, not just misplaced.
TEST(JarlSheetForm, HeadingsByPaperTimeRightAndBand) {
  struct Case {
    int paper;
    int titleX, titleY;
    bool year, mode;
  } cases[] = {{kJarlPaperNewA4, 8, 19, true, true}, {kJarlPaperOldA4, 8, 12, true, false},
               {kJarlPaperOldB5, 18, 13, false, false}};
  for (const Case& cs : cases) {
    PrintJobState job = JarlJob(cs.paper);
    job.sheetContestName = "ALL JA1 CONTEST";
    job.sheetCall = "JA1ZZZ";
    job.sheetYear = "2024";
    JarlSheetPageInput in = JarlInput(job, 1, 1, 1);
    RecordingCanvas c;
    // A font of the caller's own, to see that the headings put it back.
    c.font = {"before", 11};
    // The contest name is right-aligned by the average character width. Its 15 characters take 15
    // * 30 = 450 pixels, so on the A4 forms it starts at 176 + 4070 - 450 = 3796.
    c.defaultMetrics.aveCharWidth = 30;
    PrintJarlSheetHeadings(c, in);
    const auto* title = c.FindText("LOG SHEET");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x, 176 + cs.titleX * 22);
    EXPECT_EQ(title->y, 154 + cs.titleY * 22);
    EXPECT_EQ(title->font.height, 84);
    EXPECT_EQ(title->colour, 8421504u);
    EXPECT_EQ(c.FindText("Year") != nullptr, cs.year) << cs.paper;
    EXPECT_EQ(c.FindText("Mode") != nullptr, cs.mode) << cs.paper;
    const auto* name = c.FindText("ALL JA1 CONTEST");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->x, 176 + (cs.paper == kJarlPaperOldB5 ? 160 : 185) * 22 - 15 * 30);
    EXPECT_EQ(name->colour, 0u);
    EXPECT_EQ(c.FindText(" 1/ 1")->colour, 0u);
    EXPECT_EQ(c.font.face, "before");
    EXPECT_EQ(c.colour, 0u);
    // The band value: on the old forms of a per-band sheet only.
    EXPECT_EQ(c.FindText("7MHz") != nullptr, cs.paper != kJarlPaperNewA4) << cs.paper;
    // With an all-band sheet the band value must vanish from the old forms as well, since no
    // single band applies.
    in.allBandLogSheet = 1;
    RecordingCanvas all;
    PrintJarlSheetHeadings(all, in);
    EXPECT_EQ(all.FindText("7MHz"), nullptr);
  }
  // The time-right flag switches the new form's date and time captions.
  for (int right : {1, 0}) {
    const PrintJobState job = JarlJob(kJarlPaperNewA4, right);
    RecordingCanvas c;
    PrintJarlSheetHeadings(c, JarlInput(job, 1, 1, 1));
    EXPECT_EQ(c.FindText("Date") != nullptr, right == 1);
    EXPECT_EQ(c.FindText("Time") != nullptr, right == 1);
    EXPECT_EQ(c.FindText("Y-M-D") != nullptr, right == 1);
    EXPECT_EQ(c.FindText("Date Time") != nullptr, right == 0);
    const auto* zone = c.FindText("JST");
    ASSERT_NE(zone, nullptr);
    // The zone moves by one unit, from 176 + 902 = 1078 to 1100, when the flag is off.
    EXPECT_EQ(zone->x, 176 + (right == 1 ? 41 : 42) * 22);
  }
}

// One QSO's line texts by column x.
std::map<int, std::string> LineTexts(const RecordingCanvas& c, int y) {
  std::map<int, std::string> out;
  // The window of 60 pixels takes in texts moved down for a reduced font, 24 at half size, but not
  // the next line, which is at least 99 lower. The colour test leaves out what is printed in the
  // form colour, and the x limit leaves out what stands right of the remarks.
  for (const auto& t : c.texts)
    if (t.y >= y && t.y < y + 60 && t.colour == 0u && t.x < 176 + 190 * 22) out[t.x] = t.text;
  return out;
}

TEST(JarlSheetLines, TextsOfOneLineByContestAndOptions) {
  const int date = 528, time = 1060, band = 1364, mode = 1606, call = 1892, sent = 2596, rcvd = 3190,
            multi = 3696, points = 3982, remarks = 176 + 181 * 22;
  // Both QSOs receive the same exchange, so the multiplier 13 is new on the first line and already
  // known on the second.
  QsoList log;
  log.push_back(JarlQso("JA1ABC", "599100", "59913"));
  log.push_back(JarlQso("JA1XYZ", "599100", "59913"));
  {
    FakeLogSheetScoring scoring;
    PrintJobState job = JarlJob();
    RecordingCanvas c = DrawPage(log, job, 1, 1, 1, scoring);
    // Indexing the map gives an empty string for a column without text. To check that nothing was
    // written at all, the tests use count() instead.
    auto line = LineTexts(c, 1012);
    EXPECT_EQ(line[date], "2024- 5-3");
    EXPECT_EQ(line[time], "1234");
    EXPECT_EQ(line[call], "JA1ABC       ");
    EXPECT_EQ(line[sent], "599100       ");
    EXPECT_EQ(line[rcvd], "59913        ");
    EXPECT_EQ(line[multi], "13     ");
    EXPECT_EQ(line[points], " 1");
    EXPECT_EQ(line[band], "7");
    EXPECT_EQ(line[mode], "CW");
    // The same multiplier again: no text.
    EXPECT_EQ(LineTexts(c, 1111).count(multi), 0u);
    // Page totals: 2 QSOs, 1 multiplier, 2 points.
    const int totalY = 154 + static_cast<int>(267.5 * 22);
    EXPECT_NE(c.FindText(" 2"), nullptr);
    // The totals stand at 154 + 5885 = 6039, 267.5 units down. The check goes by x because the
    // same " 2" appears in two of the boxes.
    for (const auto& [x, text] : std::map<int, std::string>{{176 + 54 * 22, " 2"}, {multi, " 1"}, {176 + 172 * 22, " 2"}}) {
      const auto* t = TextAt(c, x, text);
      ASSERT_NE(t, nullptr) << x;
      EXPECT_EQ(t->y, totalY);
    }
  }
  {
    FakeLogSheetScoring scoring;
    PrintJobState job = JarlJob();
    job.colon = 1;
    EXPECT_EQ(LineTexts(DrawPage(log, job, 1, 1, 1, scoring), 1012)[time], "12:34");
  }
  {
    FakeLogSheetScoring scoring;
    PrintJobState job = JarlJob(kJarlPaperNewA4, 0);
    auto line = LineTexts(DrawPage(log, job, 1, 1, 1, scoring), 1012);
    // Without the time-right flag the date moves to 14 units and loses its year, and the time
    // moves to 27 units.
    EXPECT_EQ(line[176 + 14 * 22], " 5/3");
    EXPECT_EQ(line[176 + 27 * 22], "1234");
  }
  {
    // Contest 0: blank points and no multiplier total.
    FakeLogSheetScoring scoring;
    PrintJobState job = JarlJob();
    RecordingCanvas c = DrawPage(log, job, 0, 1, 1, scoring);
    EXPECT_EQ(LineTexts(c, 1012)[points], "  ");
    const int totalY = 154 + static_cast<int>(267.5 * 22);
    for (const auto& t : c.texts) EXPECT_FALSE(t.y == totalY && t.x == multi) << t.text;
  }
  {
    // Contest 100 drops the report; 111 loses the slash before the last character.
    QsoList phone;
    phone.push_back(JarlQso("JA1ABC", "59100", "59200", kBand7, kModeSSB));
    FakeLogSheetScoring scoring;
    PrintJobState job = JarlJob();
    // The SSB report has two digits, so 59100 becomes 100. The text is then 11 wide, the usual 13
    // less the two characters dropped.
    auto line = LineTexts(DrawPage(phone, job, 100, 1, 1, scoring), 1012);
    EXPECT_EQ(line[sent], "100" + std::string(8, ' '));
    EXPECT_EQ(line[rcvd], "200" + std::string(8, ' '));
    QsoList slash;
    slash.push_back(JarlQso("JA1ABC", "599100/1", "599200"));
    // A job of its own, because DrawPage has left the other log's count in the first one.
    PrintJobState job111 = JarlJob();
    EXPECT_EQ(LineTexts(DrawPage(slash, job111, 111, 1, 1, scoring), 1012)[sent], "5991001      ");
  }
  {
    // RTTY with a speed in the remarks; renaming of SSB; the operator in the remarks column.
    QsoList modes;
    CQsoData rtty = JarlQso("JA1ABC", "599100", "599200", kBand7, kModeRTTY);
    // The speed is read from the remarks and joined to the mode, giving RTTY50. It still has to
    // work when the operator takes the place of the remarks in their column, as here.
    rtty.SetRemarks("50bps");
    rtty.SetOperator("TARO");
    modes.push_back(rtty);
    modes.push_back(JarlQso("JA1DEF", "59100", "59200", kBand7, kModeSSB));
    FakeLogSheetScoring scoring;
    PrintJobState job = JarlJob();
    job.operatorInRemarks = 1;
    JarlModeAlias alias;
    alias.renaming = 1;
    // Slots 0 and 2 both name mode 3, SSB; the first of them decides, so PH is printed and XX is
    // not.
    alias.modes = {3, 0, 3, 0};
    alias.names = {"PH", "", "XX", ""};
    RecordingCanvas c = DrawPage(modes, job, 1, 1, 1, scoring, 0, [&](JarlSheetPageInput& in) { in.alias = alias; });
    EXPECT_EQ(LineTexts(c, 1012)[mode], "RTTY50");
    EXPECT_EQ(LineTexts(c, 1012)[remarks], "TARO");
    EXPECT_EQ(LineTexts(c, 1111)[mode], "PH");
    // The names stay filled in, so a printed SSB shows that the switch alone turns the renaming
    // off.
    alias.renaming = 0;
    PrintJobState job2 = JarlJob();
    RecordingCanvas off = DrawPage(modes, job2, 1, 1, 1, scoring, 0, [&](JarlSheetPageInput& in) { in.alias = alias; });
    EXPECT_EQ(LineTexts(off, 1111)[mode], "SSB");
  }
}

TEST(JarlSheetLines, ModeAliasFirstSlotWinsAndNoneNeverMatches) {
  JarlModeAlias alias;
  alias.renaming = 1;
  // A slot holding 0 stands for no mode and is passed over. SSB, 3, is found in slot 1 before slot
  // 2, and CW, 1, in slot 3.
  alias.modes = {0, 3, 3, 1};
  alias.names = {"NONE", "PH", "XX", "C"};
  std::string out = "junk";
  EXPECT_EQ(GetPrintModeAlias(alias, kModeSSB, out), 1);
  EXPECT_EQ(out, "PH");
  EXPECT_EQ(GetPrintModeAlias(alias, kModeCW, out), 1);
  EXPECT_EQ(out, "C");
  EXPECT_EQ(GetPrintModeAlias(alias, kModeRTTY, out), 0);
  // The output is emptied when nothing matches, so the name from an earlier call does not linger.
  EXPECT_EQ(out, "");
  alias.renaming = 0;
  EXPECT_EQ(GetPrintModeAlias(alias, kModeSSB, out), 0);
}

TEST(JarlSheetPages, FiftyOneQsosMarkersBoxesAndSheetNumbers) {
  const QsoList log = JarlLog(51);
  const std::vector<std::string> markers = {"10", "20", "30", "40", "50"};
  // Each page gets its own scoring and job, so page 2 has to come out right without page 1 having
  // been drawn.
  for (int page : {1, 2}) {
    FakeLogSheetScoring scoring;
    PrintJobState job = JarlJob();
    RecordingCanvas c = DrawPage(log, job, 1, page, 2, scoring);
    EXPECT_EQ(YsOfTextsAt(c, 528).size(), page == 1 ? 50u : 1u);
    std::vector<std::string> written;
    for (const auto& t : c.texts)
      if (t.x == 308) written.push_back(t.text);
    // Page 2 has one QSO but still carries all five markers: they belong to the form's lines, not
    // to the lines in use.
    EXPECT_EQ(written, markers);
    // The box counts this sheet alone, 50 and then 1, not a running total. The number is padded to
    // two places.
    const auto* box = TextAt(c, 176 + 54 * 22, page == 1 ? "50" : " 1");
    ASSERT_NE(box, nullptr);
    EXPECT_NE(c.FindText(page == 1 ? " 1/ 2" : " 2/ 2"), nullptr);
  }
  // B5: 41 QSOs make two sheets of 40.
  {
    FakeLogSheetScoring scoring;
    PrintJobState job = JarlJob(kJarlPaperOldB5);
    // BuildJarlSheetRun is called directly here, without DrawPage to fill in the count it works
    // from.
    job.sheetQsoCount = 41;
    EXPECT_EQ(BuildJarlSheetRun(JarlLog(41), 1, job, 0, scoring).Sheets(), 2);
  }
  // Score on the last page: the sheet reads 1/1, the second page only the score.
  {
    FakeLogSheetScoring scoring;
    PrintJobState job = JarlJob();
    job.scoreOnLastPage = 1;
    const QsoList fifty = JarlLog(50);
    RecordingCanvas first = DrawPage(fifty, job, 1, 1, 2, scoring);
    // The page count of 2 includes the score page, which the sheet number leaves out, hence 1 of
    // 1.
    EXPECT_NE(first.FindText(" 1/ 1"), nullptr);
    RecordingCanvas score = DrawPage(fifty, job, 1, 2, 2, scoring);
    EXPECT_TRUE(score.lines.empty());
    EXPECT_EQ(score.FindText("LOG SHEET"), nullptr);
    EXPECT_EQ(score.FindText("10"), nullptr);
    // The score page is drawn on its own canvas and still knows all 50 stations, since the totals
    // come from the run and not from pages drawn earlier.
    EXPECT_NE(score.FindText("total worked station is   50"), nullptr);
    // Three pages with the score page: 1/2 and 2/2.
    PrintJobState job3 = JarlJob();
    // A new job is needed because the other one keeps the count of 50, while this log has 51 QSOs.
    job3.scoreOnLastPage = 1;
    EXPECT_NE(DrawPage(log, job3, 1, 1, 3, scoring).FindText(" 1/ 2"), nullptr);
    EXPECT_NE(DrawPage(log, job3, 1, 2, 3, scoring).FindText(" 2/ 2"), nullptr);
  }
  // A band without QSOs: the empty form only.
  {
    FakeLogSheetScoring scoring;
    PrintJobState job = JarlJob();
    // All of the log is on another band, so the count stays 0 and the run has no sheets.
    job.sheetBand = kBand14;
    RecordingCanvas c = DrawPage(log, job, 1, 1, 1, scoring);
    EXPECT_NE(c.FindText("LOG SHEET"), nullptr);
    // The complete new A4 form: 72 rules, of which 51 are dotted.
    EXPECT_EQ(c.lines.size(), 2u + 51u + 6u + 11u + 2u);
    EXPECT_TRUE(YsOfTextsAt(c, 528).empty());
  }
}

// A duplicate keeps its place on the sheet, with its date and the word dupe in the remarks column,
// but has blank points. Of three QSOs the box therefore counts two, and the total is two points.
TEST(JarlSheetPages, Contest250DupeTakesItsLineButNotTheQsoBox) {
  QsoList log = JarlLog(3);
  std::next(log.begin())->SetDupeFlag(1);
  FakeLogSheetScoring scoring;
  PrintJobState job = JarlJob();
  RecordingCanvas c = DrawPage(log, job, 250, 1, 1, scoring, 1);
  const int u = 176 + 181 * 22;
  const auto* dupe = c.FindText("dupe");
  ASSERT_NE(dupe, nullptr);
  EXPECT_EQ(dupe->x, u);
  EXPECT_EQ(dupe->y, 1111);
  EXPECT_EQ(YsOfTextsAt(c, 528).size(), 3u);
  EXPECT_EQ(LineTexts(c, 1111)[3982], "  ");
  EXPECT_NE(TextAt(c, 176 + 54 * 22, " 2"), nullptr);
  PrintJobState counted = JarlJob();
  // The second run bypasses DrawPage, so the count has to be set by hand. It includes the
  // duplicate, because it is a count of lines to fill.
  counted.sheetQsoCount = 3;
  const JarlSheetRun run = BuildJarlSheetRun(log, 250, counted, 1, scoring);
  EXPECT_EQ(run.lines[1].points, 0);
  EXPECT_EQ(run.total.points, 2);
}

TEST(JarlSheetScore, ScorePageByContest) {
  // The totals hold points, multipliers and second multipliers in their last three places. Contest
  // 21 multiplies all three, 51 * 20 * 5 = 5100; 42 adds the multipliers first, 51 * 25 = 1275; 15
  // adds ten per multiplier, 51 + 200 = 251; and 249 uses the second multiplier alone, 51 * 3 =
  // 153. Contest 193 drops the product when there are no multipliers. The last case,
  // 9000000000000, does not fit in 32 bits.
  struct Case {
    int contest;
    JarlSheetTotals total;
    std::vector<std::string> texts;
  } cases[] = {
      {0, {0, 51, 20, 0}, {"total worked station is   51"}},
      {1, {0, 51, 20, 0}, {"total point is   51", "total multi is   20", "point * multi = 1020"}},
      {15, {0, 51, 20, 0}, {"totalpoints= point + multi*10 = 251"}},
      {21, {0, 51, 20, 5}, {"total 2nd multi is    5", "point * multi1 * multi2 = 5100"}},
      {42, {0, 51, 20, 5}, {"point * (multi1 + multi2) = 1275"}},
      {193, {0, 51, 0, 0}, {"point  = 51"}},
      {193, {0, 51, 20, 0}, {"point * multi = 1020"}},
      {99, {0, 51, 20, 0}, {"point * multi = 1020"}},
      {249, {0, 51, 20, 3}, {"point * multi = 153"}},
      {232, {0, 51, 20, 3}, {"total prefix multi is    3", "point * multiGL * multiprefix = 3060"}},
      {1, {0, 3000000, 3000000, 0}, {"point * multi = 9000000000000"}},
  };
  for (const Case& cs : cases) {
    PrintJobState job = JarlJob();
    job.sheetQsoCount = 51;
    job.scoreOnLastPage = 1;
    RecordingCanvas c;
    DrawJarlSheetScore(c, JarlInput(job, cs.contest, 2, 2), cs.total);
    for (const std::string& text : cs.texts) EXPECT_NE(c.FindText(text), nullptr) << cs.contest << " " << text;
    // Contest 0 has no score to work out, so the number of stations is its only text.
    if (cs.contest == 0) EXPECT_EQ(c.texts.size(), 1u);
    EXPECT_EQ(c.texts[0].x, 176 + 50 * 22);
    EXPECT_EQ(c.texts[0].y, 154 + 50 * 22);
    // The background mode is changed once before the texts and set back to true after them.
    EXPECT_EQ(c.backgroundModes, (std::vector<bool>{false, true}));
  }
}

TEST(JarlSheetLines, MultiplierTextsByContestAndNews) {
  // The lists as they stand after the QSO was scored: its own multiplier is the last entry, and
  // the ones before it are older.
  MultiplierRun run;
  run.first.Append("11");
  run.first.Append("13");
  run.second.Append("AB");
  // A `result` of 0 means the first multiplier is new, a `status` of 0 the second. `extra` is how
  // many entries are taken from the end of the first list: 2 gives 11,13 and 1 gives 13. Some
  // contests print `e`, as 42 does with HS; when its first multiplier is not new, four blanks hold
  // the place, so HS stays in line.
  struct Case {
    int contest, result, status, extra;
    const char* e;
    std::string text;
  } cases[] = {
      {1, 0, 0, 1, "", "AB,13     "},      {21, 0, 0, 1, "", "13  ,AB"},  {28, 0, 0, 1, "", "13 ,AB"},
      {42, 0, 0, 1, "HS", "13  HS"},       {80, 0, 0, 1, "", "13,AB"},    {96, 0, 0, 2, "", "AB,11,13     "},
      {96, 0, 0, 1, "", "AB,13     "},     {232, 0, 0, 1, "X", "13   X"},  {249, 0, 0, 1, "E", "E      "},
      {123, 0, 1, 2, "", "11,13     "},    {1, 0, 1, 1, "", "13     "},   {42, 1, 0, 0, "HS", "    HS"},
      {1, 1, 0, 0, "", "AB"},              {1, 1, 1, 0, "", ""},
  };
  for (const Case& cs : cases)
    EXPECT_EQ(FormatJarlSheetMultiplier(cs.contest, cs.result, cs.status, run, cs.e, cs.extra), cs.text)
        << cs.contest << "/" << cs.result << cs.status;
}

// The page-by-page walk: every page walks all sheets from the first with fresh lists and
// counters and draws only its own sheet.
void WalkPage(PrintCanvas& canvas, const QsoList& log, const JarlSheetPageInput& in, int allBand,
              ILogSheetScoring& scoring) {
  const PrintJobState& job = *in.job;
  // Colour and font are part of each recorded text, so they have to be selected as the real
  // drawing selects them.
  canvas.SetTextColour(in.dataColour);
  const PrintFont previous = canvas.SelectFont(in.dataFont);
  const int sheets = JarlSheetCount(job.sheetQsoCount, job.linesPerPage);
  // Without sheets nothing is drawn, not even a score page, but the font is still put back.
  if (sheets == 0) {
    canvas.SelectFont(previous);
    return;
  }
  const int type = scoring.SelectMultiplierType(job.sheetBand);
  // The lists and `total` run through the whole job, while `sheet` starts anew on each sheet.
  // Fresh lists on each sheet would make a multiplier count as new again.
  MultiplierRun lists;
  JarlSheetTotals total;
  auto it = log.begin();
  for (int s = 1; s <= sheets; ++s) {
    JarlSheetTotals sheet;
    const int n = JarlSheetLinesOf(s, job.sheetQsoCount, job.linesPerPage);
    for (int k = 0; k < job.linesPerPage; ++k) {
      if (k < n) {
        while (it != log.end() && !(allBand == 1 || it->GetBand() == job.sheetBand)) ++it;
        if (it != log.end()) {
          // Scored on every sheet, drawn on only one: the call updates the lists and both totals,
          // which the later lines depend on.
          const JarlSheetLine line = ScoreJarlSheetQso(*it, in.contest, job, type, lists, scoring, sheet, total);
          ++it;
          if (s == in.page) DrawJarlSheetLine(canvas, in, k, line);
        }
      }
      // Outside the test for a QSO, so empty lines get their markers too. It comes after the
      // line's own text, and that order matters because SameCalls compares call by call.
      if (s == in.page && (k + 1) % 10 == 0 && !IsJarlScorePage(in)) DrawJarlSheetMarker(canvas, in, k);
    }
    if (s == in.page) DrawJarlSheetTotals(canvas, in, sheet);
  }
  // The score page lies beyond the last sheet, so the loop has drawn nothing for it and has only
  // gathered the total.
  if (IsJarlScorePage(in)) DrawJarlSheetScore(canvas, in, total);
  canvas.SelectFont(previous);
}

// Compares the texts in drawing order and the background modes; ruled lines are left out. The
// sizes are compared first, so one index can serve both lists.
bool SameCalls(const RecordingCanvas& a, const RecordingCanvas& b) {
  if (a.texts.size() != b.texts.size() || a.backgroundModes != b.backgroundModes) return false;
  for (std::size_t i = 0; i < a.texts.size(); ++i) {
    const auto& x = a.texts[i];
    const auto& y = b.texts[i];
    if (x.x != y.x || x.y != y.y || x.text != y.text || !(x.font == y.font) || x.colour != y.colour) return false;
  }
  return true;
}

TEST(JarlSheetRunData, PagesFromTheJobDataEqualTheWalkFromTheFirstSheet) {
  // A fixed seed gives the same logs on every run, so a failing round can be repeated.
  std::mt19937 rng(20240503);
  const int contests[] = {0, 1, 21, 24, 28, 42, 96, 193, 249, 250};
  std::size_t compared = 0;
  for (int round = 0; round < 40; ++round) {
    const int contest = contests[rng() % std::size(contests)];
    // Only the two contests that allow an all-band sheet ever get one.
    const int allBand = (contest == 0 || contest == 250) && rng() % 2 == 0 ? 1 : 0;
    const int paper = static_cast<int>(rng() % 3);
    QsoList log;
    // From 0 to 159 QSOs: an empty log as well as up to four sheets of 40 lines.
    const int n = static_cast<int>(rng() % 160);
    for (int i = 0; i < n; ++i) {
      char call[16], rcvd[16];
      std::snprintf(call, sizeof call, "JA%dX%03d", i % 10, i);
      // Just 30 different exchanges, so in longer logs multipliers repeat, often on a later sheet
      // than their first use. That is where a page drawn without its history would differ.
      std::snprintf(rcvd, sizeof rcvd, "599%02d", static_cast<int>(rng() % 30));
      CQsoData q = JarlQso(call, "599100", rcvd, rng() % 3 == 0 ? kBand14 : kBand7,
                           rng() % 4 == 0 ? kModeSSB : kModeCW, test::UtcAt(2024, 5, 3) + 61 * i);
      if (rng() % 7 == 0) q.SetDupeFlag(1);
      log.push_back(q);
    }
    PrintJobState job = JarlJob(paper, static_cast<int>(rng() % 2));
    job.scoreOnLastPage = static_cast<int>(rng() % 2);
    job.sheetBand = rng() % 2 ? kBand7 : kBand14;
    job.cwPoints = 2;
    job.phonePoints = 1;
    // This has to be the same band test as in the walk, or the two would disagree on how many
    // lines there are.
    for (const CQsoData& q : log) job.sheetQsoCount += allBand == 1 || q.GetBand() == job.sheetBand;
    // Both sides need the same rules but separate scoring objects. Call JA3X013 has the second
    // multiplier 3, from its third character, and 3 points, from its seventh.
    const auto configure = [&](FakeLogSheetScoring& s) {
      s.excludedModes = {kModeSSB};
      s.second = [](const CQsoData& q) { return std::string(q.GetCall()).substr(2, 1); };
      s.rule = [](int, const CQsoData& q) {
        return ILogSheetScoring::Points{static_cast<std::int64_t>(q.GetCall()[6] - '0'), "E"};
      };
    };
    FakeLogSheetScoring once;
    configure(once);
    const JarlSheetRun run = BuildJarlSheetRun(log, contest, job, allBand, once);
    const int sheets = run.Sheets();
    // At least one page, so that an empty band is compared too.
    const int pages = std::max(1, sheets + job.scoreOnLastPage);
    for (int page = 1; page <= pages; ++page) {
      JarlSheetPageInput in = JarlInput(job, contest, page, pages);
      in.allBandLogSheet = allBand;
      in.exchgScale = 70;
      in.multiScale = 80;
      RecordingCanvas fromData, fromWalk;
      PrintJarlSheetLines(fromData, in, run);
      // New for each page, since the walk starts again from the first sheet, whereas `once` served
      // the whole run.
      FakeLogSheetScoring walking;
      configure(walking);
      WalkPage(fromWalk, log, in, allBand, walking);
      ASSERT_TRUE(SameCalls(fromData, fromWalk)) << "round " << round << " contest " << contest << " page " << page;
      compared += fromData.texts.size();
    }
  }
  // Two empty canvases also compare equal; this makes sure that the rounds really drew something.
  EXPECT_GT(compared, 2000u);
}

}  // namespace
}  // namespace qbx
