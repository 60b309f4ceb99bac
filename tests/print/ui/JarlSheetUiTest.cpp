// The log sheet on screen and on paper: the header dialog's controls and buttons, a per-band
// sheet written to PDF and read back, and the whole program printing an all-band sheet.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>

#include "app/LogFile.h"
#include "fakes/FakeLogSheetScoring.h"
#include "fakes/ScriptedFileDialog.h"
#include "fakes/ScriptedPrintDialogs.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "print/JarlSheetTestSupport.h"
#include "print/ui/DlgJarl.h"
#include "print/ui/QtPrintCommands.h"
#include "support/MenuItems.h"
#include "support/SavedLog.h"
#include "support/ShellOutput.h"
#include "support/TempFolder.h"
#include "support/TestTime.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/QsoList.h"
#include "app/QuelbrixDoc.h"
#include "platform/WindowServices.h"
#include "print/JarlSheetPrepare.h"
#include "print/PrintSelection.h"
#include "print/Printing.h"

namespace qbx {
namespace {

using test::Shell;

TEST(DlgJarl, AllBandButtonRenamingControlsAndPrintButtons) {
  for (int contest : {0, 1, 250}) {
    JarlDialogValues values;
    int allBand = 0;
    CDlgJarl dialog(values, contest, allBand, {});
    // Control 616 prints all bands on one sheet and is offered for contests 0 and 250, not for
    // contest 1.
    EXPECT_EQ(dialog.Control(616)->isEnabled(), contest == 0 || contest == 250) << contest;
  }
  JarlDialogValues values;
  values.call = "JA1ZZZ";
  values.utc = 1;
  // Mode row 0 starts with list entry 3 and the name PH, the other rows with entry 0, which means
  // no mode. This difference decides which name boxes open below.
  values.modeIndex = {3, 0, 0, 0};
  values.modeName = {"PH", "", "", ""};
  int allBand = 0;
  CDlgJarl dialog(values, 0, allBand, {});
  // The mode rows are pairs of controls: the list at 1772 with its name box at 1773, then 1774
  // with 1775.
  auto* list0 = qobject_cast<QComboBox*>(dialog.Control(1772));
  ASSERT_NE(list0, nullptr);
  EXPECT_EQ(list0->count(), 27);
  EXPECT_EQ(list0->itemText(0), QString::fromUtf8("指定無し"));
  EXPECT_EQ(list0->itemText(3), QString::fromUtf8("SSB"));
  // Renaming off: all eight disabled; on: the lists, and the name boxes of chosen modes.
  EXPECT_FALSE(list0->isEnabled());
  EXPECT_FALSE(dialog.Control(1773)->isEnabled());
  // A click goes through the same signal as a user's press, while setting the check state from
  // code would not emit clicked.
  qobject_cast<QCheckBox*>(dialog.Control(927))->click();
  EXPECT_TRUE(list0->isEnabled());
  EXPECT_TRUE(dialog.Control(1773)->isEnabled());
  // The second row has no mode chosen, so its name box stays closed although renaming is on.
  EXPECT_FALSE(dialog.Control(1775)->isEnabled());
  auto* list1 = qobject_cast<QComboBox*>(dialog.Control(1774));
  list1->setCurrentIndex(1);
  // Called by hand because choosing the index from code opens no list that could close. The name
  // box follows this call.
  dialog.OnModeListCloseup(1);
  EXPECT_TRUE(dialog.Control(1775)->isEnabled());
  qobject_cast<QLineEdit*>(dialog.Control(309))->setText(QString::fromUtf8("全市全郡"));
  // The button closes the dialog with the print result, sets allBand through the reference, and
  // copies the controls into values.
  qobject_cast<QPushButton*>(dialog.Control(616))->click();
  EXPECT_EQ(dialog.result(), kDlgJarlPrint);
  EXPECT_EQ(allBand, 1);
  // The control holds Unicode, while values receives the CP932 bytes.
  EXPECT_EQ(values.contestName, J("全市全郡"));
  EXPECT_EQ(values.utc, 1);
  EXPECT_EQ(values.modeRenaming, 1);
  // The choice made in the second list is copied back under its row number.
  EXPECT_EQ(values.modeIndex[1], 1);
  EXPECT_EQ(values.call, "JA1ZZZ");
}

TEST(DlgJarl, ContestNameButtonTakesTheChosenOfficialName) {
  JarlDialogValues values;
  int allBand = 0;
  std::vector<std::string> names = {"FIRST", "SECOND"};
  std::string toView;
  int redraws = 0;
  DlgJarlLinks links;
  links.officialNames = [&] { return names; };
  // The answer is an index counted from 0, so 1 picks SECOND.
  links.chooseName = [](const std::vector<std::string>&) { return std::optional<int>(1); };
  links.setOfficialName = [&](const std::string& n) { toView = n; };
  links.redrawScore = [&] { ++redraws; };
  CDlgJarl dialog(values, 1, allBand, links);
  // One press has three effects: the box, the view's official name and one redraw of the score.
  dialog.OnGetContestName();
  EXPECT_EQ(qobject_cast<QLineEdit*>(dialog.Control(309))->text(), "SECOND");
  EXPECT_EQ(toView, "SECOND");
  EXPECT_EQ(redraws, 1);
  // No official name: the box stays.
  names.clear();
  qobject_cast<QLineEdit*>(dialog.Control(309))->setText("KEPT");
  dialog.OnGetContestName();
  EXPECT_EQ(qobject_cast<QLineEdit*>(dialog.Control(309))->text(), "KEPT");
  qobject_cast<QPushButton*>(dialog.Control(3))->click();
  EXPECT_EQ(dialog.result(), kDlgJarlCancel);
}

TEST(JarlSheetPdf, PerBandSheetOfFiftyOneQsos) {
  // Shell() returns what the command printed. No output means the tool is not installed, and the
  // test stops here with a hint.
  ASSERT_FALSE(Shell("command -v pdfinfo").empty()) << "poppler-utils (scripts/deps.sh) is needed";
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  ScriptedMessageBox box;
  ManualClock clock{test::UtcAt(2026, 1, 1)};
  ScriptedFileDialog fileDialog;
  test::ScriptedPrintSelection selection;
  test::ScriptedPrintChoosers choosers;
  test::ScriptedJarlDialogs dialogs;
  FakeLogSheetScoring scoring;
  QsoList log = test::JarlLog(51);
  // A QSO on another band, which must be missing from the PDF because the scripted dialog does not
  // ask for all bands.
  log.push_back(test::JarlQso("JA9OTHER", "599100", "599200", kBand14));
  dialogs.edit = [](JarlDialogValues& v) { v.call = "JA1ZZZ"; };
  PrintingContext context{ini, box, clock, selection, choosers, [&]() -> const QsoList& { return log; },
                          [] { return 1; }, [] { return false; }, [](int) { return 1; }, dir.path(), nullptr};
  // Both links are set before the context is moved into Printing. Later changes to this local
  // object would not reach it.
  context.jarlDialogs = &dialogs;
  context.sheetScoring = [&]() -> ILogSheetScoring* { return &scoring; };
  Printing printing{std::move(context)};
  QtPrintCommands commands{printing, fileDialog, box, nullptr, [] { return std::string(); }, [] { return nullptr; }};

  const std::string path = dir.File("sheet.pdf");
  selection.script.push_back({nullptr, {}, kPrSelLogSheet});
  // The selection and the file name are queued beforehand, since OnPrintToPdf() asks for both
  // while it runs.
  fileDialog.Answer(path);
  commands.OnPrintToPdf();
  ASSERT_TRUE(FileExists(path));
  const std::string info = Shell("pdfinfo '" + path + "'");
  EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +2\n"))) << info;
  // The layout option keeps the columns side by side, and the final dash sends the text to
  // standard output.
  const std::string text = Shell("pdftotext -layout '" + path + "' -");
  // 51 QSOs do not fit on one sheet, so the first carries 1 of 2, each number padded to two
  // places.
  for (const char* expected : {"LOG SHEET", "Sheet No.", " 1/ 2", "Callsign", "JA1ZZZ"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  // The calls JA1A001 to JA1A051 cover both pages, so a QSO lost at the page break would be
  // noticed.
  for (int i = 1; i <= 51; ++i) {
    char call[16];
    std::snprintf(call, sizeof call, "JA1A%03d", i);
    EXPECT_NE(text.find(call), std::string::npos) << call;
  }
  EXPECT_EQ(text.find("JA9OTHER"), std::string::npos);
  // White space is required on both sides, so the digits inside a call such as JA1A010 do not pass
  // for a row marker.
  for (const char* marker : {"10", "20", "30", "40", "50"})
    EXPECT_TRUE(std::regex_search(text, std::regex(std::string("(^|\\s)") + marker + "(\\s|$)"))) << marker;
}

using test::FileMenuItem;

// A name of its own for the tests that run the whole program. The fixture adds nothing to
// ProgramFixture.
class JarlSheetEndToEnd : public ProgramFixture {};

TEST_F(JarlSheetEndToEnd, AllBandSheetOfContestZeroToPdf) {
  // Written before StartProgram(), so the program finds the setting when it starts.
  WriteSettings("[CurrentData]\r\nNotepadMode=0\r\n");
  const std::string logPath = folder.File("contest.lg8");
  QsoList qsos;
  for (int i = 1; i <= 12; ++i) {
    char call[16];
    // The running number at the end makes each call unique; the digit after JA repeats, as in
    // JA1E2E01 and JA1E2E11.
    std::snprintf(call, sizeof call, "JA%dE2E%02d", i % 10, i);
    qsos.push_back(test::JarlQso(call, "599100", "599200", i <= 6 ? kBand7 : kBand14, kModeCW,
                                 test::UtcAt(2024, 5, 3, 3, 0) + 60 * i));
  }
  LogHeader header;
  ASSERT_TRUE(WriteLogFile(logPath, qsos, header));
  StartProgram(logPath);
  // Makes sure the log was loaded before anything is printed from it.
  ASSERT_EQ(program->Doc().GetQsoList().size(), 12u);
  QAction* pdf = FileMenuItem(program->Frame(), "PDFに出力");
  ASSERT_NE(pdf, nullptr);
  const std::string path = folder.File("sheet.pdf");
  dialog.Answer(path);
  // A failed ASSERT inside a lambda leaves just that lambda. The flags tell the test body whether
  // each dialog was reached and passed its checks.
  bool selected = false, allBands = false;
  // The timer is set before the menu item is triggered, because trigger() does not return while a
  // modal dialog is open. The callback then runs inside that dialog's event loop.
  QTimer::singleShot(0, [&] {
    auto* selection = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(selection, nullptr);
    auto* button = selection->findChild<QAbstractButton*>("button304");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QString::fromUtf8("JARL ログシート印刷"));
    selected = true;
    // The second timer must be queued before the click below, which closes the selection and leads
    // to the sheet dialog.
    QTimer::singleShot(0, [&] {
      auto* sheet = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(sheet, nullptr);
      EXPECT_EQ(sheet->windowTitle(), QString::fromUtf8("JARLログシート印刷指示"));
      auto* all = sheet->findChild<QAbstractButton*>("button616");
      ASSERT_NE(all, nullptr);
      EXPECT_EQ(all->text(), QString::fromUtf8("全バンドﾛｸﾞｼｰﾄ印刷"));
      // No contest is set up in this run, and contest 0 is one of those that offer the all-band
      // sheet.
      ASSERT_TRUE(all->isEnabled());
      allBands = true;
      all->click();
    });
    button->click();
  });
  // Returns when both dialogs are answered and the PDF is written.
  pdf->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(selected);
  ASSERT_TRUE(allBands);
  ASSERT_TRUE(FileExists(path));
  // Twelve QSOs from two bands share a single page, where per-band sheets would keep the bands
  // apart.
  EXPECT_TRUE(std::regex_search(Shell("pdfinfo '" + path + "'"), std::regex("Pages: +1\n")));
  const std::string text = Shell("pdftotext -layout '" + path + "' -");
  for (const CQsoData& q : qsos) EXPECT_NE(text.find(q.GetCall()), std::string::npos) << q.GetCall();
  // The band column beside each call: 7 for the first six, 14 for the rest.
  EXPECT_TRUE(std::regex_search(text, std::regex("\\s7\\s+CW"))) << text;
  // The band has to stand directly before the mode with nothing but white space between, so a 14
  // elsewhere on the sheet does not count.
  EXPECT_TRUE(std::regex_search(text, std::regex("\\s14\\s+CW"))) << text;
}

}  // namespace
}  // namespace qbx
