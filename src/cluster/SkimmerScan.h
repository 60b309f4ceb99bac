// The skimmer scan of the ten telnet sessions: a CW skimmer reached through a session is told
// where to listen ("SKIMMER/QSY <kHz>"), one step of a set number of kHz every set number of
// seconds across the CW segments of the chosen bands, and its antennas are switched with every
// band (or with every pass in one-band mode) through the three control lines of a COM port
// (RTS, DTR, TXD held by a break) or the matching text commands on the session's antenna-switch
// server link. Also the three steps after a change of the operating band: the same-band TXD
// line, the skip of the operating band and the band-change command on session 0.
//
// The view's 1-second clock step paces the scan: its running flags and second counters are the
// scan's on flag and tick counter (reached here through SkimmerScanClock), and it calls
// SkimmerScanTick when a session's interval has passed. GUI thread only; nothing here waits.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/BandCode.h"
#include "platform/IniStore.h"
#include "platform/SerialPort.h"

namespace qbx {

inline constexpr int kSkimmerSessions = 10;
inline constexpr int kSkimmerPatternRows = kBandCount;  // 23
inline constexpr int kSkimmerMaxAntennas = 8;
inline constexpr int kSkimmerPortNetwork = 31;          // the antenna-switch server link
inline constexpr int kSkimmerMinInterval = 5;           // the least interval the dialog stores
// NextSkimmerScanBand's answer when no band qualifies.
inline constexpr BandCode kSkimmerNoBand = kBandNone;

// One row of antenna lines: 1 where the line selects the antenna.
struct SkimmerAntennaPattern {
  int rts = 0, dtr = 0, txd = 0;
};

// A session's stored scan settings ([TelnetSetting], keys ending in the session digit).
struct SkimmerScanSettings {
  int mode = 0;       // 0 no scan, 1 always, 2 not while rig 1 is active, 3 not while rig 2 is
  int interval = 30;  // SKimmerScanTpitch, seconds between steps (a step comes every interval + 1 s)
  int pitch = 3;      // SKimmerScanFpitch, kHz per step
  int skip = 0;       // never scan the operating band
  std::array<int, kBandCount> bands{};  // SKimmerScanBand<bb>: band bb is scanned
  int antenna = 0;    // SKimmerScanANT: antenna switching on
  int port = 0;       // SKimmerScanComP: 0 none, 1-30 COMn, 31 the server link
  int logicHigh = 1;  // SKimmerScanLogicH: 1 Space (a selected line is set), 0 Mark
  std::string host = "localhost";  // SKimmerScanNetIP, held whole
  int netPort = 50000;             // SKimmerScanNetport
  int oneBand = 0;                 // rotate the antennas on one band
  int antennaCount = 8;            // SKimmerScanOneBandCNT, 1-8 in the rotation
  int sameBandTxd = 0;             // TXD follows "scan band = operating band"
  std::array<SkimmerAntennaPattern, kSkimmerPatternRows> patterns{};

  // Reads session n's settings with the catalogue's defaults.
  static SkimmerScanSettings Read(const IniStore& ini, int n);
  // Writes every key of session n.
  void Write(IniStore& ini, int n) const;
  // The antenna count as the rotation uses it: 1-8.
  int RotationCount() const;
};

// A session's run-time scan state (the on flag and the tick counter live in the view's clock).
struct SkimmerScanState {
  double mhz = 0;                 // the scan frequency; 0: the scan has not started
  BandCode band = kBand136K;      // the scan band (not followed in one-band mode)
  int rotation = 0;               // one-band mode: the antenna in use, 0 .. count - 1
  std::unique_ptr<ISerialPort> port;  // the open antenna port, if any
  SkimmerAntennaPattern lines;    // 1 after the last SET of a line, 0 after its CLR
};

// The view clock's per-session scan flags and counters, and the mode and interval it reads.
struct SkimmerScanClock {
  std::array<int, kSkimmerSessions>* running = nullptr;
  std::array<int, kSkimmerSessions>* seconds = nullptr;
  std::array<int, kSkimmerSessions>* mode = nullptr;
  std::array<int, kSkimmerSessions>* interval = nullptr;
};

// What the scan asks of the program around it. Unset links answer "no" and do nothing.
struct SkimmerScanLinks {
  IniStore* ini = nullptr;                // the settings and the [BandMap] ranges
  ISerialPortFactory* ports = nullptr;    // the antenna ports
  SkimmerScanClock clock;
  // Sends text on session n as given.
  std::function<void(int n, std::string_view text)> sendTelnetText;
  std::function<bool(int n)> hasWindow;   // telnet window n exists
  std::function<bool(int n)> connected;   // session n is logged on to its node
  std::function<bool(int n)> hasSocket;   // session n has its connection
  std::function<BandCode()> operatingBand;
  std::function<int()> activeRig;         // 1 or 2; 0 when there is none
  // The warning box before a network antenna link connects (CP932 text).
  std::function<void(const std::string& text)> warn;
  // The session's antenna-switch server link.
  std::function<void(int n)> connectAntSw;
  std::function<void(int n, std::string_view text)> sendAntSw;
  std::function<bool(int n)> antSwConnected;
  // The band-change command: [TelnetSetting] BANDFIL_ENABLE, the BANDFILBTN choice at a
  // position 0-15, and the send of macro choice 1-8 on session 0.
  std::function<int()> bandFilterEnabled;
  std::function<int(int position)> bandFilterChoice;
  std::function<void(int choice)> sendMainTelnetMacro;
};

// The warning before a network antenna link is connected (UTF-8; the warn link gets it as CP932).
inline constexpr std::string_view kSkimmerNetworkWarning =
    "CW Skimmerのアンテナ切替用にNetwork接続します。\r\nServerを起動してください";
// The window creation's message when session n's antenna port did not open (CP932).
std::string SkimmerPortErrorText(int n);
// The skimmer command for a frequency in MHz: "SKIMMER/QSY 7003.00\r\n".
std::string SkimmerQsyCommand(double mhz);

class SkimmerScan {
 public:
  // The links as the program has set them.
  const SkimmerScanLinks& Links() const { return l_; }
  explicit SkimmerScan(SkimmerScanLinks links);
  ~SkimmerScan();
  SkimmerScan(const SkimmerScan&) = delete;
  SkimmerScan& operator=(const SkimmerScan&) = delete;

  // Reads the settings of all sessions and resets every scan (off, counter 0, not started);
  // open antenna ports and links stay as they are.
  void LoadSkimmerScanSettings();
  // Takes session n's settings as the dialogs leave them (without storing them) and hands
  // mode and interval to the clock.
  void SetSettings(int n, const SkimmerScanSettings& settings);
  const SkimmerScanSettings& Settings(int n) const { return settings_[Index(n)]; }
  const SkimmerScanState& State(int n) const { return state_[Index(n)]; }
  // Back to the first band: the scan frequency 0, the rotation at its first antenna.
  void RestartSkimmerScan(int n);

  // The scan button: on only when the mode is above 0 (the first step comes 2 s later); off
  // keeps the scan frequency. The answer is the flag as it now stands.
  bool SwitchSkimmerScan(int n, bool on);
  bool ScanOn(int n) const;
  // The count of enabled bands (what the telnet window asks before a one-band scan).
  int EnabledBandCount(int n) const;

  // Opens session n's antenna port (or connects its link): false when the COM port cannot be
  // used.
  bool OpenSkimmerAntennaPort(int n);
  // The session's port and link are gone (its session closed).
  void CloseSkimmerAntennaPort(int n);
  bool HasAntennaPort(int n) const { return state_[Index(n)].port != nullptr; }
  void InitSkimmerScanAntenna(int n);

  // The settings dialog's test buttons, line 0 RTS, 1 DTR, 2 TXD (the break): a line counts
  // as pressed while it is selected (set under logic 1, cleared under logic 0). A press
  // toggles it; false, with nothing sent, when the session has neither an open antenna port
  // nor a connected switch link.
  bool TestLinePressed(int n, int line) const;
  bool ToggleTestLine(int n, int line);

  void SkimmerScanTick(int n);
  void StepSkimmerScan(int n);
  BandCode NextSkimmerScanBand(int n, BandCode start) const;
  void SelectSkimmerAntennaPattern(int n, int p);
  void ResetSkimmerAntennaLines(int n);

  // After a change of the operating band, in this order.
  void UpdateSkimmerSameBandLine();
  void SkipSkimmerScanOnMyBand();
  void SendTelnetBandChangeCommand(BandCode band);

 private:
  static std::size_t Index(int n);
  bool Valid(int n) const { return n >= 0 && n < kSkimmerSessions; }
  bool SessionLive(int n) const;
  bool CanDriveLines(int n) const;
  bool Network(int n) const { return settings_[Index(n)].port == kSkimmerPortNetwork; }
  void DriveLine(int n, int line, bool selected);
  void PublishClock(int n);
  BandCode OperatingBand() const;

  SkimmerScanLinks l_;
  std::array<SkimmerScanSettings, kSkimmerSessions> settings_{};
  std::array<SkimmerScanState, kSkimmerSessions> state_{};
};

}  // namespace qbx
