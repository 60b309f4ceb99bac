// The multiplier windows in the whole program: [Window] multi opens the contest's windows at
// start, a logged QSO repaints them, the show command and the reopen replace them, and the
// close of a window is remembered at the end.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "scoring/ui/MultiListWindowQt.h"
#include "support/TestKeys.h"
#include "view/MainFrameLogic.h"
#include "view/ui/EntryForm.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "program/ProgramMultiWindows.h"
#include "app/ContestIds.h"
#include "app/LogFile.h"
#include "app/QuelbrixDoc.h"
#include "platform/IniStore.h"
#include "scoring/ScoringComponent.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "view/EntryViewHosts.h"

namespace qbx {
namespace {

using namespace test_keys;

// An event filter that counts the paint events of the widget it is installed on. It only observes,
// so a test can compare the count before and after an action.
class PaintCounter : public QObject {
 public:
  // The false result passes every event on to the widget, so the watched window still paints as
  // usual while it is counted.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
  int count = 0;
};

// The helpers go through the running program on every call, so they are usable only between
// StartProgram and StopProgram. They look the slot up anew because windows are closed and replaced
// during a test.
class ProgramMultiWindowsTest : public ProgramFixture {
 protected:
  // Writes the list in code page 932 with CR LF line ends; binary mode keeps those bytes as they
  // are. Its three wards become cells 0 to 2, so "02" is cells[1] and "03" is cells[2]. It has to
  // be in the folder before the windows of contest 22 open.
  void WriteOsakaList() {
    std::ofstream(folder.File("osaka.md"), std::ios::binary) << Utf8ToCp932("01 北区\r\n02 都島区\r\n03 福島区\r\n");
  }
  MultiWindowSlots& Slots() { return program->MultiWindows().Slots(); }
  // Null means either an empty slot or a window of another type. The tests that expect a window to
  // be gone therefore ask Slots().Slot() directly.
  MultiListWindowQt* Window(MultiWindowSlot slot) { return dynamic_cast<MultiListWindowQt*>(Slots().Slot(slot)); }
};

TEST_F(ProgramMultiWindowsTest, WindowsWantedAtTheLastEndOpenAtStartAndShowALoggedQso) {
  WriteOsakaList();
  // Contest 22 is the one whose list is osaka.md, and multi=1 is the remembered wish to have the
  // windows open. Frequency=2 with Mode=0 puts the entry on 7 MHz CW.
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nMulti=22\r\nFrequency=2\r\nMode=0\r\n[Window]\r\nmulti=1\r\n");
  StartProgram();
  MultiListWindowQt* w = Window(MultiWindowSlot::kUserTest);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(Cp932ToUtf8(Slots().MultiListPath()), folder.File("osaka.md"));
  // The slot "multi" makes no window of its own.
  for (QWidget* top : QApplication::topLevelWidgets())
    EXPECT_FALSE(top->isVisible() && top->windowTitle() == QString("multi")) << "placeholder window";
  // The model is copied into m, so it is a snapshot: after each change to the worked multipliers
  // it has to be fetched again before the colours are compared.
  PaintModel m = w->CurrentModel();
  ASSERT_EQ(m.cells.size(), 3u);
  EXPECT_EQ(m.cells[1].colour, CellColour::kNormal);
  // The window draws the view's worked multipliers of the band.
  program->Scoring().Worked().list.AddWorkedMulti("02");
  m = w->CurrentModel();
  EXPECT_EQ(m.cells[1].colour, CellColour::kWorked);
  EXPECT_EQ(m.cells[0].colour, CellColour::kNormal);

  // A logged QSO with a new multiplier registers it and repaints the window.
  PaintCounter paints;
  w->installEventFilter(&paints);
  // Paints still pending from the opening of the window are delivered here, before the count is
  // set to zero. Without this step they could be counted as the repaint caused by the QSO.
  QApplication::processEvents();
  paints.count = 0;
  program->View().FocusCallBox();
  LogQso("JA3ABC", "03");  // the received box starts with the report
  ASSERT_EQ(program->Doc().GetQsoList().size(), 1u);
  // A repaint requested with update() arrives only when events are processed, so the count is read
  // after this call.
  QApplication::processEvents();
  EXPECT_GT(paints.count, 0);
  EXPECT_EQ(w->CurrentModel().cells[2].colour, CellColour::kWorked);
  w->removeEventFilter(&paints);

  // The frame is closed while the multiplier window is still open, which must leave the flag at 1.
  // The file is then read through a fresh IniStore, and the default of -1 would show a missing
  // key.
  ASSERT_TRUE(program->Frame().close());
  StopProgram();
  EXPECT_EQ(IniStore(folder.File("quelbrix.ini")).GetInt("Window", "multi", -1), 1);
}

TEST_F(ProgramMultiWindowsTest, ClosingAMultiplierWindowLeavesThemClosedAtTheNextStart) {
  WriteOsakaList();
  WriteSettings("[CurrentData]\r\nMulti=22\r\n[Window]\r\nmulti=1\r\n");
  StartProgram();
  MultiListWindowQt* w = Window(MultiWindowSlot::kUserTest);
  ASSERT_NE(w, nullptr);
  // Here the window itself is closed before the frame, unlike in the test above, and that turns
  // the remembered flag to 0. After the close the slot is asked and w is not used again.
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(Slots().Slot(MultiWindowSlot::kUserTest), nullptr);
  ASSERT_TRUE(program->Frame().close());
  StopProgram();
  EXPECT_EQ(IniStore(folder.File("quelbrix.ini")).GetInt("Window", "multi", -1), 0);
}

TEST_F(ProgramMultiWindowsTest, ShowCommandOpensTheContestsWindowsAndTheReopenReplacesThem) {
  WriteOsakaList();
  // Without a [Window] section nothing opens at start, so the windows found later come from the
  // command alone.
  WriteSettings("[CurrentData]\r\nMulti=7\r\n");
  StartProgram();
  EXPECT_EQ(Slots().Slot(MultiWindowSlot::kDxcc), nullptr);
  // ｳｨﾝﾄﾞｳ / ﾏﾙﾁ表示
  QAction* show = program->Frame().MenuAction(frame_cmd::kShowMultiWindow);
  ASSERT_NE(show, nullptr);
  EXPECT_EQ(show->text(), QString::fromUtf8("ﾏﾙﾁ表示"));
  show->trigger();
  QApplication::processEvents();
  MultiListWindowQt* dxcc = Window(MultiWindowSlot::kDxcc);
  ASSERT_NE(dxcc, nullptr);
  ASSERT_NE(Window(MultiWindowSlot::kZone), nullptr);
  EXPECT_EQ(ini->GetInt("Window", "multi", 0), 1);
  EXPECT_EQ(Slots().MultiWindowsShown(), 1);

  // A contest change: the old contest's windows go, the new one's come.
  program->View().State().contest = 22;
  // The contest number was put straight into the view's state, with no selection dialog, so this
  // call alone has to clear the DXCC and zone slots and open the window on osaka.md.
  program->MultiWindows().ReopenMultiWindows();
  QApplication::processEvents();
  EXPECT_EQ(Slots().Slot(MultiWindowSlot::kDxcc), nullptr);
  EXPECT_EQ(Slots().Slot(MultiWindowSlot::kZone), nullptr);
  ASSERT_NE(Window(MultiWindowSlot::kUserTest), nullptr);
  EXPECT_EQ(Cp932ToUtf8(Slots().MultiListPath()), folder.File("osaka.md"));
}

TEST_F(ProgramMultiWindowsTest, ChoosingAnotherContestReplacesTheOpenWindowsByItsOwn) {
  WriteSettings("[CurrentData]\r\nMulti=7\r\n");
  StartProgram();
  int asked = 0;
  // Takes the place of the prefecture question, which would otherwise wait for a user. The answer
  // goes back through the reference, and the counter shows that the contest change asked exactly
  // once.
  program->MultiWindows().SetChooser([&asked](int& prefecture) {
    ++asked;
    prefecture = 13;  // 東京
    return 1;
  });
  program->FrameView().OnCommand(frame_cmd::kShowMultiWindow);
  IMultiListWindow* oldDxcc = Slots().Slot(MultiWindowSlot::kDxcc);
  ASSERT_NE(oldDxcc, nullptr);
  ASSERT_NE(Slots().Slot(MultiWindowSlot::kZone), nullptr);

  // The selection dialog is modal, so the click that opens it does not return until it is closed.
  // The timer has to be running beforehand; it looks every 5 ms for the dialog and operates it
  // from inside its own event loop.
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      // Stopped before the buttons are pressed, so that it cannot fire again while the dialog
      // closes. deleteLater() puts off the deletion because the timer is still emitting its
      // signal.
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
  EXPECT_EQ(asked, 1);
  // Contest 7 fills the DXCC and zone slots, contest 4 the DXCC slot and list entry 0. The empty
  // zone slot is thus the sign that the old set went.
  EXPECT_EQ(Slots().Slot(MultiWindowSlot::kZone), nullptr);
  EXPECT_NE(Slots().ListEntry(0), nullptr);
  EXPECT_NE(Slots().Slot(MultiWindowSlot::kDxcc), nullptr);
}

TEST_F(ProgramMultiWindowsTest, ClickOnTheMultiplierBoxOpensTheWindowsAndReturnsToTheCallBox) {
  WriteSettings("[CurrentData]\r\nMulti=7\r\n");
  StartProgram();
  QWidget* multiBox = program->Form().Control(kCtlMultiBox);
  ASSERT_NE(multiBox, nullptr);
  // Focus events reach a box only in the active window, so the frame is activated first.
  QApplication::setActiveWindow(&program->Frame());
  multiBox->setFocus(Qt::MouseFocusReason);  // what a click on the box does
  QApplication::processEvents();
  EXPECT_NE(Window(MultiWindowSlot::kDxcc), nullptr);
  EXPECT_NE(Window(MultiWindowSlot::kZone), nullptr);
  EXPECT_EQ(Slots().MultiWindowsShown(), 1);
  // Click focus keeps the box out of the Tab order while a mouse click can still reach it.
  EXPECT_EQ(multiBox->focusPolicy(), Qt::ClickFocus);
  EXPECT_EQ(program->View().State().currentBox, kBoxCall);
}

TEST_F(ProgramMultiWindowsTest, ReopenWithNoMultiplierWindowOpenOpensNone) {
  WriteSettings("[CurrentData]\r\nMulti=7\r\n");
  StartProgram();
  // Reopening replaces windows that are open; it must not open the DXCC and zone windows of
  // contest 7 when the operator has none.
  program->MultiWindows().ReopenMultiWindows();
  QApplication::processEvents();
  EXPECT_EQ(Slots().Slot(MultiWindowSlot::kDxcc), nullptr);
  EXPECT_EQ(Slots().MultiWindowsShown(), 0);
}

}  // namespace
}  // namespace qbx

namespace qbx {
namespace {

// What the windows read of the program: the old-rule flag of a JARL log begun in 2014, the
// [QSOWinColor] background, the oblast names the scoring component loaded and the own
// continent.
TEST_F(ProgramMultiWindowsTest, TheWindowsReadTheOldRuleColourNamesAndContinentOfTheProgram) {
  CQsoData q;
  q.SetCall("JA1AAA");
  q.SetBand(kBand7);
  q.SetMode(kModeCW);
  q.SetRcvd("59910M");
  q.SetSent("59913M");
  // Midnight UTC is 09:00 in Japan, so the day is the same on either clock.
  q.SetTime(1401580800);  // 2014-06-01
  LogHeader header;
  header.entry.contest = kContestAllJa;
  header.entry.band = kBand7;
  ASSERT_TRUE(WriteFileAtomic(folder.File("old.lg8"), *BuildLogFile({q}, header, '8')));
  WriteSettings("[CurrentData]\r\nMulti=1\r\nFrequency=2\r\nMode=0\r\n[QSOWinColor]\r\nSystem=0\r\nDialog=255\r\n");
  StartProgram(folder.File("old.lg8"));
  EXPECT_TRUE(program->MultiWindows().OldRuleLog());
  EXPECT_EQ(program->MultiWindows().Background(), 255u);
  // The setting is changed while the program runs and the next Background() call already follows
  // it: System=0 gave the Dialog value 255, System=1 gives the system colour.
  ini->WriteInt("QSOWinColor", "System", 1);
  EXPECT_EQ(program->MultiWindows().Background(), kSystemWindowColour);
  StopProgram();

  std::ofstream(folder.File("Russia.md"), std::ios::binary) << "AD Adygeya\r\nAL Altai\r\n";
  WriteSettings("[CurrentData]\r\nMulti=43\r\nFrequency=2\r\nMode=0\r\n[MYLOC]\r\nCONTINENT=AS\r\n");
  // This second start is given no log, so the old-rule flag of the first one must not carry over.
  StartProgram();
  ProgramMultiWindows& multi = program->MultiWindows();
  EXPECT_FALSE(multi.OldRuleLog());
  // Called before the names are read. Only the code in front of each name is kept: "AD Adygeya"
  // gives "AD".
  multi.MultiCaptionDispatch(kBand7);
  EXPECT_EQ(multi.MultiNames(), (std::vector<std::string>{"AD", "AL"}));
  EXPECT_EQ(multi.OwnContinent(), "AS");
}

}  // namespace
}  // namespace qbx
