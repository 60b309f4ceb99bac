// Rig control's start and end around the program's one active rig: [RIGCTL] RIG applied
// through the station's selection at the first start-up, written back at shut-down.
#include <gtest/gtest.h>

#include "fakes/FakeSerialPort.h"
#include "fakes/RecordingStation.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "rig/RigControl.h"
#include "station/StationRigSelect.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Accessory ports that open as scripted and record what they were asked.
struct RecordingAccessories : IRigAccessoryPorts {
  // Both ports open unless a test says otherwise. All requests go into one list, so their order
  // can be checked as well as their number.
  bool rigOutOpens = true, headphoneOpens = true;
  std::vector<std::string> calls;
  bool OpenRigOutPort() override {
    calls.push_back("open rigout");
    return rigOutOpens;
  }
  // A null port is recorded under another name, so sharing a port that is not open would not pass
  // for a real share.
  void ShareRigOutPort(ISerialPort* port) override { calls.push_back(port ? "share rigout" : "share none"); }
  bool OpenHeadphonePort() override {
    calls.push_back("open headphone");
    return headphoneOpens;
  }
};

struct Harness {
  // The order of the members matters: the link, the station and the rig control hold references or
  // pointers to members declared above them, which are therefore built earlier and destroyed
  // later.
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
  RecordingAccessories accessories;
  RigControl rig{link, activeRig, station, ini, box, &accessories};

  explicit Harness(const std::string& settings) {
    dir.Write("q.ini", settings);
    // The settings file is attached after the rig control has been built, so its settings can only
    // be read from StartRigControl on.
    ini.SetPath(dir.File("q.ini"));
  }
};

TEST(RigControl, TheStoredActiveRigIsSelectedAtStartAndWrittenBackAtTheEnd) {
  struct Case {
    const char* settings;
    int selected;
  };
  // Only 1 to 4 name a rig. A missing setting, 7 and -1 all end as 0, and that 0 is still passed
  // to the station as a selection.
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
    // Reloading makes the check read what reached the file. The default of -9 is none of the
    // expected values, so a missing key cannot pass.
    h.ini.Reload();
    EXPECT_EQ(h.ini.GetInt("RIGCTL", "RIG", -9), c.selected) << c.settings;
  }
}

TEST(RigControl, ASelectionDuringTheRunIsWhatShutDownWrites) {
  Harness h("[RIGCTL]\r\nONOFF=0\r\nRIG=2\r\n");
  h.rig.StartRigControl();
  // The selection goes through the station, as a user's choice would, and replaces the 2 applied
  // at the start.
  h.station.SelectRig1();
  h.rig.CloseRigPorts();  // rig control off: no port, the setting still written
  h.ini.Reload();
  EXPECT_EQ(h.ini.GetInt("RIGCTL", "RIG", -9), 1);
}

TEST(RigControl, StartsOnceAndLeavesTheSettingAloneWhenItNeverStarted) {
  Harness h("[RIGCTL]\r\nONOFF=1\r\nRIG=2\r\n[RIG1]\r\nTX=57\r\nCOM=4\r\nBaud=2\r\n");
  h.ports.Add("COM4");
  // Closing before any start must not write the setting: the active rig is still 0 at this point
  // and would overwrite the stored 2.
  h.rig.CloseRigPorts();
  h.ini.Reload();
  EXPECT_EQ(h.ini.GetInt("RIGCTL", "RIG", -9), 2);

  h.rig.StartRigControl();
  h.rig.StartRigControl();  // a new or loaded log: the links stay as they are
  // One opened port and one selection after two starts show that the second start neither reopened
  // the port nor applied the stored rig again.
  EXPECT_EQ(h.ports.opened, std::vector<std::string>{"COM4"});
  EXPECT_EQ(h.station.selected, std::vector<int>{2});
  h.rig.CloseRigPorts();
}

TEST(RigControl, StationSelectionSetsTheActiveRigAndRebuildsTheTitle) {
  ActiveRig active;
  int titles = 0;
  StationRigSelect station(active, [&] { ++titles; });
  // The steps are out of numerical order and no two neighbours name the same rig, so each
  // selection has to change the active rig to pass.
  const std::pair<void (StationRigSelect::*)(), int> steps[] = {
      {&StationRigSelect::SelectRig2, 2}, {&StationRigSelect::SelectRig4, 4}, {&StationRigSelect::SelectNoRig, 0},
      {&StationRigSelect::SelectRig3, 3}, {&StationRigSelect::SelectRig1, 1},
  };
  for (const auto& [select, rig] : steps) {
    (station.*select)();
    EXPECT_EQ(active.Get(), rig);
  }
  // One title rebuild for each of the five selections, the one for no rig included.
  EXPECT_EQ(titles, 5);
}

}  // namespace
}  // namespace qbx

namespace qbx {
namespace {

TEST(RigControl, AccessoryPortsOpenAfterTheRigsAndAFailureIsReportedAndSwitchedOff) {
  // Rig 1's COM4 will exist and rig 2's COM6 will not, which gives the cases one open and one
  // failed rig port to collide with.
  const std::string rigs = "[RIGCTL]\r\nONOFF=1\r\n[RIG1]\r\nTX=57\r\nCOM=4\r\nBaud=2\r\n[RIG2]\r\nTX=59\r\nCOM=6\r\n";
  struct Case {
    const char* what;
    std::string settings;
    bool rigOutOpens, headphoneOpens;
    std::vector<std::string> calls;
    std::vector<std::string> boxes;  // UTF-8
    int rigOutAfter, headphoneAfter;
  };
  // RIGOUT on rig 1's open port shares it instead of opening it again. On rig 2's failed port it
  // is neither shared nor opened, and its setting stays. When an accessory port fails to open, its
  // COM setting is written back as 0, and the box gains a second line if CW or rig control uses
  // the same number. The CW line appears for CW_PORT=1 as well as 3.
  const Case cases[] = {
      {"both open", "[RIGOUT]\r\nCOM=7\r\n[HEADPHONE]\r\nCOM=8\r\n", true, true,
       {"open rigout", "open headphone"}, {}, 7, 8},
      {"RIGOUT on rig 1's port", "[RIGOUT]\r\nCOM=4\r\n", true, true, {"share rigout"}, {}, 4, 0},
      {"RIGOUT on a rig whose port failed", "[RIGOUT]\r\nCOM=6\r\n", true, true, {}, {}, 6, 0},
      {"RIGOUT fails on the CW port", "[RIGOUT]\r\nCOM=7\r\n[CW]\r\nCW_PORT=1\r\nCOM=7\r\n", false, true,
       {"open rigout"}, {"RigOut COM7 port open error\r\nCW用にCOMポートが使われています"}, 0, 0},
      {"headphone fails on a rig's number", "[HEADPHONE]\r\nCOM=4\r\n", true, false, {"open headphone"},
       {"Headphone COM4 port open error\r\nRig Control用にCOMポートが使われています"}, 0, 0},
      {"headphone fails on the WinKeyer port", "[HEADPHONE]\r\nCOM=9\r\n[CW]\r\nCW_PORT=3\r\nCOM=9\r\n", true, false,
       {"open headphone"}, {"Headphone COM9 port open error\r\nCW用にCOMポートが使われています"}, 0, 0},
      {"headphone fails alone", "[HEADPHONE]\r\nCOM=9\r\n", true, false, {"open headphone"},
       {"Headphone COM9 port open error"}, 0, 0},
  };
  for (const Case& c : cases) {
    Harness h(rigs + c.settings);
    h.ports.Add("COM4");  // rig 2's COM6 is missing
    h.accessories.rigOutOpens = c.rigOutOpens;
    h.accessories.headphoneOpens = c.headphoneOpens;
    h.rig.StartRigControl();
    EXPECT_EQ(h.accessories.calls, c.calls) << c.what;
    std::vector<std::string> boxes;
    for (const auto& shown : h.box.shown()) {
      // The missing COM6 produces a box for rig 2 in each case. It is left out by its opening
      // words, so that only the accessory boxes are compared.
      if (shown.text.rfind(J("リグ 2"), 0) != 0) boxes.push_back(Cp932ToUtf8(shown.text));  // rig 2's own box
    }
    EXPECT_EQ(boxes, c.boxes) << c.what;
    // Read back from the file, since a port that failed has to stay switched off at the next
    // start.
    h.ini.Reload();
    EXPECT_EQ(h.ini.GetInt("RIGOUT", "COM", 0), c.rigOutAfter) << c.what;
    EXPECT_EQ(h.ini.GetInt("HEADPHONE", "COM", 0), c.headphoneAfter) << c.what;
    h.rig.CloseRigPorts();
  }
}

TEST(RigControl, AccessoryPortsStayClosedWithRigControlOff) {
  Harness h("[RIGCTL]\r\nONOFF=0\r\n[RIGOUT]\r\nCOM=7\r\n[HEADPHONE]\r\nCOM=8\r\n");
  // Both accessories have a COM number, so only the ONOFF switch can keep them closed, and no
  // error box may appear for them.
  h.rig.StartRigControl();
  EXPECT_TRUE(h.accessories.calls.empty());
  EXPECT_TRUE(h.box.shown().empty());
}

}  // namespace
}  // namespace qbx
