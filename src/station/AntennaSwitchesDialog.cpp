// The antenna switches as their settings dialog and manual windows change them.
#include <algorithm>

#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"
#include "station/AntennaSwitches.h"

namespace qbx {
namespace {

constexpr const char* kDialogSection = "AntSW";

bool ValidDialogSwitch(int sw) { return sw >= 0 && sw < kAntennaSwitchCount; }

std::string DialogKey(const char* stem, int sw) { return stem + std::to_string(sw); }

std::string ButtonKey(int sw, int button) { return "ANTmanualSW" + std::to_string(button) + std::to_string(sw); }

}  // namespace

// Changes the flag in memory alone; the settings file and the port are left to ApplyDialog.
void AntennaSwitches::SetEnabledLive(int sw, int enabled) {
  if (ValidDialogSwitch(sw)) Sw(sw).enabled = enabled == 1 ? 1 : 0;
}

// The mode is set first because LoadAntennaTable reads the table that belongs to it. The codes in
// memory are replaced by the saved ones.
void AntennaSwitches::SetModeLive(int sw, int manual) {
  if (!ValidDialogSwitch(sw)) return;
  Sw(sw).manual = manual == 1 ? 1 : 0;
  LoadAntennaTable(sw);
}

// Sets lines directly, past SelectAntenna, so no settle delay starts. Tests add up: a line raised
// by one stays on until kClear drops all three or a selection sets them anew.
void AntennaSwitches::TestLine(int sw, AntennaTestLine line) {
  if (!ValidDialogSwitch(sw)) return;
  ISerialPort* port = Sw(sw).port.get();
  if (port == nullptr) return;
  switch (line) {
    case AntennaTestLine::kDtr: port->SetDtr(true); break;
    case AntennaTestLine::kRts: port->SetRts(true); break;
    case AntennaTestLine::kTxd: port->SetBreak(true); break;
    case AntennaTestLine::kClear:
      port->SetRts(false);
      port->SetDtr(false);
      port->SetBreak(false);
      break;
  }
}

// The order matters: the port is opened before the mode is applied, and the mode is set before
// SaveAntennaTable, which picks its key by it. ApplyAntennaSwitchMode comes last, as it selects
// from the new codes. A delay of 1500 is stored as 1000. For a disabled switch just the delay and
// the flag are saved.
void AntennaSwitches::ApplyDialog(int sw, const AntennaSwitchDialogData& data, int enabledAtOpen) {
  if (!ValidDialogSwitch(sw)) return;
  AntennaSwitchConfig& s = Sw(sw);
  s.delayMs = std::clamp(data.delayMs, 0, 1000);
  WriteIntSetting(ini_, kDialogSection, DialogKey("Delay", sw), s.delayMs);
  s.enabled = data.enabled == 1 ? 1 : 0;
  WriteIntSetting(ini_, kDialogSection, DialogKey("Enable", sw), s.enabled);
  if (s.enabled == 1) {
    const int newPort = std::max(0, data.comPort);
    const bool reopen = newPort != s.comPort || !s.port;
    s.comPort = newPort;
    WriteIntSetting(ini_, kDialogSection, DialogKey("comp", sw), s.comPort);
    if (reopen) {
      s.port.reset();
      OpenAntennaSwitchPort(sw);
    }
    s.manual = data.manual == 1 ? 1 : 0;
    s.remarks = data.remarks == 1 ? 1 : 0;
    WriteIntSetting(ini_, kDialogSection, DialogKey("manual", sw), s.manual);
    WriteIntSetting(ini_, kDialogSection, DialogKey("Rem", sw), s.remarks);
    s.codes = data.codes;
    s.disabled = data.disabled;
    SaveAntennaTable(sw);
    ApplyAntennaSwitchMode(sw);
  } else if (enabledAtOpen == 1) {
    s.port.reset();
  }
}

// The button number is remembered, not its antenna, and this happens even when SelectAntenna sent
// nothing, for instance without a port. The next load selects it again.
void AntennaSwitches::SelectManualButton(int sw, int button) {
  if (!ValidDialogSwitch(sw) || button < 1 || button > kAntennaButtons) return;
  SelectAntenna(button - 1, 1, sw, 0);
  Sw(sw).currentAntenna = button;
  WriteIntSetting(ini_, kDialogSection, DialogKey("currentSW", sw), button);
}

std::string AntennaSwitches::ButtonName(int sw, int button) const {
  if (!ValidDialogSwitch(sw) || button < 1 || button > kAntennaButtons) return {};
  return ReadTextSetting(ini_, kDialogSection, ButtonKey(sw, button));
}

// Written straight to the settings; AntennaRemark reads the same key each time, so the next remark
// has the new name.
void AntennaSwitches::RenameButton(int sw, int button, const std::string& name) {
  if (!ValidDialogSwitch(sw) || button < 1 || button > kAntennaButtons) return;
  WriteTextSetting(ini_, kDialogSection, ButtonKey(sw, button), name);
}

}  // namespace qbx
