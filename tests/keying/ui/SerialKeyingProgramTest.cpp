// The whole program (offscreen) with the serial keying path on fake ports (a pseudo-terminal
// carries no modem lines) and the keyer on a virtual clock: the start-up opens the CW ports of
// rigs 1 and 2 with their lines released, the shut-down closes them, and F5 keys the CQ
// message on DTR inside RTS (PTT). Also the CQ button's run sequence from CQ to the logged
// QSO on a recording keying path.
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>

#include "fakes/FakeSerialPort.h"
#include "fakes/RecordingKeyPath.h"
#include "keying/CwMacros.h"
#include "keying/CwMessageTable.h"
#include "keying/KeyTraceDecode.h"
#include "keying/SerialKeyPath.h"
#include "keying/SerialPaddle.h"
#include "platform/OneShotTimers.h"
#include "support/TestKeys.h"
#include "windows/ChildWindows.h"
#include "view/ui/EntryForm.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "app/QuelbrixDoc.h"
#include "keying/CwKeyer.h"
#include "keying/CwMonitorLine.h"
#include "platform/Clock.h"
#include "platform/WindowServices.h"
#include "view/EntryView.h"
#include "windows/ChildWindowSlots.h"

namespace qbx {
namespace {

using namespace test_keys;

class SerialKeyingProgram : public ProgramFixture {
 protected:
  void SetUp() override {
    ports = &fakePorts;
    keyerTimers = &timers;
    com3 = fakePorts.Add("COM3");
    com4 = fakePorts.Add("COM4");
    com3->clock = &keyerClock;
  }
  void Run(std::int64_t ms) {
    for (std::int64_t t = 0; t < ms; t += 10) {
      timers.Advance(10);
      QApplication::processEvents();
    }
  }
  static std::string Log(const std::shared_ptr<test::FakeSerialPort::Shared>& port) {
    std::string s;
    for (const std::string& line : port->lines) s += (s.empty() ? "" : ", ") + line;
    return s;
  }
  // The DTR and RTS changes from line `from` on as a key trace ("K+0 P+0 K-55 ...").
  std::string Trace(std::size_t from) const {
    std::string s;
    for (std::size_t n = from; n < com3->lines.size(); ++n) {
      const std::string& line = com3->lines[n];
      const char* what = line == "dtr 1" ? "K+" : line == "dtr 0" ? "K-" : line == "rts 1" ? "P+" : line == "rts 0" ? "P-" : nullptr;
      if (!what) continue;
      s += (s.empty() ? "" : " ") + std::string(what) + std::to_string(com3->times[n]);
    }
    return s;
  }
  void Quit() {
    for (QAction* a : program->Frame().findChildren<QAction*>()) {
      if (a->text() == QString::fromUtf8("アプリケーションの終了(&X)")) {
        a->trigger();
        break;
      }
    }
    QApplication::processEvents();
  }

  test::FakePortFactory fakePorts;
  std::shared_ptr<test::FakeSerialPort::Shared> com3, com4;
  ManualClock keyerClock;
  ManualOneShotTimers timers{keyerClock};
};

TEST_F(SerialKeyingProgram, StartupOpensTheCwPortsOfBothRigsWithTheirLinesReleasedAndQuitClosesThem) {
  WriteSettings("[CW]\r\nCW_PORT=1\r\nSerialTX2=1\r\nCOM=3\r\nCOMTX2=4\r\n");
  StartProgram();
  EXPECT_TRUE(box.shown().empty());
  ASSERT_TRUE(program->SerialKeying().IsOpen(1));
  ASSERT_TRUE(program->SerialKeying().IsOpen(2));
  // Opened at 9600 8N1, both lines idle and the break cleared, then key up and PTT off.
  const char* opened = "purge, configure 9600 1, rts 0, dtr 0, break 0, dtr 0, rts 0";
  EXPECT_EQ(Log(com3), opened);
  EXPECT_EQ(Log(com4), opened);
  Quit();
  EXPECT_EQ(com3->lines.back(), "close");
  EXPECT_EQ(com4->lines.back(), "close");
  EXPECT_FALSE(program->SerialKeying().IsOpen(1));
}

TEST_F(SerialKeyingProgram, APortThatDoesNotOpenIsReported) {
  WriteSettings("[CW]\r\nCW_PORT=1\r\nSerialTX2=1\r\nCOM=3\r\nCOMTX2=7\r\n");
  box.Answer(IDOK);
  StartProgram();
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown().front().text, J("Serial CW Rig2送信用COM7 Port が開けません"));
  EXPECT_TRUE(program->SerialKeying().IsOpen(1));
}

TEST_F(SerialKeyingProgram, F5KeysTheCqMessageOnDtrInsidePttOnRts) {
  WriteSettings("[CW]\r\nCW_PORT=1\r\nCOM=3\r\n");
  StartProgram();
  const std::size_t from = com3->lines.size();
  const std::int64_t t0 = keyerClock.NowMs();
  Key(Qt::Key_F5);
  Run(60000);
  const std::string trace = Trace(from);
  ASSERT_FALSE(trace.empty());
  // PTT first (the 50 ms lead), the key inside it, PTT released last.
  EXPECT_EQ(trace.rfind("P+" + std::to_string(t0) + " K+" + std::to_string(t0 + 50), 0), 0u) << trace;
  EXPECT_EQ(trace.substr(trace.rfind(' ') + 1, 2), "P-") << trace;
  CwMacroState fresh;
  CwMacroSettings defaults;
  std::string expected =
      ExpandCwMacros(program->Keyer().Messages().texts[kCwSlotCq], program->View().Sending().MacroView(), defaults, fresh).text;
  std::erase(expected, '`');
  std::erase(expected, '^');
  EXPECT_EQ(DecodeKeyTrace(trace), expected) << trace;
}

// [CW] SerialKeyer from the settings file: the paddle is read from the start, and its letters
// reach the CW monitor while the monitor is open.
TEST_F(SerialKeyingProgram, ThePaddleWorksFromTheStartAndItsLettersReachTheMonitor) {
  WriteSettings("[CW]\r\nCW_PORT=1\r\nCOM=3\r\nSerialKeyer=1\r\nTXDELAY=0\r\nSpeed=50\r\n");
  StartProgram();
  program->Windows().Open(ChildWindowId::kCwMon);
  QApplication::processEvents();
  ASSERT_TRUE(program->CwMonitor().IsCwMonitorOpen());
  const std::size_t from = com3->lines.size();
  // A dot, then a dash: "A".
  com3->cts = true;
  Run(40);
  com3->cts = false;
  com3->dsr = true;
  Run(140);
  com3->dsr = false;
  Run(2000);
  EXPECT_NE(Trace(from).find("K+"), std::string::npos) << Trace(from);
  EXPECT_NE(program->CwMonitor().Line().find('A'), std::string::npos) << program->CwMonitor().Line();
}

class RunSequenceProgram : public ProgramFixture {
 protected:
  void SetUp() override {
    keyPath = &path;
    keyerTimers = &timers;
  }
  void Run(std::int64_t ms) {
    for (std::int64_t t = 0; t < ms; t += 10) {
      timers.Advance(10);
      QApplication::processEvents();
    }
  }
  ManualClock keyerClock;
  ManualOneShotTimers timers{keyerClock};
  RecordingKeyPath path{keyerClock};
};

TEST_F(RunSequenceProgram, ThreePressesOfTheCqButtonCallAnswerAndLogTheQso) {
  WriteSettings("[CW]\r\nCW_PORT=1\r\nTXDELAY=0\r\n");
  StartProgram();
  program->View().State().runMode = 1;
  path.Start();
  auto* cq = program->Form().findChild<QPushButton*>("ctl347");
  ASSERT_NE(cq, nullptr);
  cq->click();
  Run(30000);
  Type("JA1ABC");
  cq->click();
  Run(30000);
  Type(" 599");
  Key(Qt::Key_Space);
  cq->click();
  Run(30000);
  ASSERT_EQ(program->Doc().GetQsoList().size(), 1u);
  EXPECT_EQ(program->Doc().GetQsoList().front().GetCall(), std::string("JA1ABC"));
  // CQ, then UR, then MY: the decoded trace starts with each expansion in turn.
  const std::string text = DecodeKeyTrace(path.Trace());
  const std::size_t ur = text.find("JA1ABC");
  EXPECT_EQ(text.rfind("CQ", 0), 0u) << text;
  ASSERT_NE(ur, std::string::npos) << text;
  EXPECT_NE(text.find("TU", ur), std::string::npos) << text << " / " << program->Keyer().Messages().texts[kCwSlotMy];
}

}  // namespace
}  // namespace qbx
