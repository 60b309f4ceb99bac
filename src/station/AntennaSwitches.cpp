/*
 * Turns a band or a button into levels on three control lines and holds back waiting work until
 * the boxes have settled. Loading reads a switch's mode first, then the table for that mode, then
 * opens the port and selects once. Selections from the band, a rig, a button or a mode change all
 * pass through SelectAntenna, which asks Follows whether the switch may move and then starts the
 * settle delay. The timer ends in OnSettled, which releases the callbacks queued by WhenSettled
 * once no switch is settling.
 */
#include "station/AntennaSwitches.h"

#include <cstdio>

#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"
#include "station/ControlLinePort.h"

namespace qbx {
namespace {

constexpr const char* kSection = "AntSW";

std::string Key(const char* stem, int sw) { return stem + std::to_string(sw); }

bool ValidSwitch(int sw) { return sw >= 0 && sw < kAntennaSwitchCount; }

// "1"-"8" for a stored 0-7, anything else "1".
char TableChar(int code) { return code >= 0 && code <= 7 ? static_cast<char>('1' + code) : '1'; }

}  // namespace

// The bits are inverted: antenna 6 is code 5, binary 101, so BREAK and DTR are off and RTS is on;
// antenna 1 has all three on.
AntennaLines AntennaCodeLines(int code) {
  const int v = code >= 0 && code <= 7 ? code : 0;
  return {(v & 4) == 0, (v & 2) == 0, (v & 1) == 0};
}

int AntennaTableCode(char c) { return c >= '1' && c <= '8' ? c - '1' : 0; }

AntennaSwitches::AntennaSwitches(IniStore& ini, ISerialPortFactory& ports, IMessageBox& box,
                                 ITimerService& settleTimers, IAntennaSwitchWindows& windows, Links links)
    : ini_(ini), ports_(ports), box_(box), timers_(settleTimers), windows_(windows), links_(std::move(links)) {
  timers_.SetHandler([this](int id) { OnSettled(id); });
}

AntennaSwitches::~AntennaSwitches() {
  // Timers are stopped and the handler removed because the timer service is held by reference and
  // the handler captures this object.
  for (int sw = 0; sw < kAntennaSwitchCount; ++sw) timers_.KillTimer(sw);
  timers_.SetHandler(nullptr);
}

void AntennaSwitches::ClearEnabledFlags() {
  for (AntennaSwitchConfig& s : switches_) s.enabled = 0;
}

// Both modes share the codes array, so s.manual must hold the wanted mode before the call, and the
// array is cleared first to leave nothing of the other mode. A short string leaves the remaining
// entries at antenna 1: "31" gives codes 2, 0, 0 and so on. In manual mode the entries past the
// eighth stay 0.
void AntennaSwitches::LoadAntennaTable(int sw) {
  if (!ValidSwitch(sw)) return;
  AntennaSwitchConfig& s = Sw(sw);
  s.codes.fill(0);
  s.disabled.fill(0);
  if (s.manual == 1) {
    const std::string buttons = ReadTextSetting(ini_, kSection, Key("ANTmanual", sw));
    const std::string off = ReadTextSetting(ini_, kSection, Key("ENmanual", sw));
    for (int i = 0; i < kAntennaButtons; ++i) {
      s.codes[static_cast<std::size_t>(i)] = i < static_cast<int>(buttons.size()) ? AntennaTableCode(buttons[i]) : 0;
      s.disabled[static_cast<std::size_t>(i)] = i < static_cast<int>(off.size()) && off[i] == '1' ? 1 : 0;
    }
  } else {
    const std::string bands = ReadTextSetting(ini_, kSection, Key("ANTauto", sw));
    for (int i = 0; i < kAntennaTableBands; ++i) {
      s.codes[static_cast<std::size_t>(i)] = i < static_cast<int>(bands.size()) ? AntennaTableCode(bands[i]) : 0;
    }
  }
}

// The mode picks the key, so mode and codes must belong together when this is called. A code
// outside 0-7 is written as "1".
void AntennaSwitches::SaveAntennaTable(int sw) {
  if (!ValidSwitch(sw)) return;
  const AntennaSwitchConfig& s = Sw(sw);
  if (s.manual == 1) {
    std::string buttons, off;
    for (int i = 0; i < kAntennaButtons; ++i) {
      buttons += TableChar(s.codes[static_cast<std::size_t>(i)]);
      off += s.disabled[static_cast<std::size_t>(i)] == 1 ? '1' : '0';
    }
    WriteTextSetting(ini_, kSection, Key("ANTmanual", sw), buttons);
    WriteTextSetting(ini_, kSection, Key("ENmanual", sw), off);
  } else {
    std::string bands;
    for (int code : s.codes) bands += TableChar(code);
    WriteTextSetting(ini_, kSection, Key("ANTauto", sw), bands);
  }
}

bool AntennaSwitches::OpenAntennaSwitchPort(int sw) {
  if (!ValidSwitch(sw)) return false;
  AntennaSwitchConfig& s = Sw(sw);
  // The old port is released before the new open, since the same COM number may be opened again.
  // With no port number set, the method then fails without a message.
  s.port.reset();
  if (s.comPort <= 0) return false;
  s.port = OpenControlLinePort(ports_, s.comPort, false);
  if (s.port == nullptr) {
    box_.Show(J("ANT SW用 ") + ControlPortName(s.comPort) + J(" Port が開けません"), "Warning",
              MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  return true;
}

// The mode has to be read before LoadAntennaTable, which depends on it. The stored antenna counts
// from 1 and the table from 0, hence the minus 1; a stored 0 becomes -1, which SelectAntenna
// ignores.
void AntennaSwitches::LoadAntennaSwitchSettings(int sw) {
  if (!ValidSwitch(sw)) return;
  AntennaSwitchConfig& s = Sw(sw);
  s.delayMs = ReadIntSetting(ini_, kSection, Key("Delay", sw));
  s.enabled = ReadIntSetting(ini_, kSection, Key("Enable", sw));
  s.manual = ReadIntSetting(ini_, kSection, Key("manual", sw));
  s.currentAntenna = ReadIntSetting(ini_, kSection, Key("currentSW", sw));
  s.remarks = ReadIntSetting(ini_, kSection, Key("Rem", sw));
  LoadAntennaTable(sw);
  s.comPort = ReadIntSetting(ini_, kSection, Key("comp", sw));
  s.port.reset();
  if (s.enabled != 1 || s.comPort < 1) return;
  if (!OpenAntennaSwitchPort(sw)) return;
  if (s.manual == 1) {
    SelectAntenna(s.currentAntenna - 1, 1, sw, 0);
  } else {
    SelectAntenna(links_.currentBand ? links_.currentBand() : 0, 0, sw, 0);
  }
}

// Manual selections pass regardless of the rig. In band mode without rig control just switch 0
// follows, and forced does not change that: a report from rig 2 is then ignored. With rig control
// a forced call passes; otherwise the switch's rig must be the active one, and rigs 3 and 4 also
// need their enable key, read from the settings on each call.
bool AntennaSwitches::Follows(int sw, int manual, int forced) const {
  if (manual == 1) return true;
  if (manual != 0) return false;
  const bool rigOn = links_.rigControlOn && links_.rigControlOn();
  if (!rigOn) return sw == 0;
  if (forced == 1) return true;
  const int active = links_.activeRig ? links_.activeRig() : 0;
  switch (sw) {
    case 0: return active == 1;
    case 1: return active == 2;
    case 2: return active == 3 && ReadIntSetting(ini_, "RIGCTL", "TX3enable") == 1;
    case 3: return active == 4 && ReadIntSetting(ini_, "RIGCTL", "TX4enable") == 1;
    default: return false;
  }
}

// index addresses the table and is not the antenna itself: with codes[2] equal to 5, button 3
// selects antenna 6. Without an enabled switch and an open port, or when Follows refuses, neither
// the lines nor the settle state change.
void AntennaSwitches::SelectAntenna(int index, int manual, int sw, int forced) {
  if (!ValidSwitch(sw)) return;
  AntennaSwitchConfig& s = Sw(sw);
  if (s.enabled != 1 || !s.port) return;
  if (!Follows(sw, manual, forced)) return;
  if (index < 0 || index >= kAntennaTableBands) return;
  const AntennaLines lines = AntennaCodeLines(s.codes[static_cast<std::size_t>(index)]);
  s.port->SetBreak(lines.brk);
  s.port->SetRts(lines.rts);
  s.port->SetDtr(lines.dtr);
  if (s.delayMs > 0) {
    s.settling = true;
    timers_.SetTimer(sw, s.delayMs);  // a selection during the delay starts it again
  } else if (s.settling) {
    // Reached when the delay was set to 0 while an earlier one was still running; ending it here
    // keeps the waiting callbacks from hanging on the old timer.
    OnSettled(sw);
  }
}

// The timer is killed so that it acts once per selection. The queue is swapped out before it is
// run, so a callback that calls WhenSettled again adds to a fresh list and does not disturb the
// loop.
void AntennaSwitches::OnSettled(int sw) {
  if (!ValidSwitch(sw)) return;
  timers_.KillTimer(sw);
  Sw(sw).settling = false;
  if (!Settled()) return;
  std::vector<std::function<void()>> go;
  go.swap(waiting_);
  for (auto& f : go) f();
}

bool AntennaSwitches::Settled() const {
  for (const AntennaSwitchConfig& s : switches_) {
    if (s.settling) return false;
  }
  return true;
}

// A settled state runs the callback inside this call, so the caller must be ready for it before
// returning.
void AntennaSwitches::WhenSettled(std::function<void()> go) {
  if (!go) return;
  if (Settled()) {
    go();
  } else {
    waiting_.push_back(std::move(go));
  }
}

void AntennaSwitches::SelectAntennasForBand(int band) {
  for (int sw = 0; sw < kAntennaSwitchCount; ++sw) {
    const AntennaSwitchConfig& s = Sw(sw);
    if (s.enabled == 1 && s.manual == 0) SelectAntenna(band, 0, sw, 0);
  }
}

// Rigs count from 1, switches from 0: rig 2 moves switch 1. The final 1 is forced, which lets the
// switch move although its rig is not the active one.
void AntennaSwitches::SelectAntennaForRigBand(int band, int rig) {
  if (rig < 1 || rig > kAntennaSwitchCount || band < 0 || band >= kAntennaTableBands) return;
  if (Sw(rig - 1).manual != 0) return;
  SelectAntenna(band, 0, rig - 1, 1);
}

void AntennaSwitches::ApplyAntennaSwitchMode(int sw) {
  if (!ValidSwitch(sw)) return;
  AntennaSwitchConfig& s = Sw(sw);
  if (s.manual == 1) {
    SelectAntenna(s.currentAntenna - 1, 1, sw, 0);
    if (windows_.IsOpen(sw)) {
      windows_.RefreshAntennaSwitchWindow(sw);
    } else {
      windows_.OpenAntennaSwitchWindow(sw);
    }
  } else {
    SelectAntenna(links_.currentBand ? links_.currentBand() : 0, 0, sw, 0);
    windows_.CloseAntennaSwitchWindow(sw);
    WriteIntSetting(ini_, "Window", Key("ANTsw", sw), 0);
  }
}

void AntennaSwitches::OnToggleAntennaManual() {
  AntennaSwitchConfig& s = Sw(0);
  if (s.enabled != 1) {
    box_.Show(J("アンテナ切替器が無効に設定されています。\r\n「設定」「アンテナ切替設定」「Rig1」を有効に設定してください"),
              "Warning", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  s.manual = s.manual == 1 ? 0 : 1;
  WriteIntSetting(ini_, kSection, "manual0", s.manual);
  LoadAntennaTable(0);  // the table holds the contents of the mode in force
  ApplyAntennaSwitchMode(0);
}

void AntennaSwitches::OnShowAntennaSwitchWindow(int sw) {
  if (!ValidSwitch(sw)) return;
  if (Sw(sw).manual == 1) {
    windows_.OpenAntennaSwitchWindow(sw);
    return;
  }
  char text[96];
  std::snprintf(text, sizeof text, "Rig%dのアンテナ切替設定をマニュアル切替に設定してください", sw + 1);
  box_.Show(J(text), "Warning", MB_OK | MB_ICONEXCLAMATION);
}

// An antenna number outside 1-8 gives a single blank instead of a name. The key joins button and
// switch, so button 3 of switch 1 is "ANTmanualSW31".
std::string AntennaSwitches::AntennaRemark(int sw) const {
  if (!ValidSwitch(sw)) return {};
  const AntennaSwitchConfig& s = Switch(sw);
  if (s.remarks != 1 || s.manual != 1 || !s.port) return {};
  if (s.currentAntenna < 1 || s.currentAntenna > kAntennaButtons) return " ";
  const std::string key = "ANTmanualSW" + std::to_string(s.currentAntenna) + std::to_string(sw);
  return "ANT:" + ReadTextSetting(ini_, kSection, key) + " ";
}

void AntennaSwitches::CloseAntennaSwitches() {
  for (int sw = 0; sw < kAntennaSwitchCount; ++sw) {
    AntennaSwitchConfig& s = Sw(sw);
    timers_.KillTimer(sw);
    s.settling = false;
    if (s.port) s.port->Purge();
    s.port.reset();
  }
  // Callbacks still waiting are dropped without being run, so a transmission held back by a settle
  // delay does not start after the close.
  waiting_.clear();
}

}  // namespace qbx
