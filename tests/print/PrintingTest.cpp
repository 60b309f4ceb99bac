// The print path with scripted dialogs: preparation, settings written and kept, the pages by
// kind, the empty log, the font and colour commands.
#include <gtest/gtest.h>

#include <deque>

#include "fakes/RecordingCanvas.h"
#include "fakes/ScriptedPrintDialogs.h"
#include "contest/ContestCatalogue.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "print/PrintTestLog.h"
#include "print/Printing.h"
#include "support/TempFolder.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

using test::RecordingCanvas;

using test::ScriptedPrintSelection;
using ScriptedChoosers = test::ScriptedPrintChoosers;

// Runs the print path from the selection dialog to the drawn page with scripted answers. Prepare
// queues one dialog step and calls OnPreparePrinting, which stores the settings and decides
// whether a job follows. A test that goes on to print calls OnBeginPrinting, where the canvas
// resolution turns the settings into pixels, and then OnPrint for each page. The ini file, message
// box and choosers are shared with the Printing object, so the tests read results from them.
// Printing is declared last and is therefore destroyed before the objects its context was built
// from.
struct PrintingFixture : ::testing::Test {
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  ScriptedMessageBox box;
  // The clock stands in 2026 and the test log in 2024, so the year in a composed header shows
  // which of the two was used.
  ManualClock clock{test::UtcAt(2026, 1, 1)};
  ScriptedPrintSelection selection;
  ScriptedChoosers choosers;
  QsoList log = test::PrintTestLog(120);
  int contest = 0;
  // Counts the calls of the callback that answers 0 the first time and 1 from then on, so that
  // only the first answer can raise the overseas warning.
  int japanAnswers = 0;
  std::unique_ptr<Printing> printing;

  void SetUp() override {
    // The log and the contest are passed as functions that read the fixture's members when called,
    // so a test can change either after SetUp.
    printing = std::make_unique<Printing>(PrintingContext{
        ini, box, clock, selection, choosers, [this]() -> const QsoList& { return log; }, [this] { return contest; },
        [] { return false; },
        [this](int) { return japanAnswers++ == 0 ? 0 : 1; }, "/nonexistent-folder", nullptr});
  }
  // A step holds the edit made to the dialog's controls, the buttons pressed before it closes, and
  // the closing result. The print info is copied out even when preparation returns false.
  bool Prepare(ScriptedPrintSelection::Step step, PrintInfo* infoOut = nullptr) {
    selection.script.push_back(std::move(step));
    PrintInfo info;
    const bool ok = printing->OnPreparePrinting(info);
    if (infoOut) *infoOut = info;
    return ok;
  }
  int BoxesWith(const char* text) const {
    int n = 0;
    for (const auto& s : box.shown()) n += s.text == J(text);
    return n;
  }
};

TEST_F(PrintingFixture, ListJobStoresItsSettingsAndPrintsEveryPage) {
  ini.WriteString("PrintJARL", "Footer", "");
  PrintInfo info;
  ASSERT_TRUE(Prepare({[](PrSelControls& c) {
                         c.xOffset = "10";
                         c.printScale = "100";
                         c.scales[6] = "90";
                       },
                       {}, kPrSelLogList},
                      &info));
  // The header was composed from the contest name and the first QSO's year.
  ASSERT_EQ(selection.shown.size(), 1u);
  EXPECT_EQ(selection.shown[0].header, GetCurrentContestName(0, ini) + " 2024");
  EXPECT_EQ(ini.GetString("PrintJARL", "Footer"), GetCurrentContestName(0, ini) + " 2024");
  EXPECT_EQ(ini.GetInt("Print", "X_OFF", 0), 10);
  // The offset was not edited, yet its default of 7 is stored along with the rest; a missing key
  // would read as 0 here.
  EXPECT_EQ(ini.GetInt("Print", "Y_OFF", 0), 7);
  EXPECT_EQ(ini.GetString("Print", "PrintScale"), "100");
  EXPECT_EQ(ini.GetString("Print", "RemScale"), "90");
  EXPECT_EQ(ini.GetString("Print", "MultiScale"), "100");
  EXPECT_EQ(info.maxPage, 3);
  EXPECT_TRUE(info.noPrompt);
  EXPECT_EQ(printing->View().printKind, kPrintLogList);

  RecordingCanvas canvas;
  // The resolution must be set before OnBeginPrinting, which derives the units from it. At 300 dpi
  // and 100 % a unit is 12 pixels, so the offset of 10 becomes 120, and a 10 point font at 4
  // pixels a point is 40 high.
  canvas.dpiX = canvas.dpiY = 300;
  printing->OnBeginPrinting(canvas);
  EXPECT_EQ(printing->Job().unitX, 12);
  EXPECT_EQ(printing->Job().xOffset, 120);
  EXPECT_EQ(printing->DataPrintFont().height, 40);
  for (int page = 1; page <= 3; ++page) printing->OnPrint(canvas, page);
  EXPECT_EQ(canvas.CountText(test::PrintTestCall(120)), 1);
  EXPECT_EQ(canvas.CountText("         Page  3/3"), 1);
  // Each page switches the background mode on and back off, which makes three pairs for three
  // pages.
  EXPECT_EQ(canvas.backgroundModes, (std::vector<bool>{true, false, true, false, true, false}));
}

TEST_F(PrintingFixture, OverseasWarningOnceAndCancelOrEnterStoreNothing) {
  // Both results must end without a job and drop the edits made in the dialog.
  for (int result : {static_cast<int>(kPrSelCancel), static_cast<int>(kPrSelEnter)}) {
    EXPECT_FALSE(Prepare({[](PrSelControls& c) {
                            c.header = "X";
                            c.xOffset = "20";
                          },
                          {}, result}));
  }
  EXPECT_EQ(BoxesWith("海外運用に設定されています。日本国内で運用の場合は「設定」「海外運用設定」ダイアログで「日本に設定」ボタンを押してください。"), 1);
  // HasKey is asked because a read with a default could not tell a missing key from a stored one.
  EXPECT_FALSE(ini.HasKey("Print", "X_OFF"));
  EXPECT_FALSE(ini.HasKey("Print", "PrintScale"));
  EXPECT_FALSE(ini.HasKey("PrintJARL", "Footer"));
}

TEST_F(PrintingFixture, RefusedOffsetIsReportedAndKeepsItsValueWhileTheButtonStillEnds) {
  ini.WriteInt("Print", "X_OFF", 12);
  ASSERT_TRUE(Prepare({[](PrSelControls& c) {
                         c.header = "MY HEADER";
                         // 250 lies outside -200 to 200, so the stored 12 stays. The checks run in
                         // order and stop there, which is why the valid 9 for the other offset is
                         // not taken either, while the header is stored and the job goes on.
                         c.xOffset = "250";
                         c.yOffset = "9";
                       },
                       {}, kPrSelDupeList}));
  EXPECT_EQ(BoxesWith("-200 から 200 までの整数を入力してください。"), 1);
  EXPECT_EQ(ini.GetInt("Print", "X_OFF", 0), 12);
  EXPECT_EQ(ini.GetInt("Print", "Y_OFF", 0), 7);  // not taken after the refused value
  EXPECT_EQ(ini.GetString("PrintJARL", "Footer"), "MY HEADER");
  EXPECT_EQ(printing->View().printKind, kPrintDupeCheckList);
}

TEST_F(PrintingFixture, StoredHeaderUtcPresetAndLaterKindsEndTheJob) {
  ini.WriteString("PrintJARL", "Footer", "STORED");
  contest = 1;  // an international contest presets UTC
  ASSERT_TRUE(Prepare({nullptr, {}, kPrSelDupeList}));
  EXPECT_EQ(selection.shown.back().header, "STORED");
  EXPECT_EQ(selection.shown.back().utc, IsDxContest(1));
  EXPECT_EQ(printing->Job().utc, IsDxContest(1));

  // Preparation returns false for the log sheet in this set-up, but the paper form and the time
  // choice have been stored by then.
  EXPECT_FALSE(Prepare({[](PrSelControls& c) { c.paper = 2; c.timeRight = 0; }, {}, kPrSelLogSheet}));
  EXPECT_EQ(ini.GetInt("PrintJARL", "form", -1), 2);
  EXPECT_EQ(ini.GetInt("PrintJARL", "timeright", -1), 0);
  EXPECT_FALSE(Prepare({nullptr, {}, kPrSelSummary}));
  EXPECT_EQ(ini.GetString("Print", "PrintScale"), "93");  // from the list job only
}

TEST_F(PrintingFixture, EmptyLogHasOnePageThatOnlyWarns) {
  log.clear();
  PrintInfo info;
  ASSERT_TRUE(Prepare({nullptr, {}, kPrSelLogList}, &info));
  // An empty log still counts as one page, so that OnPrint is called and can show the warning.
  EXPECT_EQ(info.maxPage, 1);
  RecordingCanvas canvas;
  printing->OnBeginPrinting(canvas);
  // Preparation may have shown boxes of its own, such as the overseas warning; clearing them
  // leaves those from OnPrint.
  box.Clear();
  printing->OnPrint(canvas, 1);
  EXPECT_EQ(BoxesWith("QSOデータがありません"), 1);
  EXPECT_TRUE(canvas.texts.empty());
  EXPECT_TRUE(canvas.lines.empty());
}

TEST_F(PrintingFixture, ColourButtonWritesItsKeyAtOnceAndFontCommandWritesTheFontKeys) {
  choosers.colour = 0x0000FF;
  ini.WriteInt("PrintColor", "QSO", 0x00FF00);
  // The colour is written when its button is pressed, so cancelling the dialog afterwards does not
  // take it back.
  EXPECT_FALSE(Prepare({nullptr, {kPrSelFormColourButton}, kPrSelCancel}));
  EXPECT_EQ(ini.GetInt("PrintColor", "Nor", 0), 0x0000FF);
  EXPECT_EQ(selection.swatches.back(), 0x0000FFu);
  // The chooser was offered the colours in force before the change: the form colour first, then
  // the data colour, with white in the last place.
  EXPECT_EQ(choosers.lastCustom[0], 8421504u);
  EXPECT_EQ(choosers.lastCustom[1], 0x00FF00u);
  EXPECT_EQ(choosers.lastCustom[15], 0xFFFFFFu);
  // An empty choice stands for a cancelled chooser, and the stored data colour must survive it.
  choosers.colour.reset();
  EXPECT_FALSE(Prepare({nullptr, {kPrSelDataColourButton}, kPrSelCancel}));
  EXPECT_EQ(ini.GetInt("PrintColor", "QSO", 0), 0x00FF00);

  choosers.font = PrintFont{J("ＭＳ Ｐゴシック"), 12, 1, 700};
  printing->OnPrintFontData();
  EXPECT_EQ(choosers.lastInitialFont.face, J("ＭＳ ゴシック"));
  // The chooser works in points, so it starts from the default size of 10 and not from a height in
  // pixels.
  EXPECT_EQ(choosers.lastInitialFont.height, 10);
  EXPECT_EQ(ini.GetString("Font", "FontPrint"), J("ＭＳ Ｐゴシック"));
  EXPECT_EQ(ini.GetInt("Font", "FontSizePrint", 0), 12);
  EXPECT_EQ(ini.GetInt("Font", "FontItalicPrint", 0), 1);
  EXPECT_EQ(ini.GetInt("Font", "FontWeightPrint", 0), 700);
  EXPECT_FALSE(ini.HasKey("Font", "FontPrePrint"));
  // A cancelled font chooser must leave the form font's keys unwritten.
  choosers.font.reset();
  printing->OnPrintFontForm();
  EXPECT_FALSE(ini.HasKey("Font", "FontPrePrint"));
}

}  // namespace
}  // namespace qbx
