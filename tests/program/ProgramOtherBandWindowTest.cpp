// The other-band multiplier window in the whole program: opened by its command with the
// contest's band list, a multiplier check marking the bands where the exchange was logged, the
// QSO list's command, the band settings, the reset of its place, and the contest selection's
// new list. Then the multiplier windows of a contest change end to end.
#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

#include <fstream>

#include "app/LogFile.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "scoring/ScoringComponent.h"
#include "scoring/ui/DlgQsyQt.h"
#include "scoring/ui/MultiListWindowQt.h"
#include "support/TestKeys.h"
#include "windows/ChildWindows.h"
#include "view/MainFrameLogic.h"
#include "view/QsoListModelMenu.h"
#include "view/ui/EntryForm.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "program/ProgramMultiWindows.h"
#include "program/ProgramScoreWindows.h"
#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/QuelbrixDoc.h"
#include "platform/IniStore.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "view/EntryViewHosts.h"

namespace qbx {
namespace {

using namespace test_keys;

// Window() is asked anew after each step that may close or rebuild the window, and it gives null
// while the window is closed.
class ProgramOtherBandWindow : public ProgramFixture {
 protected:
  // Saves a log of contest 1 with a single 7 MHz CW contact and returns its path. The received
  // "59910M" is the report 599 and the exchange 10M, which the tests look up again. The header's
  // own band is 14 MHz, so a mark on 7 MHz can only come from the contact.
  std::string Contest1Log() {
    CQsoData q;
    q.SetCall("JA1AAA");
    q.SetBand(kBand7);
    q.SetMode(kModeCW);
    q.SetSent("59913M");
    q.SetRcvd("59910M");
    q.SetTime(1767225600);
    LogHeader header;
    header.entry.contest = 1;
    header.entry.band = kBand14;
    header.phonePoints.fill(1);
    header.cwPoints.fill(1);
    const std::string log = folder.File("test.lg8");
    // EXPECT and not ASSERT, because an ASSERT returns without a value and does not compile in a
    // function that returns a string.
    EXPECT_TRUE(WriteFileAtomic(log, *BuildLogFile({q}, header, '8')));
    return log;
  }
  CDlgQsy* Window() { return program->ScoreWindows().OtherBandWindow(); }
  void Command(int command) {
    program->FrameView().OnCommand(command);
    QApplication::processEvents();
  }
  // The mark of the row of a band ("" when the band has no row).
  std::string Mark(BandCode band) {
    // The cells start with two heading cells, followed by a pair for each band whose second cell
    // is the mark. In the list {1, 2, 4, 6, 8, 9} band 4 has index 2, so its mark is cell 2 + 4 +
    // 1 = 7. The window must be open, and at() throws if the model has fewer rows than the band
    // list.
    const PaintModel m = Window()->CurrentModel();
    const std::vector<BandCode>& bands = Window()->Bands();
    for (std::size_t i = 0; i < bands.size(); ++i)
      if (bands[i] == band) return m.cells.at(2 + 2 * i + 1).text;
    return "";
  }
};

TEST_F(ProgramOtherBandWindow, ACheckMarksTheBandsWhereTheExchangeWasLogged) {
  const std::string log = Contest1Log();
  // The entry form starts on 14 MHz SSB, a different band and mode from the logged contact.
  WriteSettings("[CurrentData]\r\nMulti=1\r\nFrequency=4\r\nMode=2\r\nSpaceKeyMode=1\r\n");
  StartProgram(log);
  QApplication::processEvents();
  QAction* show = program->Frame().MenuAction(33137);
  ASSERT_NE(show, nullptr);
  EXPECT_EQ(show->text(), QString::fromUtf8("他バンド取得マルチ表示"));
  show->trigger();
  QApplication::processEvents();
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(ini->GetInt("Window", "qsydisp", 0), 1);
  // The codes have gaps, so a band's row is not its code; Mark() searches the list for that
  // reason.
  EXPECT_EQ(Window()->Bands(), (std::vector<BandCode>{1, 2, 4, 6, 8, 9}));
  // Before any marking: an empty heading and no band marked.
  EXPECT_EQ(Window()->CurrentModel().cells[1].text, J("ﾏﾙﾁ QSO有無"));
  // "X" stands for a band without the exchange and "0" for one where it was logged. The log is
  // already loaded, yet 7 MHz stays at "X" until a check is made.
  EXPECT_EQ(Mark(kBand7), "   X");

  program->View().State().mode = 2;  // SSB: the report is two figures
  program->View().SetBoxText(kCtlCallBox, "JA1XYZ");
  // In SSB the two figures 59 are the report, which leaves 10M. The logged CW exchange 59910M
  // loses three figures and leaves 10M too, so the two match across the modes.
  program->View().SetBoxText(kCtlNumberBox, "5910M");
  Command(frame_cmd::kMultiCheck);
  EXPECT_EQ(Mark(kBand7), "   0");
  EXPECT_EQ(Mark(kBand14), "   X");
  EXPECT_EQ(Window()->CurrentModel().cells[1].text, J("ﾏﾙﾁ10 QSO有無"));
  // Two heading cells and the pair of the first band come before the second row, so this is the
  // mark cell of 7 MHz.
  EXPECT_EQ(Window()->CurrentModel().cells[2 + 2 + 1].colour, CellColour::kWorked);

  // Band settings: only 9 and 2 ticked show 2, then 9.
  program->ScoreWindows().SetBandSettingsRunner([](std::vector<int>& flags) {
    EXPECT_EQ(flags[kBand7], 1);
    std::fill(flags.begin(), flags.end(), 0);
    flags[9] = 1;
    flags[2] = 1;
    return true;
  });
  Window()->OnCommand(kCmdOtherBandBands);
  EXPECT_EQ(Window()->Bands(), (std::vector<BandCode>{2, 9}));

  // The reset puts it back at 0, 0, 128 × 256 and gives it the contest's list again.
  CDlgQsy* before = Window();
  // The reset builds a new window, so the old pointer is only compared and never followed. Six
  // bands afterwards show that the two chosen in the settings were dropped for the contest's list.
  Command(33156);
  ASSERT_NE(Window(), nullptr);
  EXPECT_NE(Window(), before);
  EXPECT_EQ(ini->GetInt("Settings", "qsyleft", -1), 0);
  EXPECT_EQ(ini->GetInt("Settings", "qsyright", -1), 128);
  EXPECT_EQ(ini->GetInt("Settings", "qsybottom", -1), 256);
  EXPECT_EQ(Window()->Bands().size(), 6u);
}

TEST_F(ProgramOtherBandWindow, TheQsoListCommandMarksTheSelectedQsosExchange) {
  const std::string log = Contest1Log();
  // qsydisp=1 opens the window at start, without the menu command.
  WriteSettings("[CurrentData]\r\nMulti=1\r\nFrequency=4\r\nMode=0\r\n[Window]\r\nqsydisp=1\r\n");
  StartProgram(log);
  QApplication::processEvents();
  ASSERT_NE(Window(), nullptr);
  auto* list = program->Form().findChild<QTableView*>("ctl495");
  ASSERT_NE(list, nullptr);
  // No row selected: nothing changes.
  list->clearSelection();
  DispatchQsoListMenu(kCmdOtherBandMultiCheck, program->View().List());
  EXPECT_EQ(Mark(kBand7), "   X");
  list->selectRow(0);
  // The exchange now comes from the received text of the selected contact, not from the entry
  // boxes, and marks 7 MHz as the typed check does.
  DispatchQsoListMenu(kCmdOtherBandMultiCheck, program->View().List());
  EXPECT_EQ(Mark(kBand7), "   0");

  // Closed: the command and a check leave it alone; the reset makes none.
  Window()->close();
  QApplication::processEvents();
  EXPECT_EQ(Window(), nullptr);
  // The earlier command left 7 MHz marked in the scoring component. Clearing it first makes the 0
  // below prove that the command did nothing while the window was closed.
  program->Scoring().ClearExchangeWorkedBands();
  DispatchQsoListMenu(kCmdOtherBandMultiCheck, program->View().List());
  EXPECT_EQ(program->Scoring().ExchangeWorkedBand(kBand7), 0);
  Command(33156);
  EXPECT_EQ(Window(), nullptr);
  ASSERT_TRUE(program->Frame().close());
  StopProgram();
  EXPECT_EQ(IniStore(folder.File("quelbrix.ini")).GetInt("Window", "qsydisp", -1), 0);
}

TEST_F(ProgramOtherBandWindow, UnsupportedContestAndTheSelectionsNewList) {
  WriteSettings("[CurrentData]\r\nMulti=7\r\n[Window]\r\nqsydisp=1\r\n");
  StartProgram();
  ASSERT_NE(Window(), nullptr);
  const PaintModel m = Window()->CurrentModel();
  // Two heading cells and the two halves of the message; without any band there are no band rows.
  // The size is asserted because cells 2 and 3 are read next.
  ASSERT_EQ(m.cells.size(), 4u);
  EXPECT_EQ(m.cells[2].text, J("このコンテストはサポート"));
  EXPECT_EQ(m.cells[3].text, J("していません"));

  // Choosing contest 25 in the selection gives the open window that contest's list.
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      w->findChild<QRadioButton*>("c563")->click();  // All Asian DX (8): no list of its own
      w->findChild<QPushButton*>("c1")->click();
    }
  });
  // Started before the click below, which returns only when the modal selection has been closed;
  // the timer presses its buttons meanwhile.
  timer->start();
  CDlgQsy* before = Window();
  // Band 3 alone is a recognisable list put in by hand. If it is still there after the selection,
  // contest 8 has left the open window's list untouched.
  before->SetBands({3});
  static_cast<QPushButton*>(program->Form().Control(kCtlContestName))->click();
  QApplication::processEvents();
  ASSERT_EQ(program->View().State().contest, 8);
  ASSERT_EQ(Window(), before);
  EXPECT_EQ(Window()->Bands(), (std::vector<BandCode>{3}));
  program->View().State().contest = 25;
  // Contest 25 is set in the state directly and the setup called by hand. Its list {1, 2} replaces
  // the {3}.
  program->ScoreWindows().SetupOtherBandMultiWindow();
  EXPECT_EQ(Window()->Bands(), (std::vector<BandCode>{1, 2}));
}

TEST_F(ProgramOtherBandWindow, AContestChangeReplacesTheWindowsAndALoggedCityShowsWorked) {
  // The file name begins with the prefecture number that the chooser below returns, 10. The file
  // has to exist before the contest is changed, since the change opens the window on it.
  std::ofstream(folder.File("10jccg.md"), std::ios::binary) << Utf8ToCp932("1001 千代田区\r\n1002 中央区\r\n");
  WriteSettings("[CurrentData]\r\nMulti=7\r\nSpaceKeyMode=1\r\nMode=0\r\nFrequency=2\r\n");
  StartProgram();
  program->MultiWindows().SetChooser([](int& prefecture) {
    prefecture = 10;  // 東京
    return 1;
  });
  Command(frame_cmd::kShowMultiWindow);
  MultiWindowSlots& ms = program->MultiWindows().Slots();
  // Shows that the windows of contest 7 are really open, so that the empty zone slot after the
  // change means something.
  ASSERT_NE(ms.Slot(MultiWindowSlot::kZone), nullptr);

  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      w->findChild<QRadioButton*>("c559")->click();  // 全市全郡 (4)
      w->findChild<QPushButton*>("c1")->click();
    }
  });
  timer->start();
  static_cast<QPushButton*>(program->Form().Control(kCtlContestName))->click();
  QApplication::processEvents();
  ASSERT_EQ(program->View().State().contest, 4);
  EXPECT_EQ(ms.Slot(MultiWindowSlot::kZone), nullptr);
  EXPECT_NE(ms.Slot(MultiWindowSlot::kDxcc), nullptr);
  auto* jcc = dynamic_cast<MultiListWindowQt*>(ms.ListEntry(0));
  ASSERT_NE(jcc, nullptr);
  // The window on 10jccg.md: its two cities.
  PaintModel m = jcc->CurrentModel();
  ASSERT_EQ(m.cells.size(), 2u);
  EXPECT_EQ(m.cells[1].colour, CellColour::kNormal);
  auto* multiBox = qobject_cast<QLineEdit*>(program->Form().Control(kCtlMultiBox));
  ASSERT_NE(multiBox, nullptr);
  // Kept from before the contact, because the caption must change once the new multiplier is
  // counted.
  const QString captionBefore = multiBox->text();

  // The typed keys need an active frame with the focus in the call box.
  QApplication::setActiveWindow(&program->Frame());
  program->View().FocusCallBox();
  QApplication::processEvents();
  Type("JA1ABC ");
  // 599 is the report, 1002 the city and M the power letter. City 1002 is the second line of the
  // list, so cells[1] turns worked and cells[0] stays normal.
  program->View().SetBoxText(kCtlNumberBox, "5991002M");
  Key(Qt::Key_Return, Qt::NoModifier, "\r");
  ASSERT_EQ(program->Doc().GetQsoList().size(), 1u);
  QApplication::processEvents();
  m = jcc->CurrentModel();
  EXPECT_EQ(m.cells[1].colour, CellColour::kWorked);
  EXPECT_EQ(m.cells[0].colour, CellColour::kNormal);
  // The multiplier box counts it.
  EXPECT_NE(multiBox->text(), captionBefore);
  EXPECT_TRUE(multiBox->text().contains('1')) << multiBox->text().toStdString();
}

}  // namespace
}  // namespace qbx
