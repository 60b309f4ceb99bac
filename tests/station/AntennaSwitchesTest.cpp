// The antenna switches: the line code, the band table, the rule of which switch follows, the
// settle delay on a manual clock, and the remark.
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "station/AntennaSwitches.h"
#include "station/StationFixture.h"

namespace qbx {
namespace {

using test::Lines;
using Strings = std::vector<std::string>;

// Checks how AntennaSwitches turns a band or a manual choice into levels on a serial port's break,
// RTS and DTR lines. Each test writes settings, adds fake ports, loads the switches and then
// clears the recorded lines where only later moves count. The callbacks read rigOn, active and
// band from this struct at the time of the call, so a test can change the rig's state between two
// steps. Settle delays run on the manual clock and end only when the timers are advanced.
struct Switches {
  test::StationIni s;
  test::FakePortFactory ports;
  ScriptedMessageBox box;
  ManualClock clock;
  ManualTimerService timers{clock};
  NullAntennaSwitchWindows windows;
  bool rigOn = false;
  int active = 0;
  int band = 2;
  AntennaSwitches sw;
  explicit Switches(const std::string& settings)
      : s(settings),
        sw(s.ini, ports, box, timers, windows, {[this] { return rigOn; }, [this] { return active; }, [this] { return band; }}) {}
};

TEST(AntennaSwitches, EachAntennaIsAThreeBitCodeSetInTheOrderBreakRtsDtr) {
  // Antenna n has code n - 1, and each line carries one inverted bit: break the 4, RTS the 2, DTR
  // the 1. Antenna 3 is code 2, binary 010, so the lines are 1, 0, 1.
  const Strings expected[8] = {
      {"break 1", "rts 1", "dtr 1"}, {"break 1", "rts 1", "dtr 0"}, {"break 1", "rts 0", "dtr 1"},
      {"break 1", "rts 0", "dtr 0"}, {"break 0", "rts 1", "dtr 1"}, {"break 0", "rts 1", "dtr 0"},
      {"break 0", "rts 0", "dtr 1"}, {"break 0", "rts 0", "dtr 0"},
  };
  // ANTmanual0 gives each button the antenna of its own number, and the delay of 0 leaves no timer
  // running between the selections.
  Switches t("[AntSW]\r\nEnable0=1\r\ncomp0=5\r\nmanual0=1\r\nANTmanual0=12345678\r\nDelay0=0\r\n");
  auto port = t.ports.Add("COM5");
  t.sw.LoadAntennaSwitchSettings(0);
  for (int antenna = 1; antenna <= 8; ++antenna) {
    test::Clear(*port);
    // The first argument counts from 0, so the loop covers 0 to 7.
    t.sw.SelectAntenna(antenna - 1, 1, 0, 0);
    EXPECT_EQ(Lines(*port), expected[antenna - 1]) << "antenna " << antenna;
  }
}

TEST(AntennaSwitches, BandTableDefaultsAndBadCharactersGiveAntennaOne) {
  struct Case {
    const char* antAuto;  // nullptr: the default table
    int band;
    int antenna;
  };
  // A table has one character per band, starting with band 0. Only 1 to 8 name an antenna: the 9
  // for band 0 and the 0 for band 2 both fall back to antenna 1, while the 4 for band 1 is used as
  // it stands.
  const Case cases[] = {
      {nullptr, 1, 2},  {nullptr, 2, 3},  {nullptr, 4, 4},  {nullptr, 6, 5}, {nullptr, 8, 6},
      {nullptr, 0, 1},  {nullptr, 9, 1},  {nullptr, 22, 1}, {"94000000000000000000008", 0, 1},
      {"94000000000000000000008", 1, 4},  {"94000000000000000000008", 2, 1},
      {"94000000000000000000008", 22, 8},  // band 22 is the 23rd character
      {"7", 5, 1},                         // a short table: the missing bands are antenna 1
  };
  for (const Case& c : cases) {
    std::string settings = "[AntSW]\r\nEnable0=1\r\ncomp0=5\r\nDelay0=0\r\n";
    // For nullptr the key is left out altogether, which is what brings in the default table.
    if (c.antAuto) settings += std::string("ANTauto0=") + c.antAuto + "\r\n";
    Switches t(settings);
    t.band = c.band;
    // Only the table is loaded, so no fake port has to be added.
    t.sw.LoadAntennaTable(0);
    EXPECT_EQ(t.sw.Switch(0).codes[static_cast<std::size_t>(c.band)], c.antenna - 1)
        << (c.antAuto ? c.antAuto : "default") << " band " << c.band;
  }
}

TEST(AntennaSwitches, StartUpSelectsTheAntennaOfTheBandOrTheManualOneAndAFailedPortIsReported) {
  Switches band("[AntSW]\r\nEnable0=1\r\ncomp0=5\r\n");
  auto port = band.ports.Add("COM5");
  // Set before the load, because loading already selects the antenna for the current band.
  band.band = 4;  // 14 MHz: antenna 4
  band.sw.LoadAntennaSwitchSettings(0);
  // Antenna 4 is code 3, binary 011, inverted to 1, 0, 0.
  EXPECT_EQ(Lines(*port), (Strings{"break 1", "rts 0", "dtr 0"}));
  // The port is configured before any line is set; Lines gives only the line changes, so this
  // looks at the full log.
  EXPECT_EQ(port->lines.at(1), "configure 9600 1");

  Switches manual("[AntSW]\r\nEnable0=1\r\ncomp0=5\r\nmanual0=1\r\ncurrentSW0=3\r\n");
  auto mport = manual.ports.Add("COM5");
  manual.sw.LoadAntennaSwitchSettings(0);
  // Button 3 stands for antenna 3 in the default manual table, which is code 2 and so 1, 0, 1. The
  // band plays no part in manual mode.
  EXPECT_EQ(Lines(*mport), (Strings{"break 1", "rts 0", "dtr 1"}));

  Switches missing("[AntSW]\r\nEnable1=1\r\ncomp1=5\r\n");
  missing.sw.LoadAntennaSwitchSettings(1);
  ASSERT_EQ(missing.box.shown().size(), 1u);
  EXPECT_EQ(missing.box.shown()[0].text, J("ANT SW用 COM5 Port が開けません"));
  EXPECT_EQ(missing.sw.Switch(1).enabled, 1);  // still enabled, retried by the settings

  // The port exists here, so an empty list of opened ports shows that a switched-off antenna
  // switch does not even try.
  Switches disabled("[AntSW]\r\nEnable0=0\r\ncomp0=5\r\n");
  disabled.ports.Add("COM5");
  disabled.sw.LoadAntennaSwitchSettings(0);
  EXPECT_TRUE(disabled.ports.opened.empty());
}

TEST(AntennaSwitches, OnlyTheActiveRigsSwitchFollowsTheBand) {
  struct Case {
    const char* what;
    bool rigOn;
    int active;
    int tx3;
    std::vector<int> moved;  // the switches whose lines moved
  };
  // Rigs count from 1 and switches from 0, so active rig 2 moves switch 1. With rig control off
  // the active rig is ignored and switch 0 follows. Rig 3 also needs TX3enable.
  const Case cases[] = {
      {"rig control on, rig 2 active", true, 2, 0, {1}},
      {"rig control on, rig 1 active", true, 1, 0, {0}},
      {"rig control off", false, 2, 0, {0}},
      {"rig 3 without TX3enable", true, 3, 0, {}},
      {"rig 3 with TX3enable", true, 3, 1, {2}},
      {"no rig", true, 0, 0, {}},
  };
  for (const Case& c : cases) {
    std::string settings = "[RIGCTL]\r\nTX3enable=" + std::to_string(c.tx3) + "\r\n[AntSW]\r\n";
    // All four switches are enabled in band mode on COM5 to COM8, so a switch that stays still
    // does so because of the rule and not for want of a port.
    for (int i = 0; i < 4; ++i) {
      settings += "Enable" + std::to_string(i) + "=1\r\ncomp" + std::to_string(i) + "=" + std::to_string(5 + i) +
                  "\r\nDelay" + std::to_string(i) + "=0\r\n";
    }
    Switches t(settings);
    std::shared_ptr<test::FakeSerialPort::Shared> ports[4];
    for (int i = 0; i < 4; ++i) ports[i] = t.ports.Add("COM" + std::to_string(5 + i));
    t.rigOn = true;
    t.active = 0;
    for (int i = 0; i < 4; ++i) {
      t.sw.LoadAntennaSwitchSettings(i);
      // Removes whatever loading has put out, so that lines found later come from
      // SelectAntennasForBand alone.
      test::Clear(*ports[i]);
    }
    // The case's state is set only now; the callbacks pick it up at the next selection.
    t.rigOn = c.rigOn;
    t.active = c.active;
    t.sw.SelectAntennasForBand(4);
    std::vector<int> moved;
    for (int i = 0; i < 4; ++i) {
      // Filled in rising order, so the list compares directly with the one in the case.
      if (!Lines(*ports[i]).empty()) moved.push_back(i);
    }
    EXPECT_EQ(moved, c.moved) << c.what;
  }
}

TEST(AntennaSwitches, AnotherRigsBandMovesItsOwnSwitchInBandModeOnly) {
  Switches t("[AntSW]\r\nEnable1=1\r\ncomp1=6\r\nDelay1=0\r\nEnable2=1\r\ncomp2=7\r\nmanual2=1\r\n");
  auto p1 = t.ports.Add("COM6");
  auto p2 = t.ports.Add("COM7");
  t.rigOn = true;
  // Rig 1 is the active one, so rig 2's switch moves below on its own rig's report and not because
  // its rig is active.
  t.active = 1;
  t.sw.LoadAntennaSwitchSettings(1);
  t.sw.LoadAntennaSwitchSettings(2);
  test::Clear(*p1);
  test::Clear(*p2);
  t.sw.SelectAntennaForRigBand(6, 2);   // rig 2 reports 21 MHz: antenna 5
  t.sw.SelectAntennaForRigBand(6, 3);   // rig 3's switch is manual
  // 0xFFFF is no band of the table and must leave the lines alone.
  t.sw.SelectAntennaForRigBand(0xFFFF, 2);
  // Exactly one set of three lines: antenna 5 is code 4, binary 100, inverted to 0, 1, 1. A move
  // caused by 0xFFFF would add more.
  EXPECT_EQ(Lines(*p1), (Strings{"break 0", "rts 1", "dtr 1"}));
  EXPECT_TRUE(Lines(*p2).empty());
}

TEST(AntennaSwitches, ATransmissionWaitsForTheSettleDelayAndANewSelectionRestartsIt) {
  Switches t("[AntSW]\r\nEnable0=1\r\ncomp0=5\r\nDelay0=300\r\n");
  t.ports.Add("COM5");
  t.sw.LoadAntennaSwitchSettings(0);
  // Loading makes a selection of its own and starts the delay, which has to run out before the
  // test proper.
  t.timers.Advance(300);
  ASSERT_TRUE(t.sw.Settled());

  t.sw.SelectAntennasForBand(4);
  int started = 0;
  t.sw.WhenSettled([&] { ++started; });
  t.timers.Advance(200);
  t.sw.SelectAntennasForBand(6);  // the delay starts again
  t.timers.Advance(299);
  // By now 200 + 299 = 499 ms have passed since the first selection but only 299 since the second.
  // Had the delay not started again, the callback would have run already.
  EXPECT_EQ(started, 0);
  EXPECT_FALSE(t.sw.Settled());
  t.timers.Advance(1);
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(t.sw.Settled());

  Switches none("[AntSW]\r\nEnable0=1\r\ncomp0=5\r\nDelay0=0\r\n");
  none.ports.Add("COM5");
  none.sw.LoadAntennaSwitchSettings(0);
  EXPECT_TRUE(none.sw.Settled());
  // With no delay the switch is settled at once, so the callback runs inside this call and the
  // count goes from 1 to 2 without any timer step.
  none.sw.WhenSettled([&] { ++started; });
  EXPECT_EQ(started, 2);
}

TEST(AntennaSwitches, RemarkNamesTheManualAntennaOnlyWithItsOptionAndAPort) {
  struct Case {
    const char* settings;
    bool port;
    int sw;
    const char* remark;
  };
  // The remark is "ANT:", the button's name and a space, and the name comes from the ANTmanualSW
  // key if there is one. It is empty without a port, in band mode or with the option off. Button 9
  // does not exist, which leaves just the space.
  const Case cases[] = {
      {"Enable0=1\r\ncomp0=5\r\nmanual0=1\r\nRem0=1\r\ncurrentSW0=3\r\n", true, 0, "ANT:Rig1SW3 "},
      {"Enable1=1\r\ncomp1=5\r\nmanual1=1\r\nRem1=1\r\ncurrentSW1=2\r\nANTmanualSW21=Yagi\r\n", true, 1, "ANT:Yagi "},
      {"Enable0=1\r\ncomp0=5\r\nmanual0=1\r\nRem0=1\r\ncurrentSW0=3\r\n", false, 0, ""},
      {"Enable0=1\r\ncomp0=5\r\nmanual0=0\r\nRem0=1\r\n", true, 0, ""},
      {"Enable0=1\r\ncomp0=5\r\nmanual0=1\r\nRem0=0\r\n", true, 0, ""},
      {"Enable0=1\r\ncomp0=5\r\nmanual0=1\r\nRem0=1\r\ncurrentSW0=9\r\n", true, 0, " "},
  };
  for (const Case& c : cases) {
    Switches t(std::string("[AntSW]\r\n") + c.settings);
    // Without this the port fails to open, which is the state the third case needs.
    if (c.port) t.ports.Add("COM5");
    t.sw.LoadAntennaSwitchSettings(c.sw);
    EXPECT_EQ(t.sw.AntennaRemark(c.sw), c.remark) << c.settings;
  }
}

TEST(AntennaSwitches, ToolbarToggleFlipsSwitchZerosModeOrWarnsWhenItIsOff) {
  Switches t("[AntSW]\r\nEnable0=1\r\ncomp0=5\r\nDelay0=0\r\n");
  auto port = t.ports.Add("COM5");
  t.band = 4;
  t.sw.LoadAntennaSwitchSettings(0);
  test::Clear(*port);
  t.sw.OnToggleAntennaManual();  // to manual: antenna currentSW0 (1)
  EXPECT_EQ(t.sw.Switch(0).manual, 1);
  EXPECT_EQ(Lines(*port), (Strings{"break 1", "rts 1", "dtr 1"}));
  // Reads the file again, so the 1 below proves that the mode was written. The default of -1 would
  // show a key that was never stored.
  t.s.ini.Reload();
  EXPECT_EQ(t.s.ini.GetInt("AntSW", "manual0", -1), 1);
  test::Clear(*port);
  t.sw.OnToggleAntennaManual();  // back to the band's antenna 4
  EXPECT_EQ(Lines(*port), (Strings{"break 1", "rts 0", "dtr 0"}));

  // Empty settings leave switch 0 disabled, so the toggle shows one message and does not change
  // the mode.
  Switches off("");
  off.sw.OnToggleAntennaManual();
  ASSERT_EQ(off.box.shown().size(), 1u);
  EXPECT_EQ(off.sw.Switch(0).manual, 0);
}

}  // namespace
}  // namespace qbx
