// The whole program (offscreen) with the station's ports on fake serial ports: rig 1's
// antenna switch follows a band change and names its manual antenna in the saved QSO, and the
// headphone switcher opens at start-up and follows the CQ in CW from transmit back to receive.
#include <QAction>
#include <QApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/BandCode.h"
#include "app/QuelbrixDoc.h"
#include "fakes/FakeSerialPort.h"
#include "platform/Cp932.h"
#include "platform/OneShotTimers.h"
#include "support/EventLoopWait.h"
#include "support/SavedLog.h"
#include "support/TestKeys.h"
#include "view/EntryView.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"

namespace qbx {
namespace {

using namespace test_keys;
using Strings = std::vector<std::string>;

class ProgramStationLines : public ProgramFixture {
 protected:
  void SetUp() override {
    ports = &fakePorts;
    keyerTimers = &timers;
  }
  static Strings Lines(const test::FakeSerialPort::Shared& port) {
    Strings out;
    for (const std::string& line : port.lines) {
      if (line.rfind("rts", 0) == 0 || line.rfind("dtr", 0) == 0 || line.rfind("break", 0) == 0) out.push_back(line);
    }
    return out;
  }
  // The last three line calls.
  static Strings Last3(const test::FakeSerialPort::Shared& port) {
    const Strings all = Lines(port);
    return all.size() < 3 ? all : Strings(all.end() - 3, all.end());
  }
  void Run(std::int64_t ms) {
    for (std::int64_t t = 0; t < ms; t += 10) {
      timers.Advance(10);
      QApplication::processEvents();
    }
  }

  test::FakePortFactory fakePorts;
  ManualClock keyerClock;
  ManualOneShotTimers timers{keyerClock};
};

TEST_F(ProgramStationLines, RigOnesSwitchFollowsTheBandTypedIntoTheCallBox) {
  auto ant = fakePorts.Add("COM5");
  WriteSettings("[AntSW]\r\nEnable0=1\r\ncomp0=5\r\n[RIGCTL]\r\nREMFREQ=0\r\n[CurrentData]\r\nFrequency=2\r\n");
  StartProgram();
  EXPECT_TRUE(box.shown().empty());
  EXPECT_EQ(Lines(*ant), (Strings{"break 1", "rts 0", "dtr 1"}));  // 7 MHz: antenna 3
  EXPECT_TRUE(program->Frame().windowTitle().size() > 0);
  Type("14.025");
  Key(Qt::Key_Return, Qt::NoModifier, "\r");
  ASSERT_EQ(program->View().State().band, kBand14);
  EXPECT_EQ(Last3(*ant), (Strings{"break 1", "rts 0", "dtr 0"}));  // antenna 4
  StopProgram();
  EXPECT_EQ(ant->lines.back(), "close");
}

TEST_F(ProgramStationLines, ManualAntennaIsSetAtStartAndNamedInTheSavedQso) {
  auto ant = fakePorts.Add("COM5");
  WriteSettings("[AntSW]\r\nEnable0=1\r\ncomp0=5\r\nmanual0=1\r\nRem0=1\r\ncurrentSW0=3\r\n"
                "[RIGCTL]\r\nREMFREQ=0\r\n[CurrentData]\r\nSpaceKeyMode=1\r\nFrequency=2\r\n");
  StartProgram();
  EXPECT_EQ(Lines(*ant), (Strings{"break 1", "rts 0", "dtr 1"}));
  LogQso("JA1ABC");
  ASSERT_EQ(program->Doc().GetQsoList().size(), 1u);
  EXPECT_STREQ(program->Doc().GetQsoList().front().GetRemarks(), "ANT:Rig1SW3 ");
  ASSERT_TRUE(program->Doc().SaveFromView());
  const std::optional<QsoList> saved = SavedQsos(folder.File("quelbr.lg8"));
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->size(), 1u);
  EXPECT_STREQ(saved->front().GetRemarks(), "ANT:Rig1SW3 ");
}

TEST_F(ProgramStationLines, HeadphoneSwitcherOpensAtStartAndFollowsTheCwCq) {
  auto phones = fakePorts.Add("COM4");
  WriteSettings("[RIGCTL]\r\nONOFF=1\r\nRIG=1\r\n[HEADPHONE]\r\nCOM=4\r\n[CurrentData]\r\nMode=0\r\n");
  StartProgram();
  EXPECT_TRUE(box.shown().empty());
  EXPECT_EQ(std::count(fakePorts.opened.begin(), fakePorts.opened.end(), "COM4"), 1);
  // The first levels, then the receive pattern of rig 1.
  EXPECT_EQ(Lines(*phones), (Strings{"rts 0", "dtr 0", "break 0", "break 0", "rts 0", "dtr 0"}));
  EXPECT_EQ(ini->GetInt("HEADPHONE", "COM", -1), 4);

  phones->lines.clear();
  QAction* f4 = nullptr;
  for (QAction* a : program->Frame().findChildren<QAction*>()) {
    if (a->shortcut() == QKeySequence(Qt::Key_F4)) f4 = a;
  }
  ASSERT_NE(f4, nullptr);
  f4->trigger();
  QApplication::processEvents();
  EXPECT_EQ(Lines(*phones), (Strings{"rts 0", "dtr 0"}));  // transmit, SO2R mode 0: rig 1 heard
  phones->lines.clear();
  Run(60000);
  EXPECT_EQ(Lines(*phones), (Strings{"rts 0", "dtr 0"}));  // the CQ ended: receive
}

TEST_F(ProgramStationLines, AHeadphonePortTheFactoryRefusesIsReportedAndSwitchedOff) {
  WriteSettings("[RIGCTL]\r\nONOFF=1\r\n[HEADPHONE]\r\nCOM=7\r\n");
  StartProgram();
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, "Headphone COM7 port open error");
  ini->Reload();
  EXPECT_EQ(ini->GetInt("HEADPHONE", "COM", -1), 0);
}

}  // namespace
}  // namespace qbx

namespace qbx {
namespace {

// Rig 2 (a K3 on a fake port) reports its frequency while rig 1 is active: the reader thread
// only posts the frame; the GUI thread takes rig 2 and sets the rig-select lines.
TEST_F(ProgramStationLines, AReportOfTheOtherRigSelectsItAndTheLinesMoveOnTheGuiThread) {
  auto cat = fakePorts.Add("COM3");
  auto rigOut = fakePorts.Add("COM5");
  WriteSettings("[RIGCTL]\r\nONOFF=1\r\nRIG=1\r\nAUTO=1\r\nKenwoodGet=0\r\n[RIG2]\r\nTX=59\r\nCOM=3\r\n"
                "[RIGOUT]\r\nCOM=5\r\n");
  StartProgram();
  EXPECT_TRUE(box.shown().empty());
  ASSERT_EQ(program->CurrentRig().Get(), 1);
  rigOut->lines.clear();
  rigOut->threads.clear();
  {
    std::lock_guard<std::mutex> g(cat->lock);
    const std::string report = "FA00014025000;";
    cat->input.insert(cat->input.end(), report.begin(), report.end());
  }
  EXPECT_TRUE(test::PumpUntil([&] { return program->CurrentRig().Get() == 2; }, 5));
  EXPECT_TRUE(test::PumpUntil([&] { return program->Frame().windowTitle().contains("Rig 2"); }, 5));
  EXPECT_EQ(Lines(*rigOut), (Strings{"rts 0", "break 1"}));
  for (std::thread::id id : rigOut->threads) EXPECT_EQ(id, std::this_thread::get_id());
}

}  // namespace
}  // namespace qbx

namespace qbx {
namespace {

// 設定 > リグ選択 holds RIG1-RIG4 and "RIG無" (with Ctrl+T's text); "RIG2" selects rig 2
// and the rig-select box hears it.
TEST_F(ProgramStationLines, RigMenuSelectsTheRigAndSetsTheSelectCode) {
  auto rigOut = fakePorts.Add("COM5");
  WriteSettings("[RIGCTL]\r\nONOFF=1\r\nRIG=1\r\n[RIGOUT]\r\nCOM=5\r\n");
  StartProgram();
  EXPECT_TRUE(box.shown().empty());
  QAction* rig2 = nullptr;
  QAction* none = nullptr;
  for (QAction* a : program->Frame().findChildren<QAction*>()) {
    if (a->text() == "RIG2") rig2 = a;
    if (a->text() == QString::fromUtf8("RIG無\tCtrl+T")) none = a;
  }
  ASSERT_NE(rig2, nullptr);
  ASSERT_NE(none, nullptr);
  rigOut->lines.clear();
  rig2->trigger();
  EXPECT_TRUE(test::PumpUntil([&] { return program->CurrentRig().Get() == 2; }, 5));
  EXPECT_EQ(Lines(*rigOut), (Strings{"rts 0", "break 1"}));
  EXPECT_TRUE(test::PumpUntil([&] { return program->Frame().windowTitle().contains("Rig 2"); }, 5));
}

}  // namespace
}  // namespace qbx
