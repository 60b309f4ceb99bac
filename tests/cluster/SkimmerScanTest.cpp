// The skimmer scan: settings, the band walk and its commands, the antenna lines on a COM port
// and on the antenna-switch server link, and the steps after a change of the operating band.
#include "cluster/SkimmerScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "cluster/BandMapRanges.h"
#include "fakes/FakeSerialPort.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

using test::FakePortFactory;
using test::FakeSerialPort;

// Connects a SkimmerScan to fields of the fixture. A test sets own, rig, window or linkUp to
// change what the scan sees, and reads sent, antSw, macros or the fake port to see what it did.
// Values written with Set reach the scan through LoadSkimmerScanSettings, so the tests call that
// after changing keys.
struct ScanFixture : ::testing::Test {
  TempFolder folder;
  IniStore ini{folder.File("quelbrix.ini")};
  FakePortFactory ports;
  // The scan gets pointers to these four arrays, so a test can read its switches and counters
  // directly.
  std::array<int, kSkimmerSessions> running{}, seconds{}, mode{}, interval{};
  std::vector<std::pair<int, std::string>> sent;     // session, text
  std::vector<std::pair<int, std::string>> antSw;    // link, text
  std::vector<std::string> warnings;
  std::vector<int> connects, macros;
  std::array<bool, kSkimmerSessions> window{}, online{}, socket{}, linkUp{};
  // The operating band is 14 MHz until a test moves it, which matters as soon as a session is set
  // to skip that band.
  BandCode own = kBand14;
  int rig = 1;
  int bandFilter = 0;
  // One digit for each button position. Positions 0 to 2 give the choices 3, 4 and 5, and the
  // others give 0.
  std::string bandButtons = "3450000000000000";
  // Declared last and so destroyed first, because its links hold this and pointers to members
  // above.
  std::unique_ptr<SkimmerScan> scan;

  ScanFixture() {
    // Sessions start with a window, a connection and a socket. linkUp stays false, so a test has
    // to raise the antenna-switch link itself.
    window.fill(true);
    online.fill(true);
    socket.fill(true);
    SkimmerScanLinks l;
    l.ini = &ini;
    l.ports = &ports;
    l.clock = {&running, &seconds, &mode, &interval};
    l.sendTelnetText = [this](int n, std::string_view t) { sent.emplace_back(n, std::string(t)); };
    l.hasWindow = [this](int n) { return window[static_cast<std::size_t>(n)]; };
    l.connected = [this](int n) { return online[static_cast<std::size_t>(n)]; };
    l.hasSocket = [this](int n) { return socket[static_cast<std::size_t>(n)]; };
    l.operatingBand = [this] { return own; };
    l.activeRig = [this] { return rig; };
    l.warn = [this](const std::string& t) { warnings.push_back(t); };
    l.connectAntSw = [this](int n) { connects.push_back(n); };
    l.sendAntSw = [this](int n, std::string_view t) { antSw.emplace_back(n, std::string(t)); };
    l.antSwConnected = [this](int n) { return linkUp[static_cast<std::size_t>(n)]; };
    l.bandFilterEnabled = [this] { return bandFilter; };
    l.bandFilterChoice = [this](int position) { return bandButtons[static_cast<std::size_t>(position)] - '0'; };
    l.sendMainTelnetMacro = [this](int choice) { macros.push_back(choice); };
    scan = std::make_unique<SkimmerScan>(std::move(l));
  }

  void Set(const std::string& key, int value) { ini.WriteInt("TelnetSetting", key, value); }
  // The key ends in a two-digit band code and the session number: 14 MHz, code 4, on session 0 is
  // SKimmerScanBand040.
  void Enable(BandCode band, int n = 0) {
    char key[40];
    std::snprintf(key, sizeof key, "SKimmerScanBand%02d%d", band, n);
    Set(key, 1);
  }
  // The row is a band code in the normal scan and a rotation index in one-band mode. Row 2 on
  // session 0 gives the key ending 020.
  void Pattern(int row, int rts, int dtr, int txd, int n = 0) {
    char key[40];
    std::snprintf(key, sizeof key, "%02d%d", row, n);
    Set(std::string("SKimmerScanRTS") + key, rts);
    Set(std::string("SKimmerScanDTR") + key, dtr);
    Set(std::string("SKimmerScanTXD") + key, txd);
  }
  // The commands sent on session n, in order.
  std::vector<std::string> Sent(int n = 0) const {
    std::vector<std::string> out;
    for (const auto& [s, t] : sent)
      if (s == n) out.push_back(t);
    return out;
  }
  // Clearing first makes the result hold just what these steps sent, but for all sessions, so Sent
  // picks out session n.
  std::vector<std::string> Steps(int count, int n = 0) {
    sent.clear();
    for (int i = 0; i < count; ++i) scan->StepSkimmerScan(n);
    return Sent(n);
  }
  std::vector<std::string> AntSw() const {
    std::vector<std::string> out;
    for (const auto& [s, t] : antSw) out.push_back(t);
    return out;
  }
  // The line calls the port received (everything but configure and purge).
  static std::vector<std::string> Lines(const FakeSerialPort::Shared& port) {
    std::vector<std::string> out;
    // The order of the calls is kept, so the comparisons also fix the sequence RTS, DTR, break.
    for (const auto& l : port.lines)
      if (l.rfind("rts", 0) == 0 || l.rfind("dtr", 0) == 0 || l.rfind("break", 0) == 0) out.push_back(l);
    return out;
  }
};

TEST_F(ScanFixture, SettingsTakeTheirDefaultsAndReachTheClock) {
  Set("SKimmerScanMode3", 1);
  scan->LoadSkimmerScanSettings();
  const SkimmerScanSettings& s = scan->Settings(0);
  EXPECT_EQ(s.interval, 30);
  EXPECT_EQ(s.pitch, 3);
  EXPECT_EQ(s.logicHigh, 1);
  EXPECT_EQ(s.host, "localhost");
  EXPECT_EQ(s.netPort, 50000);
  EXPECT_EQ(s.antennaCount, 8);
  EXPECT_EQ(mode[3], 1);
  EXPECT_EQ(interval[3], 30);  // never 0: a step every 31 s, not every second

  // A changed copy is written under session 5 and read back, so the round trip goes through the
  // ini file and leaves the settings held by the scan alone.
  SkimmerScanSettings w = s;
  w.interval = 7;
  w.bands[kBand18] = 1;
  // The order is RTS, DTR, TXD.
  w.patterns[kBand18] = {1, 0, 1};
  w.host = "a.very.long.host.name.of.the.antenna.switch.example";
  w.Write(ini, 5);
  const SkimmerScanSettings r = SkimmerScanSettings::Read(ini, 5);
  EXPECT_EQ(ini.GetInt("TelnetSetting", "SKimmerScanBand055", -1), 1);
  EXPECT_EQ(r.interval, 7);
  EXPECT_EQ(r.patterns[kBand18].rts, 1);
  EXPECT_EQ(r.patterns[kBand18].txd, 1);
  EXPECT_EQ(r.host, w.host);  // held whole
}

TEST_F(ScanFixture, SwitchingOnStartsTheCounterOneBelowTheInterval) {
  scan->LoadSkimmerScanSettings();
  EXPECT_FALSE(scan->SwitchSkimmerScan(0, true));  // mode 0: stays off
  Set("SKimmerScanMode0", 1);
  scan->LoadSkimmerScanSettings();
  EXPECT_TRUE(scan->SwitchSkimmerScan(0, true));
  // The default interval is 30, so the counter starts at 30 - 1 = 29.
  EXPECT_EQ(seconds[0], 29);
  EXPECT_FALSE(scan->SwitchSkimmerScan(0, false));
  // Switched on again so that the reload below has a running scan to stop.
  scan->SwitchSkimmerScan(0, true);
  scan->LoadSkimmerScanSettings();  // a new telnet window: every scan off again
  EXPECT_EQ(running[0], 0);
  EXPECT_EQ(seconds[0], 0);
}

TEST_F(ScanFixture, OneBandWalksItsCwSegmentAndStartsAgain) {
  Enable(kBand7);
  scan->LoadSkimmerScanSettings();
  double low = 0, high = 0;
  GetBandMapCwRange(ini, kBand7, low, high);
  // Both ends of the segment count: 30 kHz at a pitch of 3 kHz would be 30 / 3 + 1 = 11
  // frequencies. The 1e-6 keeps a quotient such as 9.9999999 from being cut to 9.
  const int steps = static_cast<int>((high - low) * 1000 / 3 + 1e-6) + 1;
  // One step more than the segment holds, so the last command shows the return to the low edge.
  const std::vector<std::string> got = Steps(steps + 1);
  ASSERT_EQ(got.size(), static_cast<std::size_t>(steps + 1));
  EXPECT_EQ(got[0], "SKIMMER/QSY 7000.00\r\n");
  EXPECT_EQ(got[1], "SKIMMER/QSY 7003.00\r\n");
  EXPECT_EQ(got[2], "SKIMMER/QSY 7006.00\r\n");
  EXPECT_EQ(got[static_cast<std::size_t>(steps - 1)], SkimmerQsyCommand(low + (steps - 1) * 0.003));
  EXPECT_EQ(got.back(), "SKIMMER/QSY 7000.00\r\n");
  EXPECT_EQ(scan->State(0).band, kBand7);
}

TEST_F(ScanFixture, BandsFollowTheCycleFrom136kHz) {
  Enable(kBand136K);
  Enable(kBand1R9);
  scan->LoadSkimmerScanSettings();
  double low = 0, high = 0;
  GetBandMapCwRange(ini, kBand136K, low, high);
  std::vector<std::string> got = Steps(1);
  EXPECT_EQ(got[0], "SKIMMER/QSY 135.70\r\n");
  // On through 136 kHz to 1.9 MHz, then in 3-kHz steps to the top of 1.9's segment.
  std::vector<std::string> all;
  // The limit of 100 ends the loop even if the scan does not come round to 135.70 again. The empty
  // check has to precede back().
  for (int i = 0; i < 100 && (all.empty() || all.back() != "SKIMMER/QSY 135.70\r\n"); ++i) {
    scan->StepSkimmerScan(0);
    all.push_back(Sent().back());
  }
  const auto first19 = std::find(all.begin(), all.end(), "SKIMMER/QSY 1810.00\r\n");
  ASSERT_NE(first19, all.end());
  // 1810 + 34 x 3 = 1912 is the last frequency of the walk; another step of 3 kHz would leave the
  // segment.
  EXPECT_EQ(all.end()[-2], "SKIMMER/QSY 1912.00\r\n");
  EXPECT_EQ(all.back(), "SKIMMER/QSY 135.70\r\n");
}

TEST_F(ScanFixture, NextBandCyclesAndSkipsTheOperatingBand) {
  struct Case { std::vector<BandCode> bands; int skip; BandCode start; BandCode want; };
  // The search includes the start band itself, as the first row shows, and wraps round at the end
  // of the cycle. The fixture's operating band is 14 MHz, so the row with skip 1 finds nothing
  // while the same row with skip 0 finds 14 MHz.
  const Case cases[] = {
      {{kBand136K, kBand7}, 0, kBand136K, kBand136K},
      {{kBand136K, kBand7}, 0, kBand1R9, kBand7},
      {{kBand1R9}, 0, kBand248G, kBand1R9},   // 21 → 22 → 0
      {{kBand14}, 1, kBand136K, kSkimmerNoBand},  // only the operating band, skipped
      {{kBand14}, 0, kBand136K, kBand14},
      {{}, 0, kBand136K, kSkimmerNoBand},
  };
  for (const Case& c : cases) {
    SkimmerScanSettings s;
    s.skip = c.skip;
    for (BandCode b : c.bands) s.bands[b] = 1;
    // SetSettings replaces the whole set without the ini file, so no band is left over from the
    // row before.
    scan->SetSettings(0, s);
    EXPECT_EQ(scan->NextSkimmerScanBand(0, c.start), c.want) << c.start << " skip " << c.skip;
  }
}

TEST_F(ScanFixture, SkipHoldsOnTheOperatingBandAndCarriesOnWhenItMoves) {
  Set("SKimmerScanSkip0", 1);
  Enable(kBand14);
  scan->LoadSkimmerScanSettings();
  // 14 MHz is both the one enabled band and the operating band, so three steps send nothing.
  EXPECT_TRUE(Steps(3).empty());
  own = kBand7;
  EXPECT_EQ(Steps(2), (std::vector<std::string>{"SKIMMER/QSY 14000.00\r\n", "SKIMMER/QSY 14003.00\r\n"}));
  own = kBand14;
  EXPECT_TRUE(Steps(1).empty());  // the band is finished and no other qualifies
  own = kBand7;
  // The walk resumes one pitch above 14003, where it stopped, since the position is kept while the
  // band is held.
  EXPECT_EQ(Steps(1), (std::vector<std::string>{"SKIMMER/QSY 14006.00\r\n"}));
}

TEST_F(ScanFixture, ABandChangeOntoTheScanBandMovesASkippingSessionAtOnce) {
  Set("SKimmerScanSkip0", 1);
  Set("SKimmerScanSkip1", 0);
  Enable(kBand7);
  Enable(kBand14);
  Enable(kBand7, 1);
  scan->LoadSkimmerScanSettings();
  // 21 MHz is not scanned by either session, so both can take their first step on 7 MHz.
  own = kBand21;
  scan->StepSkimmerScan(0);
  scan->StepSkimmerScan(1);
  sent.clear();
  own = kBand7;  // the scan is switched off: the skip moves session 0 anyway
  scan->SkipSkimmerScanOnMyBand();
  // Session 0 leaves 7 MHz for its other band at once. Session 1 scans 7 MHz too but does not
  // skip, so it sends nothing.
  EXPECT_EQ(sent, (std::vector<std::pair<int, std::string>>{{0, "SKIMMER/QSY 14000.00\r\n"}}));
  sent.clear();
  // Session 0 now scans 14 MHz and would have to move again; the closed window is what holds it
  // back.
  own = kBand14;
  window[0] = false;  // no window: left alone
  scan->SkipSkimmerScanOnMyBand();
  EXPECT_TRUE(sent.empty());
}

TEST_F(ScanFixture, TickStepsByModeAndActiveRigOnlyWithSocketAndWindow) {
  Enable(kBand7);
  struct Case { int mode; int rig; bool socket, window; bool steps; };
  // Mode 1 steps here with rig 1, mode 2 needs rig 2 active and mode 3 needs rig 1. Modes 0 and 4
  // do not step. The last two rows take away the socket and then the window from a mode that
  // otherwise steps.
  const Case cases[] = {
      {1, 1, true, true, true},  {2, 1, true, true, false}, {2, 2, true, true, true},
      {3, 2, true, true, false}, {3, 1, true, true, true},  {0, 1, true, true, false},
      {4, 1, true, true, false}, {1, 1, false, true, false}, {1, 1, true, false, false},
  };
  for (const Case& c : cases) {
    Set("SKimmerScanMode0", c.mode);
    scan->LoadSkimmerScanSettings();
    rig = c.rig;
    socket[0] = c.socket;
    window[0] = c.window;
    sent.clear();
    scan->SkimmerScanTick(0);
    EXPECT_EQ(!sent.empty(), c.steps) << "mode " << c.mode << " rig " << c.rig;
  }
}

TEST_F(ScanFixture, PatternsDriveTheComPortLinesByLogic) {
  auto port = ports.Add("COM3");
  Set("SKimmerScanANT0", 1);
  Set("SKimmerScanComP0", 3);
  Pattern(kBand7, 1, 0, 1);
  struct Case { int logic; std::vector<std::string> lines; };
  // Logic 0 inverts each line of the pattern: 1, 0, 1 goes out as 0, 1, 0.
  const Case cases[] = {{1, {"rts 1", "dtr 0", "break 1"}}, {0, {"rts 0", "dtr 1", "break 0"}}};
  for (const Case& c : cases) {
    Set("SKimmerScanLogicH0", c.logic);
    scan->LoadSkimmerScanSettings();
    ASSERT_TRUE(scan->OpenSkimmerAntennaPort(0));
    // Opening the port already sets an antenna, so those calls are dropped before the selection
    // under test.
    port->lines.clear();
    scan->SelectSkimmerAntennaPattern(0, kBand7);
    EXPECT_EQ(Lines(*port), c.lines) << "logic " << c.logic;
    const SkimmerAntennaPattern& st = scan->State(0).lines;
    // The state keeps the levels after the logic is applied. RTS and TXD are 1 in the pattern, so
    // their level equals the logic value.
    EXPECT_EQ(st.rts, c.logic);
    EXPECT_EQ(st.txd, c.logic);
  }
  port->lines.clear();
  Set("SKimmerScanLogicH0", 1);
  scan->LoadSkimmerScanSettings();
  scan->ResetSkimmerAntennaLines(0);
  // With logic 1 the not-selected level is 0 on all three lines; the pattern of the band plays no
  // part.
  EXPECT_EQ(Lines(*port), (std::vector<std::string>{"rts 0", "dtr 0", "break 0"}));
}

TEST_F(ScanFixture, OpeningThePortConfiguresItAndSetsTheFirstAntenna) {
  auto port = ports.Add("COM12");
  Set("SKimmerScanANT0", 1);
  Set("SKimmerScanComP0", 12);
  Enable(kBand14);
  Pattern(kBand14, 0, 1, 0);
  scan->LoadSkimmerScanSettings();
  ASSERT_TRUE(scan->OpenSkimmerAntennaPort(0));
  // The port is configured and purged before a line is set. The three levels are the 14 MHz
  // pattern, as that is the one enabled band.
  EXPECT_EQ(port->lines, (std::vector<std::string>{"configure 9600 1", "purge", "rts 0", "dtr 1", "break 0"}));
  // Opening again closes the open port first.
  port->lines.clear();
  ASSERT_TRUE(scan->OpenSkimmerAntennaPort(0));
  EXPECT_EQ(port->lines.front(), "close");

  // No bands: the lines go to their not-selected state.
  Set("SKimmerScanBand040", 0);
  scan->LoadSkimmerScanSettings();
  port->lines.clear();
  scan->InitSkimmerScanAntenna(0);
  EXPECT_EQ(Lines(*port), (std::vector<std::string>{"rts 0", "dtr 0", "break 0"}));
}

TEST_F(ScanFixture, AMissingPortFailsButTheScanStillSteps) {
  Set("SKimmerScanANT0", 1);
  Set("SKimmerScanComP0", 5);
  Enable(kBand7);
  scan->LoadSkimmerScanSettings();
  // No port was added to the factory, so opening COM5 has to fail.
  EXPECT_FALSE(scan->OpenSkimmerAntennaPort(0));
  EXPECT_EQ(SkimmerPortErrorText(0), J("TelnetPage0のCW Skimmerのアンテナ切替COMポートのOpenエラー"));
  EXPECT_FALSE(scan->HasAntennaPort(0));
  EXPECT_EQ(Steps(1), (std::vector<std::string>{"SKIMMER/QSY 7000.00\r\n"}));
  // Nothing to open: switching off, or no port chosen.
  for (auto [ant, port] : {std::pair{0, 5}, std::pair{1, 0}, std::pair{1, 32}}) {
    Set("SKimmerScanANT0", ant);
    Set("SKimmerScanComP0", port);
    scan->LoadSkimmerScanSettings();
    EXPECT_TRUE(scan->OpenSkimmerAntennaPort(0)) << ant << " " << port;
  }
  EXPECT_TRUE(warnings.empty());
}

TEST_F(ScanFixture, TheNetworkChoiceSendsTextCommandsOnTheLink) {
  Set("SKimmerScanANT2", 1);
  Set("SKimmerScanComP2", kSkimmerPortNetwork);
  Enable(kBand7, 2);
  Pattern(kBand7, 1, 0, 0, 2);
  scan->LoadSkimmerScanSettings();
  // Opening succeeds before the link is up: it warns, asks for the connection and leaves the
  // antenna to the later notification.
  EXPECT_TRUE(scan->OpenSkimmerAntennaPort(2));
  EXPECT_EQ(warnings, (std::vector<std::string>{J(kSkimmerNetworkWarning)}));
  EXPECT_EQ(connects, (std::vector<int>{2}));
  scan->InitSkimmerScanAntenna(2);  // not connected yet: nothing goes out
  EXPECT_TRUE(antSw.empty());
  linkUp[2] = true;
  scan->InitSkimmerScanAntenna(2);  // the link's connected notification
  // The pattern 1, 0, 0 at logic 1 becomes one set and two clears, each sent as a text of its own.
  EXPECT_EQ(AntSw(), (std::vector<std::string>{"SETRTS\n", "CLRDTR\n", "CLRBREAK\n"}));
  antSw.clear();
  scan->ResetSkimmerAntennaLines(2);
  // A reset sends the three commands joined in a single text, unlike a selection.
  EXPECT_EQ(AntSw(), (std::vector<std::string>{"CLRRTS\nCLRDTR\nCLRBREAK\n"}));
  antSw.clear();
  Set("SKimmerScanLogicH2", 0);
  scan->LoadSkimmerScanSettings();
  scan->ResetSkimmerAntennaLines(2);
  EXPECT_EQ(AntSw(), (std::vector<std::string>{"SETRTS\nSETDTR\nSETBREAK\n"}));
  // Once the scan has started the notification leaves the antenna alone.
  scan->StepSkimmerScan(2);
  // The step may have set the antenna itself, so its texts are dropped before the notification is
  // repeated.
  antSw.clear();
  scan->InitSkimmerScanAntenna(2);
  EXPECT_TRUE(antSw.empty());
}

TEST_F(ScanFixture, OneBandModeRotatesThePatternRowsWithEachPass) {
  auto port = ports.Add("COM1");
  Set("SKimmerScanANT0", 1);
  Set("SKimmerScanComP0", 1);
  Set("SKimmerScanOneBand0", 1);
  Set("SKimmerScanOneBandCNT0", 3);
  // At 20 kHz the pass is 10.100, 10.120 and 10.140; 10.160 would lie beyond the segment.
  Set("SKimmerScanFpitch0", 20);
  Enable(kBand10);  // 10.100-10.150: three steps a pass
  // Each row raises a different line, RTS for row 0, DTR for row 1 and TXD for row 2, so the
  // raised line tells which row was used.
  for (int row = 0; row < 3; ++row) Pattern(row, row == 0, row == 1, row == 2);
  scan->LoadSkimmerScanSettings();
  ASSERT_TRUE(scan->OpenSkimmerAntennaPort(0));
  std::vector<int> rows;
  for (int i = 0; i < 12; ++i) {
    port->lines.clear();
    scan->StepSkimmerScan(0);
    const auto l = Lines(*port);
    // Each step sets all three lines again, also in the middle of a pass.
    ASSERT_EQ(l.size(), 3u);
    rows.push_back(l[0] == "rts 1" ? 0 : l[1] == "dtr 1" ? 1 : 2);
  }
  // The row changes after three steps, and the count of 3 brings it back to row 0 after row 2.
  EXPECT_EQ(rows, (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 2, 2, 0, 0, 0}));
}

TEST_F(ScanFixture, AnAntennaCountOfZeroStillRotatesWithinThePatternRows) {
  SkimmerScanSettings s;
  s.oneBand = 1;
  s.antennaCount = 0;
  // A pitch of 100 kHz is wider than the 50-kHz segment, so each step ends a pass and would
  // advance the rotation.
  s.pitch = 100;
  s.bands[kBand10] = 1;
  scan->SetSettings(0, s);
  for (int i = 0; i < 5; ++i) scan->StepSkimmerScan(0);
  EXPECT_EQ(scan->State(0).rotation, 0);
}

TEST_F(ScanFixture, SameBandTxdFollowsTheOperatingBand) {
  auto port = ports.Add("COM2");
  Set("SKimmerScanANT0", 1);
  Set("SKimmerScanComP0", 2);
  Set("SKimmerScanSameBandTXDout0", 1);
  Enable(kBand7);
  scan->LoadSkimmerScanSettings();
  own = kBand7;
  ASSERT_TRUE(scan->OpenSkimmerAntennaPort(0));
  scan->StepSkimmerScan(0);
  // Break is the last of the three line calls and carries TXD. It is 1 because the scanned band
  // equals the operating band.
  EXPECT_EQ(Lines(*port).back(), "break 1");
  port->lines.clear();
  own = kBand14;
  scan->UpdateSkimmerSameBandLine();
  // Just the TXD line is touched; RTS and DTR keep the antenna that is selected.
  EXPECT_EQ(Lines(*port), (std::vector<std::string>{"break 0"}));
  // A session that is not connected is left alone.
  online[0] = false;
  own = kBand7;
  port->lines.clear();
  scan->UpdateSkimmerSameBandLine();
  EXPECT_TRUE(Lines(*port).empty());
}

TEST_F(ScanFixture, BandChangeCommandGoesOutOnSessionZero) {
  struct Case { int enabled; bool connected; BandCode band; std::vector<int> macros; };
  // bandButtons supplies the choice: 3 for 1.9 MHz and 5 for 7 MHz. The 14 MHz row meets a 0 there
  // and sends nothing. The last two rows take away the connection and then the filter from a band
  // that otherwise sends.
  const Case cases[] = {
      {1, true, kBand7, {5}},  // button 8
      {1, true, kBand1R9, {3}}, {1, true, kBand10, {}}, {1, true, kBand14, {}},
      {1, false, kBand7, {}},  {0, true, kBand7, {}},
  };
  for (const Case& c : cases) {
    bandFilter = c.enabled;
    online[0] = c.connected;
    macros.clear();
    scan->SendTelnetBandChangeCommand(c.band);
    EXPECT_EQ(macros, c.macros) << c.band;
  }
}

}  // namespace
}  // namespace qbx
