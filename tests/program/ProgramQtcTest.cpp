// QTC traffic in the whole program: Ctrl+Q in the WAE contest logs the QTC-only entry and opens
// the QTC window with ten lines; eleven Enters send the header and the lines, the log's .qtc
// file holds the group, the saved log the markers, and the score counts the QTCs.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/ContestIds.h"
#include "app/LogFile.h"
#include "app/QuelbrixDoc.h"
#include "fakes/RecordingKeyPath.h"
#include "platform/OneShotTimers.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "support/EventLoopWait.h"
#include "support/TestKeys.h"
#include "tools/QtcFileReader.h"
#include "tools/QtcLines.h"
#include "tools/QtcTraffic.h"
#include "tools/ui/DlgQtc.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "program/ProgramFixture.h"
#include "program/ProgramScoreWindows.h"
#include "program/wiring/QtcWiring.h"

namespace qbx {
namespace {

using namespace test_keys;

class ProgramQtc : public ProgramFixture {
 protected:
  // The keyer keys into the recording path on timers the test runs.
  ManualClock keyClock;
  ManualOneShotTimers keyTimers{keyClock};
  RecordingKeyPath keyTrace{keyClock};
  void SetUp() override {
    keyPath = &keyTrace;
    keyerTimers = &keyTimers;
  }
  std::string WriteWaeLog(int qsos) {
    QsoList log;
    const char* calls[] = {"DL1AA", "OH2BB", "G4CC", "F5DD", "I1EE", "SM5FF", "OK1GG", "SP9HH", "EA3II", "ON4JJ",
                           "PA0KK", "HB9LL"};
    const std::int64_t start = clock.NowUtc() - 7200;
    for (int i = 0; i < qsos; ++i) {
      CQsoData q;
      q.SetCall(calls[i]);
      q.SetBand(kBand14);
      q.SetMode(kModeCW);
      q.SetSent("599001");
      q.SetRcvd("599" + std::to_string(100 + i));
      q.SetTime(start + 60 * i);
      log.push_back(q);
    }
    LogHeader header;
    header.entry.contest = kContestWaeDx;
    header.entry.band = kBand14;
    header.entry.mode = kModeCW;
    const std::string path = folder.File("wae.lg8");
    EXPECT_TRUE(WriteFileAtomic(path, *BuildLogFile(log, header, '8')));
    return path;
  }
};

TEST_F(ProgramQtc, CtrlQSendsAGroupOfTen) {
  const std::string log = WriteWaeLog(11);
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nDXCCseek=0\r\n");
  StartProgram(log);
  ASSERT_EQ(program->View().State().contest, kContestWaeDx);
  ASSERT_EQ(program->Doc().GetQsoList().size(), 11u);

  Type("DL1ABC");
  Key(Qt::Key_Q, Qt::ControlModifier);
  ASSERT_EQ(program->Doc().GetQsoList().size(), 12u);
  EXPECT_STREQ(program->Doc().GetQsoList().back().GetRemarks(), "[QTC_only]");
  CDlgQTC* window = program->Qtc().Window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->List()->count(), 10);

  for (int i = 0; i < 11; ++i) {
    window->SendButton()->click();
    ASSERT_TRUE(window->Session().Pausing());
    window->Session().OnPauseOver();  // as the pause's timer does
    // The text is keyed to its end before the next Enter.
    for (int step = 0; step < 200 && keyTimers.Armed() > 0; ++step) keyTimers.Advance(100);
    QApplication::processEvents();
  }
  QApplication::processEvents();
  std::vector<std::string> lines;
  ForEachQtcFileLine(ReadWholeFile(folder.File("wae.qtc")).value_or(""),
                     [&](std::string_view l) { lines.emplace_back(l); });
  ASSERT_EQ(lines.size(), 10u) << window->NextBox()->text().toStdString();
  for (const std::string& line : lines) EXPECT_EQ(QtcLineWords(line)[6], "001/10") << line;

  ASSERT_TRUE(program->Doc().SaveLogNow(false));
  std::optional<std::string> saved = ReadWholeFile(log);
  ASSERT_TRUE(saved.has_value());
  int markers = 0;
  for (std::size_t at = saved->find("[QTC1/10 DL1ABC"); at != std::string::npos; at = saved->find("[QTC1/10 DL1ABC", at + 1))
    ++markers;
  EXPECT_EQ(markers, 10);
  EXPECT_EQ(program->Qtc().Traffic().CountQtcs(), 10);
  bool qtcLine = false;
  for (const std::string& l : program->ScoreWindows().BuildSheet().lines)
    qtcLine = qtcLine || l.find(" QTC             10") != std::string::npos;
  EXPECT_TRUE(qtcLine);
}

// Enter in the window keys the next text after its pause, the program running on meanwhile;
// Esc drops a send still waiting and stops all sending: with EscCWStopMode 0 that is the entry
// form's cancel as well, not only the keyer's abort.
TEST_F(ProgramQtc, EnterWaitsItsPauseAndEscStopsAllSending) {
  const std::string log = WriteWaeLog(3);
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nDXCCseek=0\r\nEscCWStopMode=0\r\n");
  StartProgram(log);
  Type("DL1ABC");
  Key(Qt::Key_Q, Qt::ControlModifier);
  CDlgQTC* window = program->Qtc().Window();
  ASSERT_NE(window, nullptr);
  const QString header = window->NextBox()->text();
  ASSERT_TRUE(header.startsWith("QTC "));

  Press(window->List(), Qt::Key_Return);
  EXPECT_TRUE(window->Session().Pausing());
  Press(window->List(), Qt::Key_Return);  // during the pause: nothing more
  EXPECT_EQ(window->NextBox()->text(), header);
  ASSERT_TRUE(test::PumpUntil([&] { return !window->Session().Pausing(); }));
  const QString first = window->NextBox()->text();
  EXPECT_NE(first, header);  // the header went; the first line is next
  for (int step = 0; step < 200 && keyTimers.Armed() > 0; ++step) keyTimers.Advance(100);

  program->View().SetBoxText(kCtlCallBox, "DL2XYZ");
  Press(window->List(), Qt::Key_Return);
  ASSERT_TRUE(window->Session().Pausing());
  Press(window->List(), Qt::Key_Escape);
  EXPECT_FALSE(window->Session().Pausing());
  test::PumpFor(2 * kQtcSendPauseMs);
  EXPECT_EQ(window->NextBox()->text(), first);  // the dropped line is still the next one
  EXPECT_TRUE(ReadWholeFile(folder.File("wae.qtc")).value_or("").empty());
  EXPECT_EQ(program->View().BoxText(kCtlCallBox), "");
}

}  // namespace
}  // namespace qbx
