// The keyer in the whole program (offscreen), on a recording keying path and a virtual clock
// for the keyer's timers: F5 keys the CQ message, the speed keys survive a restart through
// [CW] Speed, half-width katakana typed into a box reach the Morse table as their bytes, the
// toolbar's speed toggle and stop buttons reach the keyer.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "fakes/RecordingKeyPath.h"
#include "keying/KeyTraceDecode.h"
#include "keying/CwMacros.h"
#include "keying/CwMessageTable.h"
#include "platform/Files.h"
#include "keying/MorseTable.h"
#include "platform/IniStore.h"
#include "platform/OneShotTimers.h"
#include "support/TestKeys.h"
#include "view/MainFrameLogic.h"
#include "view/ui/EntryForm.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "keying/CwKeyer.h"
#include "platform/Clock.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "view/EntryViewHosts.h"

namespace qbx {
namespace {

using namespace test_keys;

class KeyerProgram : public ProgramFixture {
 protected:
  void SetUp() override {
    keyPath = &path;
    keyerTimers = &timers;
  }
  void Start(const std::string& settings) {
    WriteSettings(settings);
    if (HasFatalFailure()) return;
    StartProgram();
    path.Start();
  }
  // Moves the keyer's clock; the keyer's notices reach the GUI thread.
  void Run(std::int64_t ms) {
    timers.Advance(ms);
    QApplication::processEvents();
  }
  // The time of the last event in a trace ("K-1234" gives 1234) and the trace without it.
  static int LastTime(std::string& trace) {
    const std::size_t space = trace.rfind(' ');
    const int t = std::stoi(trace.substr(space + 3));
    trace.resize(space);
    return t;
  }

  ManualClock keyerClock;
  ManualOneShotTimers timers{keyerClock};
  RecordingKeyPath path{keyerClock};
};

TEST_F(KeyerProgram, F5InCwKeysTheCqMessageFromItsFirstLetterToThePttTail) {
  Start("[CW]\r\nCW_PORT=1\r\nTXDELAY=0\r\n");
  Key(Qt::Key_F5);
  Run(60000);
  std::string trace = path.Trace();
  // "CQ TEST ...": C is dash dot dash dot at 50 ms (the first dash 5 ms longer).
  EXPECT_EQ(trace.rfind("K+0 P+0 K-157 K+207 K-257 K+307 K-459 K+509 K-559 K+709", 0), 0u) << trace;
  // The last letter (T) is followed by its gap, a letter space and the tail of 10 × 20 ms.
  const int pttOff = LastTime(trace);
  const int lastKeyUp = LastTime(trace);
  EXPECT_EQ(pttOff - lastKeyUp, 50 + 100 + 200) << path.Trace();
  EXPECT_EQ(program->Keyer().IsSending(), 0);
}

TEST_F(KeyerProgram, DefaultSettingsLeadWithPttAndTheToolbarStopEndsTheMessage) {
  Start("[CW]\r\nCW_PORT=1\r\n");
  Key(Qt::Key_F5);
  Run(100);
  EXPECT_EQ(path.Trace(), "P+0 K+50");  // TXDELAY 5: 50 ms of PTT first
  program->FrameView().OnCommand(frame_cmd::kAbortSending);
  Run(5000);
  EXPECT_EQ(path.Trace(), "P+0 K+50 K-100 P-300");
}

TEST_F(KeyerProgram, CtrlHTwiceIsKeptInTheSettingsFileAndKeyedAfterTheNextStart) {
  Start("[CW]\r\nCW_PORT=1\r\nTXDELAY=0\r\nPWM_STEP=1\r\n");
  Key(Qt::Key_H, Qt::ControlModifier);
  Key(Qt::Key_H, Qt::ControlModifier);
  EXPECT_EQ(program->Keyer().BaseDotMs(), 46);  // 1200 / 25 = 48, then 1200 / 26 = 46
  ASSERT_TRUE(program->Frame().close());
  {
    IniStore after(folder.File("quelbrix.ini"));
    EXPECT_EQ(after.GetInt("CW", "Speed", 0), 46);
  }
  StopProgram();
  StartProgram();
  EXPECT_EQ(program->Keyer().BaseDotMs(), 46);
  path.Start();
  program->Keyer().StartCwSend("E", 1);
  Run(5000);
  EXPECT_EQ(path.Trace(), "K+0 P+0 K-51 P-389");
}

TEST_F(KeyerProgram, TheSpeedToggleButtonSwitchesToTheSlowSpeedAndShowsIt) {
  Start("[CW]\r\nCW_PORT=1\r\n[CurrentData]\r\nCWWPM=1\r\n");
  auto* speedBox = program->Form().findChild<QLineEdit*>("ctl106");
  ASSERT_NE(speedBox, nullptr);
  EXPECT_EQ(speedBox->text(), "CW 24");
  program->FrameView().OnCommand(frame_cmd::kSpeedToggle);
  EXPECT_EQ(program->Keyer().DotMs(), 71);
  EXPECT_FALSE(program->FrameView().SpeedToggle());
  EXPECT_EQ(speedBox->text(), "CW 16");
  EXPECT_TRUE(program->Frame().windowTitle().contains("16WPM"));
  auto* colours = speedBox->findChild<QLabel*>("ctl106colours");
  ASSERT_NE(colours, nullptr);
  EXPECT_TRUE(colours->text().contains("#1414ff")) << colours->text().toStdString();
  EXPECT_TRUE(colours->text().contains("#808040")) << colours->text().toStdString();
}

TEST_F(KeyerProgram, TheContestsMessageFileIsLoadedAtStartAndAfterAnOpenedLogAndSavedAtExit) {
  ASSERT_TRUE(MakeFolder(folder.File("cwmsg")));
  std::string lines;
  for (int n = 1; n <= 30; ++n) lines += (n == 1 ? std::string("EE") : "L" + std::to_string(n)) + "\r\n";
  ASSERT_TRUE(WriteFileAtomic(folder.File("cwmsg/Cwmsg000.cw"), lines));
  Start("[CW]\r\nCW_PORT=1\r\nTXDELAY=0\r\nCWMSGCONTEST=1\r\n");
  EXPECT_EQ(program->Keyer().LoadedCwMessageContest(), 0);
  EXPECT_EQ(program->Keyer().Messages().texts[kCwSlotUr], "L2");
  // F5 sends the file's CQ message.
  Key(Qt::Key_F5);
  Run(5000);
  EXPECT_EQ(path.Trace(), "K+0 P+0 K-55 K+205 K-255 P-605");
  // The file changed on disk: opening a log loads it again.
  lines.replace(0, 2, "TT");
  ASSERT_TRUE(WriteFileAtomic(folder.File("cwmsg/Cwmsg000.cw"), lines));
  program->FrameView().LoadCwMessageFile();
  EXPECT_EQ(program->Keyer().Messages().texts[kCwSlotCq], "TT");
  ASSERT_TRUE(program->Frame().close());
  const std::optional<std::string> saved = ReadWholeFile(folder.File("cwmsg/Cwmsg000.cw"));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->substr(0, 8), "TT\r\nL2\r\n");
}

TEST_F(KeyerProgram, F6KeysTheExpansionOfTheUrMessageForTheCallInTheCallBox) {
  Start("[CW]\r\nCW_PORT=1\r\nTXDELAY=0\r\n");
  Type("JA1ABC");
  ASSERT_EQ(program->View().BoxText(kCtlCallBox), "JA1ABC");
  const std::string ur = program->Keyer().Messages().texts[kCwSlotUr];
  ASSERT_EQ(ur, "$c $g UR $u BK");
  CwMacroState fresh;
  CwMacroSettings defaults;
  std::string expected = ExpandCwMacros(ur, program->View().Sending().MacroView(), defaults, fresh).text;
  ASSERT_EQ(expected.substr(0, 8), "JA1ABC` ");
  // The checkpoint is keyed as a letter space, the end marker ends the message.
  std::erase(expected, '`');
  std::erase(expected, '^');
  Key(Qt::Key_F6);
  Run(60000);
  EXPECT_EQ(DecodeKeyTrace(path.Trace()), expected) << path.Trace();
  EXPECT_EQ(program->Keyer().IsSending(), 0);
}

TEST_F(KeyerProgram, HalfWidthKatakanaTypedIntoTheCallBoxReachTheMorseTableAsTheirBytes) {
  Start("[CW]\r\nCW_PORT=1\r\n");
  Type(QString::fromUtf8("ｲﾀ"));
  const std::string call = program->View().BoxText(kCtlCallBox);
  ASSERT_EQ(call, "\xB2\xC0");
  EXPECT_EQ(MorseElementTable::Lookup(static_cast<unsigned char>(call[0])), "134");
  EXPECT_EQ(MorseElementTable::Lookup(static_cast<unsigned char>(call[1])), "314");
}

}  // namespace
}  // namespace qbx
