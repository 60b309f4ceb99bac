// The program as main() builds it (the composition root), on the offscreen platform with the
// real event loop: the view's start-up and shut-down, the latest-data reload, serial numbers,
// the contest button, the second start-up run after the sort, the clock and the recent files.
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

#include "contest/ContestCatalogue.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/SavedLog.h"
#include "support/TestKeys.h"
#include "view/ui/EntryForm.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "app/BandCode.h"
#include "keeper/LogBackup.h"
#include "app/LogFile.h"
#include "app/ModeCode.h"
#include "app/QsoList.h"
#include "app/QuelbrixDoc.h"
#include "platform/SerialPort.h"
#include "settings/catalogue/ViewSettings.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "view/EntryViewHosts.h"
#include "view/LogDupeCheck.h"
#include "view/MainFrameLogic.h"
#include "view/ViewStartupServices.h"
#include "view/ViewTimers.h"
#include "windows/ChildWindowSlots.h"
#include "windows/ChildWindows.h"

namespace qbx {
namespace {

using namespace test_keys;

// Ports and devices as the start-up opens them: every one is there and opens.
class RecordingLinks : public IViewStartupLinks {
 public:
  // With each port reported as present, the start-up does not pass over the CW port for lack of
  // hardware.
  bool IsComPortPresent(const std::string&) override { return true; }
  // The base class is called for its note: this override writes none itself, yet the tests count
  // "OpenCwPort". Only the result is changed, to success.
  bool OpenCwPort(int rig, const std::string& port) override {
    IViewStartupLinks::OpenCwPort(rig, port);
    return true;
  }
  // The base class is not called here, so the note has to be written by hand for Count to find it.
  bool OpenCountryFile() override {
    Note("OpenCountryFile");
    return true;
  }
  int Count(const std::string& operation) const {
    return static_cast<int>(std::count(notes.begin(), notes.end(), operation));
  }
  std::vector<std::string> notes;

 protected:
  void Note(const char* operation) override { notes.push_back(operation); }
};

class ProgramWired : public ProgramFixture {
 protected:
  // Reads line edits and buttons alike. A missing control or one of another kind gives an empty
  // string, because qobject_cast turns both into null.
  QString Text(int ctl) const {
    QWidget* w = program->Form().Control(ctl);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    if (auto* button = qobject_cast<QPushButton*>(w)) return button->text();
    return {};
  }
  QTableView& List() const { return *program->Form().findChild<QTableView*>("ctl495"); }
};

TEST_F(ProgramWired, QuitWithLatestDataThenStartWithoutAFileReloadsTheLogWithItsNameAndMark) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nQSOdata24h=1\r\n");
  StartProgram();
  LogQso("JA1ABC");
  LogQso("JA2DEF");
  ASSERT_EQ(program->Doc().GetQsoList().size(), 2u);
  box.Clear();
  // The answer is prepared before the close, since the question comes up while close() is running.
  box.Answer(IDNO);  // not saved: the next start reloads the latest data
  ASSERT_TRUE(program->Frame().close());
  const std::string unnamed = folder.File("quelbr.lg8");
  {
    // A fresh store reads what has reached the disk, not what the running program holds in memory.
    // The block ends its life before the second start.
    IniStore after(folder.File("quelbrix.ini"));
    EXPECT_EQ(after.GetInt("CurrentData", "CloseDocMod", -1), 1);
    EXPECT_EQ(after.GetString("CurrentData", "CloseFname", ""), unnamed);
    // Only the length is checked, as the value depends on the time of the run.
    EXPECT_EQ(after.GetString("CurrentData", "CloseTime", "").size(), 14u);
  }
  // The settings name this path although no file was written there: the QSOs exist only in the
  // latest-data copy, and the reload has to combine the two.
  EXPECT_FALSE(FileExists(unnamed));
  // Asked for before StopProgram, while the program that owns the backup still exists.
  const std::string latest = program->Backup().GetLatestDataPath();
  EXPECT_EQ(QsosIn(latest), 2);
  StopProgram();

  StartProgram();
  ASSERT_EQ(program->Doc().GetQsoList().size(), 2u);
  EXPECT_STREQ(program->Doc().GetQsoList().front().GetCall(), "JA1ABC");
  EXPECT_STREQ(program->Doc().GetQsoList().back().GetCall(), "JA2DEF");
  EXPECT_EQ(program->Doc().GetPathName(), unnamed);
  // The reloaded QSOs were never saved under this name, so the log must still count as changed.
  EXPECT_TRUE(program->Doc().IsModified());
  EXPECT_EQ(List().model()->rowCount(), 2);
  // The dupe check keeps a cache of its own, which has to be filled from the reloaded log as well.
  EXPECT_EQ(program->Dupe().Cache().Count(), 2);
  EXPECT_TRUE(program->Frame().windowTitle().startsWith("quelbr.lg8"));
  // The latest-data copy is not a file the operator opened.
  EXPECT_TRUE(program->LogHost().RecentFiles().empty());
  // The reload happens once: the next start-up run of the same view leaves the log alone.
  program->View().List().OnSortLogByTime();
  EXPECT_EQ(program->Doc().GetQsoList().size(), 2u);
}

TEST_F(ProgramWired, StartWithLatestDataOffStartsANewLog) {
  // The same quit as in the test before, but with QSOdata24h=0: the two unsaved-log tests differ
  // in this switch.
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nQSOdata24h=0\r\n");
  StartProgram();
  LogQso("JA1ABC");
  box.Answer(IDNO);
  ASSERT_TRUE(program->Frame().close());
  StopProgram();
  StartProgram();
  EXPECT_TRUE(program->Doc().GetQsoList().empty());
  EXPECT_FALSE(program->Doc().IsModified());
}

TEST_F(ProgramWired, SerialModeStartsAt001AndTheSavedLogCarries001To003) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nSMode=1\r\nMode=0\r\nFrequency=2\r\n");
  StartProgram();
  // The sent box holds the report 599 followed by the serial number in three digits, ready before
  // the first QSO is typed.
  EXPECT_EQ(Text(kCtlSentBox), "599001");
  for (const char* call : {"JA1ABC", "JA2DEF", "JA3GHI"}) LogQso(call);
  ASSERT_EQ(program->Doc().GetQsoList().size(), 3u);
  // After three QSOs the box already offers the number of the fourth.
  EXPECT_EQ(Text(kCtlSentBox), "599004");
  Key(Qt::Key_S, Qt::ControlModifier);
  const auto saved = SavedQsos(folder.File("quelbr.lg8"));
  ASSERT_TRUE(saved.has_value());
  std::vector<std::string> sent;
  // The numbers are taken from the saved file, which shows that each QSO kept the one it was sent
  // with and not the number now in the box.
  for (const CQsoData& q : *saved) sent.push_back(q.GetSent());
  EXPECT_EQ(sent, (std::vector<std::string>{"599001", "599002", "599003"}));
}

// Answers the contest selection dialog once it is shown: the radio button, then OK.
void ChooseInDialog(const char* radio) {
  // The dialog does not exist yet when this is called, so a timer looks for it every 5 ms. It
  // lives on the heap because it has to outlast this function.
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, radio] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      // Stopped before the clicks, so it cannot fire again and press the buttons twice. It is
      // deleted later because this code runs inside its own signal.
      timer->stop();
      timer->deleteLater();
      w->findChild<QRadioButton*>(radio)->click();
      w->findChild<QPushButton*>("c1")->click();
    }
  });
  timer->start();
}

TEST_F(ProgramWired, ContestButtonChangesContestTitleSettingsAndTheNextQsosBand) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nFrequency=" + std::to_string(kBand144) + "\r\n");
  StartProgram();
  ASSERT_EQ(program->View().State().band, kBand144);
  ASSERT_EQ(program->View().State().contest, 0);
  // A wrong title set on purpose: the comparison below can then pass only if the contest change
  // writes the title anew.
  program->Frame().setWindowTitle("stale");

  ChooseInDialog("c562");  // CQ WW DX
  // The click runs the dialog and comes back only when it is closed, so ChooseInDialog has to be
  // called first.
  static_cast<QPushButton*>(program->Form().Control(kCtlContestName))->click();
  QApplication::processEvents();

  EXPECT_EQ(program->View().State().contest, 7);
  // The program started on 144 MHz, which CQ WW does not use, so the choice of contest also has to
  // move the band.
  EXPECT_EQ(program->View().State().band, kBand21);
  // The catalogue holds its names in CP932 while Qt gives Unicode, so the text is converted before
  // it is compared.
  EXPECT_EQ(Utf8ToCp932(Text(kCtlContestName).toStdString()), GetContestName(7));
  EXPECT_EQ(Utf8ToCp932(Text(kCtlBand).toStdString()), BandText(kBand21, false));
  EXPECT_EQ(program->Frame().windowTitle().toStdString(), Cp932ToUtf8(program->Frame().Logic().Title()));
  EXPECT_EQ(program->Settings().entry.currentData.Multi, 7);
  // Read from the disk while the program is still running: the change is stored at once and does
  // not wait for the close.
  IniStore after(folder.File("quelbrix.ini"));
  EXPECT_EQ(after.GetInt("CurrentData", "Multi", -1), 7);
  EXPECT_EQ(after.GetInt("CurrentData", "Frequency", -1), kBand21);

  program->Frame().activateWindow();  // the offscreen platform does not give it back itself
  program->View().FocusCallBox();
  QApplication::processEvents();
  LogQso("K1ABC", "59905");
  ASSERT_EQ(program->Doc().GetQsoList().size(), 1u);
  EXPECT_EQ(program->Doc().GetQsoList().front().GetBand(), kBand21);
}

TEST_F(ProgramWired, TheMenuCommandRunsTheContestButton) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nFrequency=" + std::to_string(kBand144) + "\r\n");
  StartProgram();
  ChooseInDialog("c562");
  // The menu action must lead to the same dialog and the same result as a click on the button in
  // the test above.
  QAction* command = program->Frame().Action(frame_cmd::kContestButton);
  ASSERT_NE(command, nullptr);
  command->trigger();
  QApplication::processEvents();
  EXPECT_EQ(program->View().State().contest, 7);
  EXPECT_EQ(Utf8ToCp932(Text(kCtlContestName).toStdString()), GetContestName(7));
}

TEST_F(ProgramWired, SecondStartupRunAfterTheSortOpensNothingAgainAndKeepsElevenColumns) {
  WriteSettings(
      "[CurrentData]\r\nSpaceKeyMode=1\r\n"
      "[CW]\r\nCW_PORT=1\r\nCOM=3\r\n"
      "[Window]\r\ntimer=1\r\n"
      "[Column]\r\nLine=40\r\nDate=61\r\nCall=120\r\nMode=44\r\nOpName=70\r\n");
  // The log holds its QSOs out of time order.
  const std::string log = folder.File("field.lg8");
  QsoList qsos;
  // The later QSO is put into the file first, so the sort has to swap them: minute 30 comes before
  // minute 10 here.
  for (auto [call, minute] : {std::pair{"JA1LATE", 30}, std::pair{"JA1EARLY", 10}}) {
    CQsoData q;
    q.SetCall(call);
    q.SetBand(kBand7);
    q.SetMode(kModeCW);
    q.SetTime(1700000000 + 60 * minute);
    qsos.push_back(q);
  }
  ASSERT_TRUE(WriteFileAtomic(log, *BuildLogFile(qsos, LogHeader{}, '8')));
  RecordingLinks links;
  StartProgram(log, &links);

  // The counts after the first start-up run are the baseline; they must still be 1 after the
  // second.
  ASSERT_EQ(links.Count("OpenCwPort"), 1);
  ASSERT_EQ(links.Count("OpenCountryFile"), 1);
  ASSERT_TRUE(program->Windows().IsOpen(ChildWindowId::kTimer));
  // The pointer is kept so that the later comparison can tell the same window from a new one
  // opened in its place.
  IChildWindow* timerWindow = program->Windows().Window(ChildWindowId::kTimer);
  ASSERT_NE(timerWindow, nullptr);
  // The log of the command line is a file the operator opened.
  EXPECT_EQ(program->LogHost().RecentFiles(), std::vector<std::string>{log});

  List().setColumnWidth(3, 300);  // the operator widened a column
  // The sort puts the view through its start-up again, which must list the log anew without
  // opening ports, files or windows a second time.
  program->View().List().OnSortLogByTime();
  QApplication::processEvents();

  EXPECT_STREQ(program->Doc().GetQsoList().front().GetCall(), "JA1EARLY");
  EXPECT_EQ(links.Count("OpenCwPort"), 1);
  EXPECT_EQ(links.Count("OpenCountryFile"), 1);
  EXPECT_EQ(program->Windows().Window(ChildWindowId::kTimer), timerWindow);
  EXPECT_EQ(program->View().StartupState().InitialUpdatePending, 0);

  QTableView& list = List();
  ASSERT_EQ(list.model()->columnCount(), 11);
  ASSERT_EQ(list.model()->rowCount(), 2);
  // Columns 0, 1, 3 and 5 carry the Line, Date, Call and Mode widths of the settings. Column 3 was
  // widened to 300 and must be back at 120, which shows that the second run applies the widths
  // again.
  const int widths[] = {40, 61, 55, 120, 70, 44, 96, 96, 70, 96};  // the last one stretches
  for (int c = 0; c < 10; ++c) EXPECT_EQ(list.columnWidth(c), widths[c]) << "column " << c;
  // The list must show the sorted order too, not only the document checked above.
  EXPECT_EQ(list.model()->index(0, 3).data().toString(), "JA1EARLY");
  StopProgram();  // before the start-up links of this test go
}

TEST_F(ProgramWired, AutoTimeSelListsADxContestsLogInUtcAndTheDupeLineAgrees) {
  // CQ WW is a DX contest: with AutoTimeSel on, the list and the dupe check both work in UTC.
  WriteSettings("[CurrentData]\r\nAutoTimeSel=1\r\nMulti=7\r\nFrequency=6\r\n");
  const std::string log = folder.File("ww.lg8");
  QsoList qsos;
  CQsoData q;
  q.SetCall("K1ABC");
  q.SetBand(kBand21);
  q.SetMode(kModeCW);
  q.SetTime(1700000000);  // 2023-11-14 22:13:20 UTC, 07:13 on the 15th in Tokyo
  qsos.push_back(q);
  LogHeader header;
  // The contest and band in the log header match Multi=7 and Frequency=6 of the settings, so the
  // program is in the DX contest once the file is open.
  header.entry.contest = 7;
  header.entry.band = kBand21;
  ASSERT_TRUE(WriteFileAtomic(log, *BuildLogFile(qsos, header, '8')));
  StartProgram(log);
  ASSERT_EQ(program->View().State().contest, 7);

  QTableView& list = List();
  ASSERT_EQ(list.model()->rowCount(), 1);
  // The list would show 0713 if it worked in Japanese time.
  EXPECT_EQ(list.model()->index(0, 2).data().toString(), "2213");
  // The same call on the same band as the QSO in the log, so Return brings up the dupe line, whose
  // time must agree with the list.
  Type("K1ABC");
  Key(Qt::Key_Return, Qt::NoModifier, "\r");
  EXPECT_TRUE(Text(kCtlStatus).contains("22:13z")) << Text(kCtlStatus).toStdString();
}

TEST_F(ProgramWired, ClosingRunsTheViewShutDownOnce) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nFrequency=6\r\n[Column]\r\nCall=111\r\n");
  StartProgram();
  // Shows that the timer was running before the close; otherwise finding it stopped afterwards
  // would prove nothing.
  EXPECT_TRUE(program->Timers().IsRunning(kTimerClock));
  ASSERT_TRUE(program->Frame().close());
  EXPECT_EQ(program->View().StartupState().shutdownDone, 1);
  EXPECT_FALSE(program->Timers().IsRunning(kTimerClock));
  // The band and the column width must come back from the disk as they were read, so the shut-down
  // writes the values in use and not defaults.
  IniStore after(folder.File("quelbrix.ini"));
  EXPECT_EQ(after.GetInt("CurrentData", "Frequency", -1), 6);
  EXPECT_EQ(after.GetInt("Column", "Call", -1), 111);
  EXPECT_EQ(after.GetInt("CW", "Speed", -1), 50);  // the keyer speed as it was read
  EXPECT_TRUE(FileExists(JoinPath(folder.File("Backup"), "quelbrixbk.ini")));
}

TEST_F(ProgramWired, TheClockShowsInTheFormEverySecond) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\n");
  StartProgram();
  auto* clockBox = qobject_cast<QLineEdit*>(program->Form().Control(kCtlEndTimerField));
  ASSERT_NE(clockBox, nullptr);
  // The tick is called directly, so the test need not wait a second for the real timer.
  program->ViewTimer().OnTimer(kTimerClock);
  const QString shown = clockBox->text();
  EXPECT_EQ(shown.size(), 8) << shown.toStdString();  // hh:mm:ss
  EXPECT_EQ(shown[2], ':');
}

TEST_F(ProgramWired, OpenedTemporaryCopyIsNotARecentFile) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\n");
  QsoList qsos(1);
  qsos.front().SetCall("JA1ABC");
  ASSERT_TRUE(WriteFileAtomic(folder.File("temp-3.lg8"), *BuildLogFile(qsos, LogHeader{}, '8')));
  ASSERT_TRUE(WriteFileAtomic(folder.File("field.lg8"), *BuildLogFile(qsos, LogHeader{}, '8')));
  StartProgram();
  ASSERT_EQ(program->Frame().Logic().OpenLogFile(folder.File("temp-3.lg8")), OpenOutcome::kOpened);
  // A log whose name starts with "temp-" is opened under a name with "qbx_" in front, so the
  // document's path differs from the path asked for.
  EXPECT_EQ(program->Doc().GetPathName(), folder.File("qbx_temp-3.lg8"));
  EXPECT_TRUE(program->LogHost().RecentFiles().empty());
  // Clears the mark so that the second open starts from an unchanged document.
  program->Doc().SetModifiedFlag(false);
  ASSERT_EQ(program->Frame().Logic().OpenLogFile(folder.File("field.lg8")), OpenOutcome::kOpened);
  // Exactly one entry: the ordinary file is added, and the temporary copy opened before it has not
  // slipped in.
  EXPECT_EQ(program->LogHost().RecentFiles(), std::vector<std::string>{folder.File("field.lg8")});
  // The open log went through the view's start-up again: its QSO is listed.
  EXPECT_EQ(List().model()->rowCount(), 1);
}

}  // namespace
}  // namespace qbx
