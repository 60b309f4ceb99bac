/*
 * Steps a CW skimmer through the CW segments of the enabled bands, separately for each session,
 * and switches its antenna to suit. SkimmerScanTick applies the mode, StepSkimmerScan picks the
 * next frequency, SelectSkimmerAntennaPattern sets the lines through DriveLine, and the QSY
 * command goes out last. A session's settings and scan state sit in settings_ and state_, while
 * its on flag and second counter live in the clock's arrays, reached through pointers. Settings
 * have to be in place before an antenna port is opened, because the port number, logic sense and
 * first pattern come from them.
 */
#include "cluster/SkimmerScan.h"

#include <algorithm>
#include <cstdio>

#include "cluster/BandMapRanges.h"
#include "platform/Cp932.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

namespace {

constexpr std::string_view kSection = "TelnetSetting";
constexpr int kLineRts = 0, kLineDtr = 1, kLineTxd = 2;
// A thousandth of a hertz: enough to absorb the rounding of summed steps, yet far below the
// smallest whole-kHz pitch.
constexpr double kEdgeSlackMhz = 1e-9;

std::string Key(std::string_view stem, int n) { return std::string(stem) + std::to_string(n); }
// The band takes two digits so that band and session cannot run together: band 3 of session 2
// gives SKimmerScanBand032, band 12 gives SKimmerScanBand122.
std::string BandKey(std::string_view stem, int band, int n) {
  char bb[8];
  std::snprintf(bb, sizeof bb, "%02d", band);
  return std::string(stem) + bb + std::to_string(n);
}

// The band after `band` in the scan order 22, 0, 1 .. 21, 22 ..
BandCode FollowingBand(BandCode band) {
  // 136 kHz has the last code but the lowest frequency, so the circle is joined by hand at both of
  // its ends.
  if (band == kBand136K) return kBand1R9;
  if (band == kBand248G) return kBand136K;
  if (band >= kBandCount) return kBand136K;
  return static_cast<BandCode>(band + 1);
}

// The band's CW segment; both 0 for no band.
void CwRange(const IniStore* ini, BandCode band, double& low, double& high) {
  low = high = 0;
  if (ini && band < kBandCount) GetBandMapCwRange(*ini, band, low, high);
}

// The band-change command's position in BANDFILBTN for a band; -1 for a band without one.
int BandCommandPosition(BandCode band) {
  switch (band) {
    case kBand1R9: return 0;
    case kBand3R5: return 1;
    case kBand7: return 2;
    case kBand14: return 3;
    case kBand21: return 4;
    case kBand28: return 5;
    case kBand50: return 6;
    case kBand144: return 7;
    case kBand430: return 8;
    case kBand1200: return 9;
    default: return -1;
  }
}

int& PatternBit(SkimmerAntennaPattern& p, int line) {
  return line == kLineRts ? p.rts : line == kLineDtr ? p.dtr : p.txd;
}
int PatternBit(const SkimmerAntennaPattern& p, int line) {
  return line == kLineRts ? p.rts : line == kLineDtr ? p.dtr : p.txd;
}

}  // namespace

std::string SkimmerPortErrorText(int n) {
  return J("TelnetPage" + std::to_string(n) + "のCW Skimmerのアンテナ切替COMポートのOpenエラー");
}

std::string SkimmerQsyCommand(double mhz) {
  char text[64];
  std::snprintf(text, sizeof text, "SKIMMER/QSY %.2f\r\n", mhz * 1000.0);
  return text;
}

// Session 3 reads its mode from SKimmerScanMode3. The key stems, odd capitals included, must match
// those in Write, or a stored value is not found again.
SkimmerScanSettings SkimmerScanSettings::Read(const IniStore& ini, int n) {
  SkimmerScanSettings s;
  auto get = [&](std::string_view stem) { return ReadIntSetting(ini, kSection, Key(stem, n)); };
  s.mode = get("SKimmerScanMode");
  s.interval = get("SKimmerScanTpitch");
  s.pitch = get("SKimmerScanFpitch");
  s.skip = get("SKimmerScanSkip");
  s.antenna = get("SKimmerScanANT");
  s.port = get("SKimmerScanComP");
  s.logicHigh = get("SKimmerScanLogicH");
  s.host = ReadTextSetting(ini, kSection, Key("SKimmerScanNetIP", n));
  s.netPort = get("SKimmerScanNetport");
  s.oneBand = get("SKimmerScanOneBand");
  s.antennaCount = get("SKimmerScanOneBandCNT");
  s.sameBandTxd = get("SKimmerScanSameBandTXDout");
  for (int b = 0; b < kBandCount; ++b) {
    const std::size_t i = static_cast<std::size_t>(b);
    s.bands[i] = ReadIntSetting(ini, kSection, BandKey("SKimmerScanBand", b, n));
    s.patterns[i].rts = ReadIntSetting(ini, kSection, BandKey("SKimmerScanRTS", b, n));
    s.patterns[i].dtr = ReadIntSetting(ini, kSection, BandKey("SKimmerScanDTR", b, n));
    s.patterns[i].txd = ReadIntSetting(ini, kSection, BandKey("SKimmerScanTXD", b, n));
  }
  return s;
}

void SkimmerScanSettings::Write(IniStore& ini, int n) const {
  auto put = [&](std::string_view stem, int v) { WriteIntSetting(ini, kSection, Key(stem, n), v); };
  put("SKimmerScanMode", mode);
  put("SKimmerScanTpitch", interval);
  put("SKimmerScanFpitch", pitch);
  put("SKimmerScanSkip", skip);
  put("SKimmerScanANT", antenna);
  put("SKimmerScanComP", port);
  put("SKimmerScanLogicH", logicHigh);
  WriteTextSetting(ini, kSection, Key("SKimmerScanNetIP", n), host);
  put("SKimmerScanNetport", netPort);
  put("SKimmerScanOneBand", oneBand);
  put("SKimmerScanOneBandCNT", antennaCount);
  put("SKimmerScanSameBandTXDout", sameBandTxd);
  for (int b = 0; b < kBandCount; ++b) {
    const std::size_t i = static_cast<std::size_t>(b);
    WriteIntSetting(ini, kSection, BandKey("SKimmerScanBand", b, n), bands[i]);
    WriteIntSetting(ini, kSection, BandKey("SKimmerScanRTS", b, n), patterns[i].rts);
    WriteIntSetting(ini, kSection, BandKey("SKimmerScanDTR", b, n), patterns[i].dtr);
    WriteIntSetting(ini, kSection, BandKey("SKimmerScanTXD", b, n), patterns[i].txd);
  }
}

// A stored 0 counts as one antenna and a stored 12 as eight, so the rotation stays inside the
// pattern table.
int SkimmerScanSettings::RotationCount() const { return std::clamp(antennaCount, 1, kSkimmerMaxAntennas); }

SkimmerScan::SkimmerScan(SkimmerScanLinks links) : l_(std::move(links)) {}
SkimmerScan::~SkimmerScan() = default;

// Clamping keeps the inline accessors inside the arrays for a bad n, which then reads the nearest
// session. Methods that change a session test Valid first, so that they do not alter the wrong
// one.
std::size_t SkimmerScan::Index(int n) {
  return static_cast<std::size_t>(std::clamp(n, 0, kSkimmerSessions - 1));
}

// Without a store the settings stay as they were, but the scan is reset all the same. PublishClock
// has to follow the read, since it copies the mode and interval just loaded.
void SkimmerScan::LoadSkimmerScanSettings() {
  for (int n = 0; n < kSkimmerSessions; ++n) {
    const std::size_t i = Index(n);
    if (l_.ini) settings_[i] = SkimmerScanSettings::Read(*l_.ini, n);
    SkimmerScanState& st = state_[i];
    st.mhz = 0;
    st.band = kBand136K;
    st.rotation = 0;
    if (l_.clock.running) (*l_.clock.running)[i] = 0;
    if (l_.clock.seconds) (*l_.clock.seconds)[i] = 0;
    PublishClock(n);
  }
}

// The clock paces from its own copies of mode and interval, so they are refreshed here. The scan
// frequency, the rotation and an open port are left alone; a new COM number is used at the next
// opening.
void SkimmerScan::SetSettings(int n, const SkimmerScanSettings& settings) {
  if (!Valid(n)) return;
  settings_[Index(n)] = settings;
  PublishClock(n);
}

void SkimmerScan::PublishClock(int n) {
  const std::size_t i = Index(n);
  if (l_.clock.mode) (*l_.clock.mode)[i] = settings_[i].mode;
  if (l_.clock.interval) (*l_.clock.interval)[i] = settings_[i].interval;
}

void SkimmerScan::RestartSkimmerScan(int n) {
  if (!Valid(n)) return;
  SkimmerScanState& st = state_[Index(n)];
  st.mhz = 0;
  st.band = kBand136K;
  st.rotation = 0;
  // Only a running scan needs its counter moved forward; one that is off gets the same value from
  // SwitchSkimmerScan when it is turned on.
  if (ScanOn(n) && l_.clock.seconds) (*l_.clock.seconds)[Index(n)] = settings_[Index(n)].interval - 1;
}

bool SkimmerScan::SwitchSkimmerScan(int n, bool on) {
  if (!Valid(n) || !l_.clock.running) return false;
  const std::size_t i = Index(n);
  if (on && settings_[i].mode > 0) {
    (*l_.clock.running)[i] = 1;
    // The counter starts just short of the interval, at 29 for an interval of 30, so the user does
    // not wait a whole interval for the first step.
    if (l_.clock.seconds) (*l_.clock.seconds)[i] = settings_[i].interval - 1;
  } else {
    (*l_.clock.running)[i] = 0;
  }
  return ScanOn(n);
}

bool SkimmerScan::ScanOn(int n) const {
  return Valid(n) && l_.clock.running && (*l_.clock.running)[Index(n)] != 0;
}

int SkimmerScan::EnabledBandCount(int n) const {
  if (!Valid(n)) return 0;
  const auto& bands = settings_[Index(n)].bands;
  return static_cast<int>(std::count_if(bands.begin(), bands.end(), [](int b) { return b != 0; }));
}

BandCode SkimmerScan::OperatingBand() const { return l_.operatingBand ? l_.operatingBand() : kBandNone; }

bool SkimmerScan::SessionLive(int n) const {
  return l_.hasWindow && l_.hasWindow(n) && l_.connected && l_.connected(n) && l_.hasSocket && l_.hasSocket(n);
}

// Guards the line methods: switching must be enabled and its path usable, meaning a connected
// server link for port 31 or an open COM port otherwise. It does not test n, so callers do that
// first.
bool SkimmerScan::CanDriveLines(int n) const {
  const std::size_t i = Index(n);
  if (!settings_[i].antenna) return false;
  if (Network(n)) return l_.antSwConnected && l_.antSwConnected(n);
  return state_[i].port != nullptr;
}

// ---- the antenna port ----

bool SkimmerScan::OpenSkimmerAntennaPort(int n) {
  // True also covers the cases with nothing to open: a bad session, switching turned off, or a
  // port number outside 1 to 31. For the server link it says nothing about whether the connection
  // succeeded.
  if (!Valid(n)) return true;
  const std::size_t i = Index(n);
  const SkimmerScanSettings& s = settings_[i];
  if (!s.antenna) return true;
  if (s.port == kSkimmerPortNetwork) {
    if (l_.warn) l_.warn(J(kSkimmerNetworkWarning));
    if (l_.connectAntSw) l_.connectAntSw(n);
    return true;
  }
  if (s.port < 1 || s.port > 30) return true;
  // The old port is released before the new one is opened, since the same COM port cannot normally
  // be open twice. A failure further down therefore leaves the session without a port.
  state_[i].port.reset();
  if (!l_.ports) return false;
  const std::string name = "COM" + std::to_string(s.port);
  if (!IsComPortPresent(*l_.ports, name)) return false;
  std::unique_ptr<ISerialPort> port = l_.ports->Open(name);
  if (!port) return false;
  SerialSettings line;
  line.baud = 9600;
  line.stopBits = 1;
  line.rtsCts = false;
  if (!port->Configure(line)) return false;
  port->Purge();
  port->ClearErrors();
  // The port must be stored before the first pattern is chosen: CanDriveLines looks at state_ and
  // would otherwise refuse to drive the lines.
  state_[i].port = std::move(port);
  InitSkimmerScanAntenna(n);
  return true;
}

void SkimmerScan::CloseSkimmerAntennaPort(int n) {
  if (Valid(n)) state_[Index(n)].port.reset();
}

void SkimmerScan::InitSkimmerScanAntenna(int n) {
  if (!Valid(n)) return;
  const std::size_t i = Index(n);
  // Once the scan has a frequency, its steps choose the antenna, so a port opened later does not
  // jump back to the first pattern.
  if (state_[i].mhz != 0) return;
  if (settings_[i].oneBand) {
    state_[i].rotation = 0;
    SelectSkimmerAntennaPattern(n, 0);
    return;
  }
  // The same search as the first step of the scan, so the antenna for that band is already
  // selected when the step comes.
  const BandCode b = NextSkimmerScanBand(n, kBand136K);
  if (b < kSkimmerNoBand)
    SelectSkimmerAntennaPattern(n, b);
  else
    ResetSkimmerAntennaLines(n);
}

// ---- the lines ----

void SkimmerScan::DriveLine(int n, int line, bool selected) {
  const std::size_t i = Index(n);
  // Selected is the logical wish and set the electrical level. With logicHigh 0, selecting a line
  // clears it, and lines stores 0; TestLinePressed turns that 0 back into pressed.
  const bool set = settings_[i].logicHigh == 1 ? selected : !selected;
  PatternBit(state_[i].lines, line) = set ? 1 : 0;
  if (Network(n)) {
    static constexpr std::string_view kSet[] = {"SETRTS\n", "SETDTR\n", "SETBREAK\n"};
    static constexpr std::string_view kClr[] = {"CLRRTS\n", "CLRDTR\n", "CLRBREAK\n"};
    if (l_.sendAntSw) l_.sendAntSw(n, set ? kSet[line] : kClr[line]);
    return;
  }
  ISerialPort* port = state_[i].port.get();
  if (!port) return;
  // The results are not checked: a port without modem lines still scans.
  if (line == kLineRts)
    port->SetRts(set);
  else if (line == kLineDtr)
    port->SetDtr(set);
  else
    port->SetBreak(set);
}

bool SkimmerScan::TestLinePressed(int n, int line) const {
  if (!Valid(n) || line < 0 || line > 2) return false;
  const std::size_t i = Index(n);
  const int state = PatternBit(state_[i].lines, line);
  return settings_[i].logicHigh == 1 ? state == 1 : state == 0;
}

bool SkimmerScan::ToggleTestLine(int n, int line) {
  if (!Valid(n) || line < 0 || line > 2) return false;
  const bool linked = Network(n) ? (l_.antSwConnected && l_.antSwConnected(n)) : state_[Index(n)].port != nullptr;
  if (!linked) return false;
  // Toggles the remembered state, not one read from the hardware, so every change of a line has to
  // update lines as well.
  DriveLine(n, line, !TestLinePressed(n, line));
  return true;
}

void SkimmerScan::SelectSkimmerAntennaPattern(int n, int p) {
  // The row p is a band code in normal mode and an antenna number in one-band mode. The range test
  // also drops a frequency that belongs to no band, leaving the lines as they were.
  if (!Valid(n) || p < 0 || p >= kSkimmerPatternRows || !CanDriveLines(n)) return;
  const SkimmerScanSettings& s = settings_[Index(n)];
  const SkimmerAntennaPattern& row = s.patterns[static_cast<std::size_t>(p)];
  for (int line : {kLineRts, kLineDtr, kLineTxd}) {
    bool selected = PatternBit(row, line) == 1;
    // Same-band TXD applies in normal mode only (the antenna dialog disables it in one-band mode).
    if (line == kLineTxd && !s.oneBand && s.sameBandTxd) selected = OperatingBand() == p;
    DriveLine(n, line, selected);
  }
}

void SkimmerScan::ResetSkimmerAntennaLines(int n) {
  if (!Valid(n) || !CanDriveLines(n)) return;
  const std::size_t i = Index(n);
  // Deselects all three lines, so the level is the inverse of a selected one: cleared under logic
  // 1, set under logic 0.
  const bool set = settings_[i].logicHigh != 1;
  state_[i].lines = {set ? 1 : 0, set ? 1 : 0, set ? 1 : 0};
  if (Network(n)) {
    if (l_.sendAntSw) l_.sendAntSw(n, set ? "SETRTS\nSETDTR\nSETBREAK\n" : "CLRRTS\nCLRDTR\nCLRBREAK\n");
    return;
  }
  // Not null here: CanDriveLines has just confirmed an open port for a session that does not use
  // the network.
  ISerialPort* port = state_[i].port.get();
  port->SetRts(set);
  port->SetDtr(set);
  port->SetBreak(set);
}

// ---- the scan ----

BandCode SkimmerScan::NextSkimmerScanBand(int n, BandCode start) const {
  if (!Valid(n)) return kSkimmerNoBand;
  const SkimmerScanSettings& s = settings_[Index(n)];
  const BandCode own = OperatingBand();
  // The code indexes bands below, so a start outside the table is replaced by the first band of
  // the order.
  BandCode b = start < kBandCount ? start : kBand136K;
  // One full circle, with start itself tried first. With bands 1 and 3 enabled, start 2 gives 3;
  // if 3 is the operating band and skip is on, the search runs on through 22 and 0 to 1.
  for (int k = 0; k < kBandCount; ++k, b = FollowingBand(b)) {
    if (!s.bands[b]) continue;
    if (s.skip && b == own) continue;
    return b;
  }
  return kSkimmerNoBand;
}

void SkimmerScan::SkimmerScanTick(int n) {
  if (!Valid(n)) return;
  if (!(l_.hasSocket && l_.hasSocket(n)) || !(l_.hasWindow && l_.hasWindow(n))) return;
  // Without an active rig the value is 0, which holds back neither mode 2 nor mode 3.
  const int rig = l_.activeRig ? l_.activeRig() : 0;
  switch (settings_[Index(n)].mode) {
    case 1: break;
    case 2: if (rig == 1) return; break;
    case 3: if (rig == 2) return; break;
    default: return;
  }
  StepSkimmerScan(n);
}

void SkimmerScan::StepSkimmerScan(int n) {
  if (!Valid(n)) return;
  const std::size_t i = Index(n);
  const SkimmerScanSettings& s = settings_[i];
  SkimmerScanState& st = state_[i];
  double next = 0;
  double low = 0, high = 0;
  if (st.mhz == 0) {
    const BandCode b = NextSkimmerScanBand(n, kBand136K);
    // The frequency stays 0, so the next step searches from the beginning again and picks up a
    // band enabled meanwhile.
    if (b >= kSkimmerNoBand) return;
    CwRange(l_.ini, b, low, high);
    next = low;
  } else {
    // The pitch is in kHz: 3 moves 7.000 to 7.003 MHz. In a segment of 7.000 to 7.030 the tenth
    // step lands on the upper edge and is still sent; the eleventh, 7.033, ends the band.
    const double f = st.mhz + s.pitch / 1000.0;
    BandCode fb = FrequencyToBand(f);
    bool finished;
    if (fb >= kBandCount) {
      // A step into a gap between bands ends the band it came from.
      fb = FrequencyToBand(st.mhz);
      finished = true;
    } else {
      CwRange(l_.ini, fb, low, high);
      // The steps add up in binary fractions: an edge reached exactly still counts as within.
      finished = f > high + kEdgeSlackMhz || (s.skip && fb == OperatingBand());
    }
    if (finished) {
      // Starting after the finished band puts that band last in the circle. When it is the only
      // one enabled it is found again, and the scan begins another pass at its lower edge.
      const BandCode b = NextSkimmerScanBand(n, FollowingBand(fb));
      next = 0;
      if (b < kSkimmerNoBand) {
        CwRange(l_.ini, b, low, high);
        next = low;
      }
      if (s.oneBand) {
        st.rotation += 1;
        // Three antennas give 0, 1, 2, 0. Comparing with >= also brings back a rotation left too
        // high by a lowered count: 6 becomes 7 and then 0.
        if (st.rotation >= s.RotationCount()) st.rotation = 0;
      }
    } else {
      next = f;
    }
  }
  // Catches the 0 left when no band qualifies or the band has no segment. Nothing is sent and the
  // old frequency is kept, so the next step tries again from there.
  if (!(next > 0.1)) return;
  st.mhz = next;
  int p;
  if (s.oneBand) {
    p = std::clamp(st.rotation, 0, kSkimmerMaxAntennas - 1);
  } else {
    st.band = FrequencyToBand(next);
    p = st.band;
  }
  // The antenna is switched before the skimmer is told to retune, so it listens on the new
  // frequency with the matching antenna.
  SelectSkimmerAntennaPattern(n, p);
  if (l_.sendTelnetText) l_.sendTelnetText(n, SkimmerQsyCommand(next));
}

// ---- after a change of the operating band ----

void SkimmerScan::UpdateSkimmerSameBandLine() {
  const BandCode own = OperatingBand();
  for (int n = 0; n < kSkimmerSessions; ++n) {
    const SkimmerScanSettings& s = settings_[Index(n)];
    if (s.oneBand || !SessionLive(n) || !s.antenna || !s.sameBandTxd || !CanDriveLines(n)) continue;
    const SkimmerScanState& st = state_[Index(n)];
    // Before the scan has started, its band is the one it would begin with, as in
    // InitSkimmerScanAntenna. Only TXD is driven; RTS and DTR keep the band's pattern.
    const BandCode b = st.mhz != 0 ? st.band : NextSkimmerScanBand(n, kBand136K);
    DriveLine(n, kLineTxd, own == b);
  }
}

void SkimmerScan::SkipSkimmerScanOnMyBand() {
  const BandCode own = OperatingBand();
  for (int n = 0; n < kSkimmerSessions; ++n) {
    if (!settings_[Index(n)].skip || !SessionLive(n)) continue;
    // The step finds the scan inside the operating band, treats that band as finished and moves on
    // at once, without waiting for the interval.
    if (state_[Index(n)].band == own) StepSkimmerScan(n);
  }
}

void SkimmerScan::SendTelnetBandChangeCommand(BandCode band) {
  if (!l_.bandFilterEnabled || l_.bandFilterEnabled() != 1) return;
  if (!l_.connected || !l_.connected(0)) return;
  const int position = BandCommandPosition(band);
  if (position < 0 || !l_.bandFilterChoice || !l_.sendMainTelnetMacro) return;
  // The 14 MHz band, for example, looks up position 3; a choice outside 1 to 8 sends nothing.
  const int choice = l_.bandFilterChoice(position);
  if (choice >= 1 && choice <= 8) l_.sendMainTelnetMacro(choice);
}

}  // namespace qbx
