// The log-sheet branch of the print preparation with scripted dialogs: presets of the header
// dialog, settings written at each step, the band picker, warnings, page counts, and a job
// printed through the print path.
#include <gtest/gtest.h>

#include "fakes/FakeLogSheetScoring.h"
#include "fakes/RecordingCanvas.h"
#include "fakes/ScriptedPrintDialogs.h"
#include "contest/ContestCatalogue.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "print/JarlSheetPrepare.h"
#include "print/JarlSheetTestSupport.h"
#include "print/PrintTestLog.h"
#include "print/Printing.h"
#include "support/TempFolder.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

using test::ScriptedJarlDialogs;

// A Printing object wired to scripted dialogs, a temporary settings file and a log of 120 QSOs. A
// test sets the scripts and members first, then calls Prepare, then looks at the job, the settings
// or a canvas.
struct JarlPrepareFixture : ::testing::Test {
  TempFolder dir;
  // Lies inside `dir`, which therefore has to be declared first.
  IniStore ini{dir.File("quelbrix.ini")};
  ScriptedMessageBox box;
  ManualClock clock{test::UtcAt(2026, 1, 1)};
  test::ScriptedPrintSelection selection;
  test::ScriptedPrintChoosers choosers;
  ScriptedJarlDialogs dialogs;
  FakeLogSheetScoring scoring;
  QsoList log = test::PrintTestLog(120);
  int contest = 1;
  std::unique_ptr<Printing> printing;
  int sheetWalksRestored = 0;  // the current band recounted after the lines' walk

  void SetUp() override {
    // The log and the contest are handed over as functions that read the members, so a test can
    // still change either one after SetUp and before Prepare.
    PrintingContext context{ini, box, clock, selection, choosers, [this]() -> const QsoList& { return log; },
                            [this] { return contest; }, [] { return false; }, [](int) { return 1; },
                            "/nonexistent-folder", nullptr};
    context.jarlDialogs = &dialogs;
    context.sheetScoring = [this]() -> ILogSheetScoring* { return &scoring; };
    context.afterSheetWalk = [this] { ++sheetWalksRestored; };
    printing = std::make_unique<Printing>(std::move(context));
  }
  bool Prepare(std::function<void(PrSelControls&)> edit = nullptr, PrintInfo* infoOut = nullptr) {
    // Each call queues one answer of the print selection, with the log sheet chosen; `edit`
    // changes the selection's controls before they are taken over.
    selection.script.push_back({std::move(edit), {}, kPrSelLogSheet});
    PrintInfo info;
    const bool ok = printing->OnPreparePrinting(info);
    if (infoOut) *infoOut = info;
    return ok;
  }
  // Counts over all boxes shown since the fixture was built, not just those of the latest Prepare.
  int BoxesWith(const char* text) const {
    int n = 0;
    for (const auto& s : box.shown()) n += s.text == J(text);
    return n;
  }
};

// Shows the order of the writes: the header dialog's values are stored before the band picker
// runs, the offsets and the mode renaming only after it. A cancel in the picker therefore leaves
// the first group written and the second absent.
TEST_F(JarlPrepareFixture, BandPickerCancelKeepsTheHeaderKeysButStoresNoOffsets) {
  dialogs.pickerResult = 2;
  dialogs.edit = [](JarlDialogValues& v) {
    v.call = "JA1ZZZ";
    v.contestName = "ALL JA1 CONTEST";
  };
  EXPECT_FALSE(Prepare([](PrSelControls& c) { c.xOffset = "20"; }));
  EXPECT_EQ(dialogs.pickerRuns, 1);
  EXPECT_EQ(ini.GetString("ELogJARL", "CatCall"), "JA1ZZZ");
  EXPECT_EQ(ini.GetString("SummaryJARL", "CName1"), "ALL JA1 CONTEST");
  EXPECT_FALSE(ini.HasKey("Print", "X_OFF"));
  EXPECT_FALSE(ini.HasKey("PrintJARL", "ModeAssign"));
}

TEST_F(JarlPrepareFixture, DialogPresetsAndTheJobItSets) {
  ini.WriteString("PrintJARL", "Colon", "1");
  ini.WriteString("PrintJARL", "ModeAssignMode1", "3");
  ini.WriteString("PrintJARL", "ModeAssignName1", "PH");
  ini.WriteString("PrintJARL", "Footer", "");
  dialogs.edit = [](JarlDialogValues& v) {
    // 23 characters. The job keeps the first 20, while the settings keep all of them, so the
    // dialog's value is not lost by the cut.
    v.call = "JA1ZZZ/1234567890123456";  // longer than the heading takes
    v.modeRenaming = 1;
    // 40 characters, of which 32 are stored.
    v.modeName[1] = std::string(40, 'N');
    v.operatorInRemarks = 1;
  };
  PrintInfo info;
  ASSERT_TRUE(Prepare([](PrSelControls& c) { c.paper = 2; c.scoreOnLastPage = 1; }, &info));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  const JarlDialogValues& shown = dialogs.shown[0];
  EXPECT_EQ(shown.call, "");  // no stored call sign
  EXPECT_EQ(shown.contestName, GetCurrentContestName(1, ini));
  // The clock stands at 2026, so this year is not taken from it.
  EXPECT_EQ(shown.year, "2024");
  EXPECT_EQ(shown.colon, 1);
  EXPECT_EQ(shown.utc, 0);
  EXPECT_EQ(shown.modeIndex[1], 3);
  EXPECT_EQ(shown.modeName[1], "PH");

  const PrintJobState& job = printing->Job();
  EXPECT_EQ(printing->View().printKind, kPrintJarlLogSheet);
  EXPECT_EQ(job.paperType, 0);  // B5
  EXPECT_EQ(job.linesPerPage, 40);
  EXPECT_EQ(job.sheetBand, kBand7);
  EXPECT_EQ(job.sheetQsoCount, 120);
  // 120 QSOs at 40 lines make three sheets, and scoreOnLastPage adds one page.
  EXPECT_EQ(printing->PageCount(), 4);  // three sheets and the score page
  EXPECT_EQ(info.maxPage, 4);
  EXPECT_EQ(job.sheetCall, "JA1ZZZ/1234567890123");
  EXPECT_EQ(job.colon, 1);
  EXPECT_EQ(job.operatorInRemarks, 1);
  EXPECT_EQ(ini.GetString("ELogJARL", "CatCall"), "JA1ZZZ/1234567890123456");
  EXPECT_EQ(ini.GetInt("PrintJARL", "form", -1), 2);
  EXPECT_EQ(ini.GetInt("PrintJARL", "ModeAssign", -1), 1);
  EXPECT_EQ(ini.GetString("PrintJARL", "ModeAssignName1"), std::string(32, 'N'));
  EXPECT_EQ(ini.GetInt("Print", "X_OFF", 0), 8);
  EXPECT_EQ(printing->View().modeRenaming, 1);
}

TEST_F(JarlPrepareFixture, AllBandSheetOnAnOldFormWarnsAndPrints) {
  contest = 0;
  dialogs.allBand = 1;
  // One QSO on another band. A sheet for 7 MHz alone would count 119; the 120 below shows that no
  // band is filtered out.
  log.back().SetBand(kBand14);
  ASSERT_TRUE(Prepare([](PrSelControls& c) { c.paper = 1; }));
  EXPECT_EQ(BoxesWith("新JARL用紙を選択しないとバンドが印刷されません"), 1);
  // The all-band button makes a band choice needless, so the picker is skipped.
  EXPECT_EQ(dialogs.pickerRuns, 0);
  EXPECT_EQ(printing->Job().sheetQsoCount, 120);
  EXPECT_EQ(printing->PageCount(), 3);
  // On the new form no warning.
  ASSERT_TRUE(Prepare([](PrSelControls& c) { c.paper = 0; }));
  // Still 1 over both preparations, so the second one added no box.
  EXPECT_EQ(BoxesWith("新JARL用紙を選択しないとバンドが印刷されません"), 1);
}

TEST_F(JarlPrepareFixture, DialogCancelAbandonsAndTheAllBandButtonIsForTwoContests) {
  dialogs.result = kDlgJarlCancel;
  EXPECT_FALSE(Prepare());
  EXPECT_EQ(dialogs.pickerRuns, 0);
  EXPECT_FALSE(ini.HasKey("ELogJARL", "CatCall"));
  // Of the contest numbers 0 to 254 only 0 and 250 allow the sheet.
  for (int c = 0; c < 255; ++c) EXPECT_EQ(JarlAllBandSheetAllowed(c), c == 0 || c == 250) << c;
  // The ends 118 and 138 both lie 118 above their band, 0 and 20. 830 and 832 stand apart from
  // that run and give 21 and 22; the cancel result 2 gives -1, no band.
  EXPECT_EQ(JarlBandOfPickerResult(118), 0);
  EXPECT_EQ(JarlBandOfPickerResult(138), 20);
  EXPECT_EQ(JarlBandOfPickerResult(830), 21);
  EXPECT_EQ(JarlBandOfPickerResult(832), 22);
  EXPECT_EQ(JarlBandOfPickerResult(2), -1);
}

TEST_F(JarlPrepareFixture, PreparedJobPrintsItsPagesAndABandWithoutQsosGetsTheEmptyForm) {
  dialogs.edit = [](JarlDialogValues& v) { v.call = "JA1ZZZ"; };
  ASSERT_TRUE(Prepare());
  // Preparing alone does not walk the lines; that happens when the job is printed.
  EXPECT_EQ(sheetWalksRestored, 0);
  test::RecordingCanvas canvas;
  printing->OnBeginPrinting(canvas);
  // Page 3 is printed without pages 1 and 2 before it. At 50 lines a sheet it holds QSOs 101 to
  // 120, so JA1A120 is there and JA1A100, the last of page 2, is not.
  printing->OnPrint(canvas, 3);
  EXPECT_NE(canvas.FindText("LOG SHEET"), nullptr);
  EXPECT_NE(canvas.FindText(" 3/ 3"), nullptr);
  EXPECT_NE(canvas.FindText("JA1ZZZ"), nullptr);
  EXPECT_NE(canvas.FindText("JA1A120      "), nullptr);
  EXPECT_EQ(canvas.FindText("JA1A100      "), nullptr);

  // The lines' walk registered the sheet band's multipliers: the current band is recounted
  // once after it, and only then.
  EXPECT_EQ(sheetWalksRestored, 1);

  dialogs.pickerResult = 122;  // 14 MHz: nothing logged there
  ASSERT_TRUE(Prepare());
  // No QSOs means no counted pages, yet page 1 can still be printed and then reads 1 of 1.
  EXPECT_EQ(printing->PageCount(), 0);
  test::RecordingCanvas empty;
  printing->OnBeginPrinting(empty);
  printing->OnPrint(empty, 1);
  EXPECT_NE(empty.FindText("LOG SHEET"), nullptr);
  EXPECT_NE(empty.FindText(" 1/ 1"), nullptr);
}

}  // namespace
}  // namespace qbx
