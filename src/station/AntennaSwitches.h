// The four antenna switch boxes (switch i belongs to rig i+1), each on a serial port of its
// own: antenna n of 8 is a three-bit code on BREAK, RTS and DTR. In band mode the entry form's
// band picks the antenna from a table of 23 bands ([AntSW] ANTauto%d); in manual mode the
// operator picks one of eight named buttons, and the name can go into each QSO's remarks.
// With rig control on, a switch follows the band only while its rig is the active rig, or
// when its own rig reports a band (forced).
//
// After a switch the box needs [AntSW] Delay%d ms to settle: the lines are set at once and
// whole, and the switch counts as settled when its timer (the switch index on the timer
// service given) fires; a new selection meanwhile restarts the delay. A transmission waits
// through WhenSettled until every switch has settled. GUI thread only.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/SerialPort.h"
#include "platform/WindowServices.h"
#include "station/StationWindows.h"
#include "station/TransmitGate.h"

namespace qbx {

class IniStore;

constexpr int kAntennaSwitchCount = 4;
constexpr int kAntennaTableBands = 23;
constexpr int kAntennaButtons = 8;

struct AntennaSwitchConfig {
  int enabled = 0;
  int delayMs = 10;
  int comPort = 0;
  int manual = 0;
  int currentAntenna = 1;
  int remarks = 0;
  // Band mode: antenna-1 per band code; manual mode: entries 0-7 the antenna-1 of SW1-SW8.
  std::array<int, kAntennaTableBands> codes{};
  std::array<int, kAntennaButtons> disabled{};  // manual mode: button not in use
  std::unique_ptr<ISerialPort> port;
  bool settling = false;
};

// The lines of antenna code v (0-7, antenna v+1): a line is on when its bit of v is 0 (bit 2
// BREAK, bit 1 RTS, bit 0 DTR). A code outside 0-7 is antenna 1.
struct AntennaLines {
  bool brk, rts, dtr;
};
AntennaLines AntennaCodeLines(int code);
// A table character: "1"-"8" give 0-7, anything else 0 (antenna 1).
int AntennaTableCode(char c);

// The line tests of the settings dialog.
enum class AntennaTestLine { kDtr, kRts, kTxd, kClear };

// What the settings dialog confirms for one switch.
struct AntennaSwitchDialogData {
  int enabled = 0;
  int comPort = 0;  // 0: "None"
  int delayMs = 10;
  int manual = 0;
  int remarks = 0;
  std::array<int, kAntennaTableBands> codes{};
  std::array<int, kAntennaButtons> disabled{};
};

class AntennaSwitches : public ITransmitGate {
 public:
  struct Links {
    std::function<bool()> rigControlOn;  // [RIGCTL] ONOFF is 1
    std::function<int()> activeRig;
    std::function<int()> currentBand;    // the entry form's band code
  };
  // The links as the program has set them.
  const Links& CurrentLinks() const { return links_; }
  // settleTimers: timers 0-3 are the switches' settle delays (the handler is set here).
  AntennaSwitches(IniStore& ini, ISerialPortFactory& ports, IMessageBox& box, ITimerService& settleTimers,
                  IAntennaSwitchWindows& windows, Links links);
  ~AntennaSwitches() override;

  // The start-up clears every enabled flag before it loads the switches.
  void ClearEnabledFlags();
  // Reads the keys of one switch and its table, opens its port and selects its antenna once.
  void LoadAntennaSwitchSettings(int sw);
  // The table of the switch's mode from the settings file; SaveAntennaTable writes it back.
  void LoadAntennaTable(int sw);
  void SaveAntennaTable(int sw);
  // (Re)opens the switch's port; a failure is shown and leaves the switch without a port.
  bool OpenAntennaSwitchPort(int sw);
  // index: the band code (band mode) or the button number-1 (manual = 1).
  void SelectAntenna(int index, int manual, int sw, int forced);
  // The entry form's band changed: every enabled switch in band mode follows it (the rule of
  // SelectAntenna lets only the active rig's move).
  void SelectAntennasForBand(int band);
  // A rig that is not the active one reports a band: its own switch follows (band mode only).
  void SelectAntennaForRigBand(int band, int rig);
  void ApplyAntennaSwitchMode(int sw);
  // The toolbar's "ANT": switch 0 between band and manual mode.
  void OnToggleAntennaManual();
  // 表示 > アンテナ切替(マニュアル) > Rig1-Rig4.
  void OnShowAntennaSwitchWindow(int sw);
  // "ANT:<name> " for the switch in manual mode with its remarks option and a port, else "".
  std::string AntennaRemark(int sw) const;
  void CloseAntennaSwitches();

  // True when no switch waits for its settle delay.
  bool Settled() const;
  // Runs `go` now when settled, else once the last switch has settled.
  void WhenSettled(std::function<void()> go);
  // ITransmitGate: a transmission waits for the settle delays.
  bool Ready() const override { return Settled(); }
  void WhenReady(std::function<void()> go) override { WhenSettled(std::move(go)); }

  const AntennaSwitchConfig& Switch(int sw) const { return switches_[static_cast<std::size_t>(sw)]; }

  // ---- the settings dialog and the manual windows ----
  // The dialog's enable check, at once.
  void SetEnabledLive(int sw, int enabled);
  // The dialog's mode radios, at once: the switch's mode, and its table from the settings file.
  void SetModeLive(int sw, int manual);
  // The dialog's line tests on the switch's open port (nothing without one).
  void TestLine(int sw, AntennaTestLine line);
  // OK of the dialog: the settings written and taken over, the port (re)opened when needed
  // and the antenna switched for the mode. enabledAtOpen: the switch was enabled when the
  // dialog opened (a switch disabled now then loses its port).
  void ApplyDialog(int sw, const AntennaSwitchDialogData& data, int enabledAtOpen);
  // A manual window's button SWn: the antenna of that button, remembered as the current one.
  void SelectManualButton(int sw, int button);
  // The name of button SWn ([AntSW] ANTmanualSW<n><switch>) and its renaming.
  std::string ButtonName(int sw, int button) const;
  void RenameButton(int sw, int button, const std::string& name);

 private:
  AntennaSwitchConfig& Sw(int sw) { return switches_[static_cast<std::size_t>(sw)]; }
  bool Follows(int sw, int manual, int forced) const;
  void OnSettled(int sw);

  IniStore& ini_;
  ISerialPortFactory& ports_;
  IMessageBox& box_;
  ITimerService& timers_;
  IAntennaSwitchWindows& windows_;
  Links links_;
  std::array<AntennaSwitchConfig, kAntennaSwitchCount> switches_;
  std::vector<std::function<void()>> waiting_;
};

}  // namespace qbx
