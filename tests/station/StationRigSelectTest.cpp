// The station's rig selection: the steps in their order, the SO2R exception, the second
// radio's band, and CTS sensing of the rig ports.
#include <gtest/gtest.h>

#include "fakes/RecordingSo2rConsole.h"
#include "station/StationFixture.h"
#include "station/StationRigSelect.h"

namespace qbx {
namespace {

using test::Lines;
using Strings = std::vector<std::string>;

// Checks which steps a rig selection takes and in what order, through callbacks that all write to
// one list, the line calls of a fake rig-out port and a count of S-meter updates. The callbacks
// add the active rig at that moment, which shows whether they ran before or after the change. The
// port is opened during set-up and its calls are then cleared, so a test sees only what the
// selection does. The tests for the other rig's band and for CTS sensing build their own smaller
// set of objects.
struct Station {
  test::StationIni s{"[RIGOUT]\r\nCOM=5\r\n"};
  test::FakePortFactory ports;
  ActiveRig active;
  test::RecordingSo2rConsole so2r;
  test::RecordingSmeterPictures smeters;
  Strings steps;
  // COM5 has to be known to the factory before the constructor body opens the rig-out port, and
  // ports has to exist before this initialiser uses it.
  std::shared_ptr<test::FakeSerialPort::Shared> rigOut = ports.Add("COM5");
  RigSelectLines lines{s.ini, ports, active, so2r, {[] { return true; }, [this] { steps.push_back("cw hook"); }, {}}};
  StationRigSelect station{active, [this] { steps.push_back("title " + std::to_string(active.Get())); }};
  Station() {
    StationRigSelect::Links l;
    l.stopTx = [this](int rig) { steps.push_back("stop " + std::to_string(rig) + " at " + std::to_string(active.Get())); };
    l.winKeyerSelectOutput = [this] { steps.push_back("winkeyer"); };
    station.SetLinks(std::move(l));
    station.SetAccessories(&lines, nullptr, &so2r, &smeters);
    lines.OpenRigOutPort();
    test::Clear(*rigOut);
  }
};

TEST(StationRigSelect, SelectionStopsSetsTitlesKeysLinesAndSmetersInOrder) {
  Station t;
  t.station.SelectRig2();
  // "stop 2 at 0" names the rig to come and the one still active: sending is stopped before the
  // change, while the title is built after it.
  EXPECT_EQ(t.steps, (Strings{"stop 2 at 0", "title 2", "winkeyer", "cw hook"}));
  EXPECT_EQ(Lines(*t.rigOut), (Strings{"rts 0", "break 1"}));
  EXPECT_EQ(t.smeters.updates, 1);

  t.steps.clear();
  test::Clear(*t.rigOut);
  // Selecting no rig still stops sending and sets the lines, with RTS the other way round from rig
  // 2, but the S-meter count stays at 1.
  t.station.SelectNoRig();  // no WinKeyer and no S-meter step
  EXPECT_EQ(t.steps, (Strings{"stop 0 at 2", "title 0", "cw hook"}));
  EXPECT_EQ(Lines(*t.rigOut), (Strings{"rts 1", "break 1"}));
  EXPECT_EQ(t.smeters.updates, 1);
}

TEST(StationRigSelect, So2rModeTwoKeepsTheAlternatingCqBetweenRigOneAndTwoOnly) {
  struct Case {
    bool open;
    int mode;
    int rig;
    bool stops;
  };
  // Only an open console in mode 2 with rig 1 or 2 as the target goes on sending. Each other row
  // changes one of these conditions and expects the stop.
  const Case cases[] = {
      {true, 2, 1, false}, {true, 2, 2, false}, {true, 2, 3, true}, {true, 2, 0, true},
      {true, 1, 1, true},  {false, 2, 1, true},
  };
  for (const Case& c : cases) {
    Station t;
    t.so2r.open = c.open;
    t.so2r.mode = c.mode;
    switch (c.rig) {
      case 0: t.station.SelectNoRig(); break;
      case 1: t.station.SelectRig1(); break;
      case 2: t.station.SelectRig2(); break;
      default: t.station.SelectRig3(); break;
    }
    // The stop comes first when it happens at all, so the front step is enough to look at; the
    // empty check has to come before front().
    const bool stopped = !t.steps.empty() && t.steps.front().rfind("stop", 0) == 0;
    EXPECT_EQ(stopped, c.stops) << c.open << " " << c.mode << " " << c.rig;
  }
}

TEST(StationRigSelect, TakingAReportingRigSkipsTheActiveOneAndLinesFollowOnRefresh) {
  Station t;
  t.active.Set(1);
  t.station.TakeRig(1);
  EXPECT_TRUE(t.steps.empty());
  t.station.TakeRig(2);
  // Taking a rig stops sending and sets the title but leaves the keyer and the lines alone. They
  // follow in RefreshRigSelectOutputs, so a caller that needs them has to make that second call.
  EXPECT_EQ(t.steps, (Strings{"stop 2 at 1", "title 2"}));
  EXPECT_TRUE(Lines(*t.rigOut).empty());
  t.steps.clear();
  t.station.RefreshRigSelectOutputs(true);
  EXPECT_EQ(t.steps, (Strings{"winkeyer", "cw hook"}));
  EXPECT_EQ(Lines(*t.rigOut), (Strings{"rts 0", "break 1"}));
}

TEST(StationRigSelect, TheOtherRigsBandReachesTheOpenConsoleAndItsAntennaSwitch) {
  test::StationIni s{"[AntSW]\r\nEnable1=1\r\ncomp1=6\r\nDelay1=0\r\n"};
  test::FakePortFactory ports;
  auto antPort = ports.Add("COM6");
  ScriptedMessageBox box;
  ManualClock clock;
  ManualTimerService timers{clock};
  NullAntennaSwitchWindows windows;
  ActiveRig active;
  active.Set(1);
  AntennaSwitches antennas(s.ini, ports, box, timers, windows,
                           {[] { return true; }, [&] { return active.Get(); }, [] { return 2; }});
  antennas.LoadAntennaSwitchSettings(1);
  // Drops what loading the settings did to the port, so the lines seen below come from the band
  // change alone.
  test::Clear(*antPort);
  test::RecordingSo2rConsole so2r;
  StationRigSelect station(active, nullptr);
  station.SetAccessories(nullptr, &antennas, &so2r, nullptr);
  // Rig 1 is active and the report is for rig 2. The antenna switch follows it even though the
  // closed console gets nothing.
  station.NotifyBandModeChange(4, 0xFFFF, 14.02, 2);
  EXPECT_TRUE(so2r.bandModes.empty());  // the console is closed
  EXPECT_EQ(Lines(*antPort), (Strings{"break 1", "rts 0", "dtr 0"}));
  so2r.open = true;
  test::Clear(*antPort);
  // With 0xFFFF as the band and only a mode to report, the console gets both values as they are
  // and the antenna lines stay still.
  station.NotifyBandModeChange(0xFFFF, 2, -1, 2);
  EXPECT_EQ(so2r.bandModes, (std::vector<std::pair<int, int>>{{0xFFFF, 2}}));
  EXPECT_TRUE(Lines(*antPort).empty());
}

TEST(StationRigSelect, CtsRisingEdgeStartsTheRigsTimerOncePerEdge) {
  test::FakePortFactory ports;
  auto cat1 = ports.Add("COM4");
  auto port1 = ports.Open("COM4");
  ActiveRig active;
  StationRigSelect station(active, nullptr);
  std::vector<std::pair<int, int>> timers;
  int watch1 = 1;
  StationRigSelect::Links l;
  l.ctsWatch = [&](int rig) { return rig == 1 ? watch1 : 0; };
  l.rigCom = [](int rig) { return rig == 1 ? 4 : 0; };
  l.rigPort = [&](int rig) { return rig == 1 ? port1.get() : nullptr; };
  l.startTimer = [&](int id, int ms) { timers.emplace_back(id, ms); };
  station.SetLinks(std::move(l));
  // CTS goes from off to on at the second and fifth polls, so two timers start; the third poll
  // finds it still on and adds none.
  const bool polls[] = {false, true, true, false, true};
  for (bool cts : polls) {
    cat1->cts = cts;
    station.PollRigCtsTx();
  }
  EXPECT_EQ(timers, (std::vector<std::pair<int, int>>{{13, 1501}, {13, 1501}}));
  // With the watch off, the same off-to-on change starts no timer and the count stays at 2.
  watch1 = 0;
  cat1->cts = false;
  station.PollRigCtsTx();
  cat1->cts = true;
  station.PollRigCtsTx();
  EXPECT_EQ(timers.size(), 2u);
}

}  // namespace
}  // namespace qbx
