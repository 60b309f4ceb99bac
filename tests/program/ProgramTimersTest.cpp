// The timer windows in the whole program: the 10-minute window follows the QSOs typed and the
// band switched under the JARL rule with its warnings, and the saved log keeps the remark; the
// menu items open the windows, set the end time and check the log; a click on the clock box
// opens the end timer and leaves the focus in the Call box.
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "app/BandCode.h"
#include "app/LogFile.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "support/SavedLog.h"
#include "support/TestKeys.h"
#include "tools/EndTimer.h"
#include "tools/ui/Dlg10mTimer.h"
#include "tools/ui/DlgDateTime.h"
#include "tools/ui/DlgEndTimer.h"
#include "view/EntryView.h"
#include "view/ViewTimers.h"
#include "view/ui/EntryForm.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "program/wiring/TimerWiring.h"
#include "windows/ChildWindows.h"

#include <QSpinBox>

namespace qbx {
namespace {

using namespace test_keys;

class ProgramTimers : public ProgramFixture {
 protected:
  std::string TenMinuteText() {
    CDlg10mTimer* window = program->TimerWindows().TenMinuteWindow();
    if (!window) return "(none)";
    (void)window->grab();
    return window->PaintedText().toStdString();
  }
  // The main window's focus widget: the offscreen platform activates every window it shows,
  // which a desktop does not do for the timer windows (they show without activation).
  QWidget* CallBoxFocus() { return program->Frame().focusWidget(); }
  void Trigger(int command) {
    QAction* action = program->Frame().MenuAction(command);
    ASSERT_NE(action, nullptr) << command;
    action->trigger();
    QApplication::processEvents();
  }
};

TEST_F(ProgramTimers, JarlRuleCountsDownWarnsOnTheBandChangeAndMarksTheQuickQso) {
  WriteSettings(
      "[CurrentData]\r\nSpaceKeyMode=1\r\nFrequency=2\r\nTimer10mMode=1\r\nTimer10mWarn=1\r\n"
      "[RIGCTL]\r\nREMFREQ=0\r\n[Window]\r\ntimer=1\r\n");
  StartProgram();
  // The test ticks the clock itself: the program's own one-second tick would move the
  // countdown whenever the machine is slow.
  program->Timers().KillTimer(kTimerClock);
  ASSERT_TRUE(program->Windows().IsOpen(ChildWindowId::kTimer));
  ASSERT_NE(program->TimerWindows().TenMinuteWindow(), nullptr);
  EXPECT_EQ(TenMinuteText(), " 0:00 ");

  LogQso("JA1ABC");
  ASSERT_EQ(program->Doc().GetQsoList().size(), 1u);
  EXPECT_EQ(TenMinuteText(), "10:00 7MHz");
  program->ViewTimer().OnTimer(kTimerClock);
  EXPECT_EQ(TenMinuteText(), " 9:59 7MHz");
  EXPECT_EQ(program->TimerWindows().TenMinuteWindow()->PaintedColour(), QColor(255, 0, 0));

  // The band switched to 14 MHz at once: the band-change warning.
  box.Clear();
  program->View().State().band = kBand14;
  program->View().BandChanged(kBand7, 1);
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("バンド切替後10分経過していません。\r\nルール違反です！！"));

  // A QSO on 14 MHz: the registration warning and the remark.
  box.Clear();
  LogQso("JA2XYZ");
  ASSERT_EQ(program->Doc().GetQsoList().size(), 2u);
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("バンド切替後10分経過していません。\r\nルール違反です!!"));
  EXPECT_EQ(TenMinuteText(), "10:00 14MHz");

  Key(Qt::Key_S, Qt::ControlModifier);
  const auto saved = SavedQsos(folder.File("quelbr.lg8"));
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->size(), 2u);
  EXPECT_TRUE(std::string(saved->back().GetRemarks()).ends_with(J("10分ルール確認 "))) << saved->back().GetRemarks();
  EXPECT_FALSE(std::string(saved->front().GetRemarks()).ends_with(J("10分ルール確認 ")));

  // "タイマークリア" and the sort's initial update both stop the countdown with no band.
  program->TimerWindows().TenMinuteWindow()->OnPopupCommand(kCmdTenMinuteClear);
  EXPECT_EQ(TenMinuteText(), " 0:00 ");
  LogQso("JA3AAA");
  EXPECT_EQ(program->View().TenMinuteTimer().minutes, 0);  // same band: nothing starts
  program->View().TenMinuteTimer() = {5, 0, "14MHz"};
  program->View().List().OnSortLogByTime();
  QApplication::processEvents();
  EXPECT_EQ(TenMinuteText(), " 0:00 ");
  EXPECT_EQ(program->View().TenMinuteTimer().bandText, "");
}

TEST_F(ProgramTimers, MenuItemsOpenTheWindowsAndSetTheEndTime) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\n");
  StartProgram();
  const std::pair<int, const char*> items[] = {
      {32844, "10分タイマー"},       {32961, "終了時間ﾀｲﾏｰ"},          {33063, "10分タイマー"},
      {33064, "終了時間タイマー"},   {32966, "コンテスト終了時刻設定"}, {32845, "10分タイマー(英)"},
      {32964, "終了時間タイマー(英)"}, {33445, "入力済みデータの10分ルール確認(JARL2波種目)"}};
  for (const auto& [command, text] : items) {
    QAction* action = program->Frame().MenuAction(command);
    ASSERT_NE(action, nullptr) << command;
    EXPECT_EQ(action->text().toStdString(), text);
  }

  Trigger(32961);
  ASSERT_TRUE(program->Windows().IsOpen(ChildWindowId::kEndTimer));
  CDlgEndTimer* window = program->TimerWindows().EndTimerWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(ini->GetInt("Window", "Endtimer", -1), 1);
  EXPECT_EQ(CallBoxFocus(), program->Form().Control(kCtlCallBox));

  // The end set an hour from now through the settings menu; the window counts down to it.
  const TimeFields inAnHour = LocalFields(clock.NowUtc() + 3600 + 30);
  program->TimerWindows().SetDateTimeRunner([&](CDlgDateTime& dialog) {
    dialog.DatePicker()->setDate(QDate(inAnHour.year, inAnHour.month, inAnHour.day));
    dialog.HourSpin()->setValue(inAnHour.hour);
    dialog.MinuteSpin()->setValue(inAnHour.minute);
    dialog.accept();
    return true;
  });
  window->OnTimer(CDlgEndTimer::kSecondTimer);
  EXPECT_TRUE(window->Ended());
  Trigger(32966);
  EXPECT_EQ(ini->GetInt("EndTimer", "hour", -1), inAnHour.hour);
  EXPECT_EQ(ini->GetInt("EndTimer", "sec", -1), 0);
  EXPECT_FALSE(window->Ended());
  window->OnTimer(CDlgEndTimer::kSecondTimer);
  (void)window->grab();
  const std::string left = window->PaintedLine1().toStdString();
  EXPECT_TRUE(left.starts_with(" 1:00:") || left.starts_with(" 0:59:")) << left;

  // The font command makes the window anew.
  Trigger(32964);
  EXPECT_NE(program->TimerWindows().EndTimerWindow(), nullptr);
  EXPECT_TRUE(program->Windows().IsOpen(ChildWindowId::kEndTimer));

  Trigger(32844);
  EXPECT_TRUE(program->Windows().IsOpen(ChildWindowId::kTimer));
  Trigger(33063);
  EXPECT_TRUE(program->Windows().IsOpen(ChildWindowId::kTimer));
  EXPECT_EQ(ini->GetInt("Settings", "timerleft", -1), 0);
}

TEST_F(ProgramTimers, ClickOnTheClockBoxOpensTheEndTimerAndTheCallBoxKeepsTheFocus) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\n");
  StartProgram();
  ASSERT_FALSE(program->Windows().HasWindow(ChildWindowId::kEndTimer));
  QWidget* clockBox = program->Form().Control(kCtlEndTimerField);
  ASSERT_NE(clockBox, nullptr);
  // A click gives the box the focus (as the system gives it for a real click).
  EXPECT_EQ(clockBox->focusPolicy(), Qt::ClickFocus);
  clockBox->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  EXPECT_TRUE(program->Windows().IsOpen(ChildWindowId::kEndTimer));
  EXPECT_NE(program->TimerWindows().EndTimerWindow(), nullptr);
  EXPECT_EQ(CallBoxFocus(), program->Form().Control(kCtlCallBox));
}

TEST_F(ProgramTimers, LogCheckFromTheMenuMarksTheQuickBandChange) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\n");
  QsoList log;
  const struct { const char* call; BandCode band; int minute; const char* tx; } rows[] = {
      {"JA1AAA", kBand7, 0, "TX:0"}, {"JA1BBB", kBand21, 1, "TX:1"}, {"JA1CCC", kBand7, 5, "TX:0"},
      {"JA1DDD", kBand14, 9, "TX:0"}, {"JA1EEE", kBand28, 20, "TX:1"}};
  for (const auto& r : rows) {
    CQsoData q;
    q.SetCall(r.call);
    q.SetBand(r.band);
    q.SetTime(1700000000 + 60 * r.minute);
    q.SetRemarks(r.tx);
    log.push_back(q);
  }
  ASSERT_TRUE(WriteFileAtomic(folder.File("two.lg8"), *BuildLogFile(log, LogHeader{}, '8')));
  StartProgram(folder.File("two.lg8"));
  ASSERT_EQ(program->Doc().GetQsoList().size(), 5u);
  box.Clear();
  Trigger(33445);
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("10分ルール違反のデータが変更されました\r\n備考を確認してください"));
  int i = 0;
  for (const CQsoData& q : program->Doc().GetQsoList()) {
    EXPECT_EQ(q.GetDupeFlag(), i == 3 ? 1 : 0) << i;
    ++i;
  }
  EXPECT_TRUE(program->Doc().IsModified());
  EXPECT_EQ(program->View().List().Model().Cell(3, 10), "TX:0" + J(" 10分ルール違反"));
}

}  // namespace
}  // namespace qbx
