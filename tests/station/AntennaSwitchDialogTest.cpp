// The antenna switches as the settings dialog and the manual windows change them, and the
// manual window's button layout.
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "settings/catalogue/SettingsLoad.h"
#include "station/AntennaManualLayout.h"
#include "station/AntennaSwitches.h"
#include "station/StationFixture.h"

namespace qbx {
namespace {

using test::Lines;
using Strings = std::vector<std::string>;

// Checks what the settings dialog and the manual windows do to the antenna switches, and where the
// manual window puts its buttons. Dialog joins an AntennaSwitches object to an ini file, fake
// ports and this window recorder. A test loads a switch, takes its state with Data, edits that
// copy as a user would and hands it to ApplyDialog, then reads back the file, the port's lines and
// the window log. Live calls such as SetModeLive act before OK, so they come before Data. The
// layout tests need none of this and call plain functions.
class RecordingWindows : public IAntennaSwitchWindows {
 public:
  bool IsOpen(int sw) const override { return open[sw]; }
  void OpenAntennaSwitchWindow(int sw) override {
    open[sw] = true;
    log.push_back("open " + std::to_string(sw));
  }
  void RefreshAntennaSwitchWindow(int sw) override { log.push_back("refresh " + std::to_string(sw)); }
  void CloseAntennaSwitchWindow(int sw) override {
    open[sw] = false;
    log.push_back("close " + std::to_string(sw));
  }
  bool open[4] = {};
  Strings log;
};

// The three callbacks are fixed: rig control off, active rig 0 and band 2. The tests here
// therefore differ only in settings and calls.
struct Dialog {
  test::StationIni s;
  test::FakePortFactory ports;
  ScriptedMessageBox box;
  ManualClock clock;
  ManualTimerService timers{clock};
  RecordingWindows windows;
  // Declared last because it is built from references to the members above.
  AntennaSwitches sw;
  explicit Dialog(const std::string& settings)
      : s(settings), sw(s.ini, ports, box, timers, windows, {[] { return false; }, [] { return 0; }, [] { return 2; }}) {}
  // Copies the switch's present state, so a test changes only the fields it is about and
  // ApplyDialog gets the others back unchanged.
  AntennaSwitchDialogData Data(int a) const {
    const AntennaSwitchConfig& c = sw.Switch(a);
    AntennaSwitchDialogData d;
    d.enabled = c.enabled;
    d.comPort = c.comPort;
    d.delayMs = c.delayMs;
    d.manual = c.manual;
    d.remarks = c.remarks;
    d.codes = c.codes;
    d.disabled = c.disabled;
    return d;
  }
};

TEST(AntennaSwitchDialog, NoneAsPortLeavesTheSwitchWithoutAPort) {
  Dialog t("[AntSW]\r\nEnable0=1\r\ncomp0=5\r\n");
  // The port has to exist before the load, since loading an enabled switch opens it.
  auto port = t.ports.Add("COM5");
  t.sw.LoadAntennaSwitchSettings(0);
  ASSERT_TRUE(t.sw.Switch(0).port);
  AntennaSwitchDialogData d = t.Data(0);
  d.comPort = 0;
  t.sw.ApplyDialog(0, d, 1);
  EXPECT_EQ(ReadIntSetting(t.s.ini, "AntSW", "comp0"), 0);
  EXPECT_FALSE(t.sw.Switch(0).port);
  // Drops the lines recorded by loading and closing, so that any line found later comes from
  // SelectAntenna.
  test::Clear(*port);
  t.sw.SelectAntenna(2, 0, 0, 0);
  EXPECT_TRUE(Lines(*port).empty());
  EXPECT_TRUE(t.box.shown().empty());
}

TEST(AntennaSwitchDialog, DelayIsKeptWithinTheRange) {
  // Each pair is the typed and the stored value: 1500 is cut to 1000, -3 is raised to 0 and 250
  // stays.
  for (auto [typed, stored] : {std::pair{1500, 1000}, std::pair{-3, 0}, std::pair{250, 250}}) {
    Dialog t("");
    AntennaSwitchDialogData d = t.Data(1);
    d.delayMs = typed;
    t.sw.ApplyDialog(1, d, 0);
    EXPECT_EQ(ReadIntSetting(t.s.ini, "AntSW", "Delay1"), stored) << typed;
    EXPECT_EQ(t.sw.Switch(1).delayMs, stored);
  }
}

TEST(AntennaSwitchDialog, ModeRadioActsAtOnceAndCancelLeavesTheFile) {
  Dialog t("[AntSW]\r\nEnable0=1\r\nANTmanual0=87654321\r\nENmanual0=00001111\r\n");
  t.sw.LoadAntennaSwitchSettings(0);
  t.sw.SetModeLive(0, 1);  // the dialog is then cancelled: nothing more happens
  EXPECT_EQ(t.sw.Switch(0).manual, 1);
  // The file holds antennas counted from 1 and codes count from 0, so the first digit, 8, is read
  // as 7.
  EXPECT_EQ(t.sw.Switch(0).codes[0], 7);
  // ENmanual0 has one character per button and 1 means disabled; index 4 is the fifth character.
  EXPECT_EQ(t.sw.Switch(0).disabled[4], 1);
  // The live change stays in memory, so the file still gives mode 0.
  EXPECT_EQ(ReadIntSetting(t.s.ini, "AntSW", "manual0"), 0);
  t.sw.SetModeLive(0, 0);
  EXPECT_EQ(t.sw.Switch(0).codes[1], 1);  // the default band table again: 3.5 MHz on antenna 2
}

TEST(AntennaSwitchDialog, OkWritesTheSettingsAndOpensTheManualWindow) {
  Dialog t("[AntSW]\r\nEnable0=0\r\ncomp0=0\r\n");
  auto port = t.ports.Add("COM7");
  t.sw.LoadAntennaSwitchSettings(0);
  t.sw.SetEnabledLive(0, 1);
  t.sw.SetModeLive(0, 1);
  AntennaSwitchDialogData d = t.Data(0);
  d.comPort = 7;
  d.remarks = 1;
  d.codes[2] = 5;  // SW3 on antenna 6
  d.disabled[7] = 1;
  // The last argument is 0 like Enable0 in the file, although SetEnabledLive has already switched
  // the antenna switch on.
  t.sw.ApplyDialog(0, d, 0);
  EXPECT_EQ(ReadIntSetting(t.s.ini, "AntSW", "Enable0"), 1);
  EXPECT_EQ(ReadIntSetting(t.s.ini, "AntSW", "comp0"), 7);
  EXPECT_EQ(ReadIntSetting(t.s.ini, "AntSW", "manual0"), 1);
  EXPECT_EQ(ReadIntSetting(t.s.ini, "AntSW", "Rem0"), 1);
  // Each digit is a code plus 1. The third is the edited code 5, written as 6; the others are the
  // defaults.
  EXPECT_EQ(ReadTextSetting(t.s.ini, "AntSW", "ANTmanual0"), "12645611");
  // Only the last 1 was set above; the one for SW7 is a default.
  EXPECT_EQ(ReadTextSetting(t.s.ini, "AntSW", "ENmanual0"), "00000011");
  EXPECT_EQ(t.windows.log, Strings{"open 0"});
  // The manual window's SW3 puts antenna 6's code out.
  test::Clear(*port);
  // Button 3 has code 5, binary 101. The lines carry the inverted bits in the order break, RTS,
  // DTR, which gives 0, 1, 0.
  t.sw.SelectManualButton(0, 3);
  EXPECT_EQ(Lines(*port), (Strings{"break 0", "rts 1", "dtr 0"}));
  EXPECT_EQ(ReadIntSetting(t.s.ini, "AntSW", "currentSW0"), 3);
}

TEST(AntennaSwitchDialog, DisablingAnEnabledSwitchClosesItsPort) {
  Dialog t("[AntSW]\r\nEnable2=1\r\ncomp2=3\r\n");
  t.ports.Add("COM3");
  t.sw.LoadAntennaSwitchSettings(2);
  AntennaSwitchDialogData d = t.Data(2);
  d.enabled = 0;
  t.sw.ApplyDialog(2, d, 1);
  EXPECT_FALSE(t.sw.Switch(2).port);
  EXPECT_EQ(ReadIntSetting(t.s.ini, "AntSW", "Enable2"), 0);
}

TEST(AntennaSwitchDialog, LineTestsActOnTheOpenPortAtOnce) {
  Dialog t("[AntSW]\r\nEnable0=1\r\ncomp0=5\r\n");
  auto port = t.ports.Add("COM5");
  t.sw.LoadAntennaSwitchSettings(0);
  test::Clear(*port);
  t.sw.TestLine(0, AntennaTestLine::kDtr);
  t.sw.TestLine(0, AntennaTestLine::kRts);
  t.sw.TestLine(0, AntennaTestLine::kTxd);
  t.sw.TestLine(0, AntennaTestLine::kClear);
  // The first three tests raise one line each, with TXD driven as a break. The clear test lowers
  // all three, RTS first.
  EXPECT_EQ(Lines(*port), (Strings{"dtr 1", "rts 1", "break 1", "rts 0", "dtr 0", "break 0"}));
  t.sw.TestLine(1, AntennaTestLine::kDtr);  // no port: nothing
}

TEST(AntennaSwitchDialog, RenamingWritesTheButtonKey) {
  Dialog t("");
  EXPECT_EQ(t.sw.ButtonName(0, 3), "Rig1SW3");
  t.sw.RenameButton(1, 3, "Yagi");
  // The key ends with the button counted from 1 and then the switch counted from 0, so 31 is
  // button 3 of switch 1.
  EXPECT_EQ(ReadTextSetting(t.s.ini, "AntSW", "ANTmanualSW31"), "Yagi");
  EXPECT_EQ(t.sw.ButtonName(1, 3), "Yagi");
}

// A disabled button has an empty rectangle, so counting those with a width and a height gives the
// visible ones.
int Shown(const std::array<AntennaButtonRect, 8>& r) {
  int n = 0;
  for (const AntennaButtonRect& b : r) n += b.w > 0 && b.h > 0;
  return n;
}

TEST(AntennaManualLayout, DisabledButtonsShapeTheRest) {
  const auto all = AntennaManualLayout(322, 80, {0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(Shown(all), 8);
  EXPECT_EQ(all[0], (AntennaButtonRect{4, 4, 75, 34}));
  // Columns are 79 apart (75 wide and a gap of 4) and rows 38 apart (34 and 4). SW8, in the fourth
  // column and second row, is at 4 + 3 * 79 = 241 and 4 + 38 = 42.
  EXPECT_EQ(all[7], (AntennaButtonRect{241, 42, 75, 34}));
  // SW5-SW8 disabled: four full-height buttons.
  const auto four = AntennaManualLayout(322, 80, {0, 0, 0, 0, 1, 1, 1, 1});
  EXPECT_EQ(Shown(four), 4);
  // Two rows and the gap between them: 34 + 4 + 34 = 72.
  EXPECT_EQ(four[2].h, 72);
  EXPECT_EQ(four[4], AntennaButtonRect{});
  // SW4 and SW8 disabled: six buttons in three columns.
  const auto six = AntennaManualLayout(322, 80, {0, 0, 0, 1, 0, 0, 0, 1});
  EXPECT_EQ(Shown(six), 6);
  // SW2 and SW6 stay in one column, so the rows remain aligned when the buttons widen.
  EXPECT_EQ(six[1].x, six[5].x);
  EXPECT_EQ(six[0].w, six[2].w);
  EXPECT_GT(six[0].w, 75);
  EXPECT_LE(six[2].x + six[2].w, 322);
  // SW3, SW4, SW7, SW8 disabled: two columns.
  const auto two = AntennaManualLayout(322, 80, {0, 0, 1, 1, 0, 0, 1, 1});
  EXPECT_EQ(Shown(two), 4);
  // The right edge keeps the margin of 4: 322 - 4 = 318.
  EXPECT_EQ(two[1].x + two[1].w, 318);
  // Scaled to the client.
  const auto big = AntennaManualLayout(644, 160, {0, 0, 0, 0, 0, 0, 0, 0});
  // Twice the client size doubles each number of the same button at 322 by 80: 241, 42, 75 and 34.
  EXPECT_EQ(big[7], (AntennaButtonRect{482, 84, 150, 68}));
}

TEST(AntennaManualLayout, TitleByRigControlAndCaption) {
  EXPECT_EQ(AntennaManualTitle(0, true, "IC-7300"), "Rig1 (IC-7300)" + J("用マニュアルアンテナ切替"));
  EXPECT_EQ(AntennaManualTitle(1, true, ""), "Rig2 (No Rig)" + J("用マニュアルアンテナ切替"));
  // Without rig control the caption is left out, even when there is one.
  EXPECT_EQ(AntennaManualTitle(3, false, "x"), "Rig4" + J("用マニュアルアンテナ切替"));
}

}  // namespace
}  // namespace qbx
