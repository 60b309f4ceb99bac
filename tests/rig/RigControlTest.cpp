// Rig control's start and end around the program's one active rig: [RIGCTL] RIG applied
// through the station's selection at the first start-up, written back at shut-down.
#include <gtest/gtest.h>

#include "fakes/FakeSerialPort.h"
#include "fakes/RecordingStation.h"
#include "platform/IniStore.h"
#include "rig/RigControl.h"
#include "station/StationRigSelect.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

struct Harness {
  TempFolder dir;
  IniStore ini;
  TestMessageQueue queue;
  ManualClock clock;
  ManualTimerService timers{clock};
  ScriptedMessageBox box;
  RigModelTable models;
  test::FakePortFactory ports;
  RigLink link{models, ports, queue, timers, box};
  ActiveRig activeRig;
  test::RecordingStation station{&activeRig};
  RigControl rig{link, activeRig, station, ini};

  explicit Harness(const std::string& settings) {
    dir.Write("q.ini", settings);
    ini.SetPath(dir.File("q.ini"));
  }
};

TEST(RigControl, TheStoredActiveRigIsSelectedAtStartAndWrittenBackAtTheEnd) {
  struct Case {
    const char* settings;
    int selected;
  };
  const Case cases[] = {
      {"", 0}, {"[RIGCTL]\r\nRIG=1\r\n", 1}, {"[RIGCTL]\r\nRIG=2\r\n", 2}, {"[RIGCTL]\r\nRIG=3\r\n", 3},
      {"[RIGCTL]\r\nRIG=4\r\n", 4}, {"[RIGCTL]\r\nRIG=7\r\n", 0}, {"[RIGCTL]\r\nRIG=-1\r\n", 0},
  };
  for (const Case& c : cases) {
    Harness h(c.settings);
    h.rig.StartRigControl();
    EXPECT_EQ(h.station.selected, std::vector<int>{c.selected}) << c.settings;
    EXPECT_EQ(h.activeRig.Get(), c.selected) << c.settings;
    h.rig.CloseRigPorts();
    h.ini.Reload();
    EXPECT_EQ(h.ini.GetInt("RIGCTL", "RIG", -9), c.selected) << c.settings;
  }
}

TEST(RigControl, ASelectionDuringTheRunIsWhatShutDownWrites) {
  Harness h("[RIGCTL]\r\nONOFF=0\r\nRIG=2\r\n");
  h.rig.StartRigControl();
  h.station.SelectRig1();
  h.rig.CloseRigPorts();  // rig control off: no port, the setting still written
  h.ini.Reload();
  EXPECT_EQ(h.ini.GetInt("RIGCTL", "RIG", -9), 1);
}

TEST(RigControl, StartsOnceAndLeavesTheSettingAloneWhenItNeverStarted) {
  Harness h("[RIGCTL]\r\nONOFF=1\r\nRIG=2\r\n[RIG1]\r\nTX=57\r\nCOM=4\r\nBaud=2\r\n");
  h.ports.Add("COM4");
  h.rig.CloseRigPorts();
  h.ini.Reload();
  EXPECT_EQ(h.ini.GetInt("RIGCTL", "RIG", -9), 2);

  h.rig.StartRigControl();
  h.rig.StartRigControl();  // a new or loaded log: the links stay as they are
  EXPECT_EQ(h.ports.opened, std::vector<std::string>{"COM4"});
  EXPECT_EQ(h.station.selected, std::vector<int>{2});
  h.rig.CloseRigPorts();
}

TEST(RigControl, StationSelectionSetsTheActiveRigAndRebuildsTheTitle) {
  ActiveRig active;
  int titles = 0;
  StationRigSelect station(active, [&] { ++titles; });
  const std::pair<void (StationRigSelect::*)(), int> steps[] = {
      {&StationRigSelect::SelectRig2, 2}, {&StationRigSelect::SelectRig4, 4}, {&StationRigSelect::SelectNoRig, 0},
      {&StationRigSelect::SelectRig3, 3}, {&StationRigSelect::SelectRig1, 1},
  };
  for (const auto& [select, rig] : steps) {
    (station.*select)();
    EXPECT_EQ(active.Get(), rig);
  }
  EXPECT_EQ(titles, 5);
}

}  // namespace
}  // namespace qbx
