/*
 * Translates the active rig and the transmit state into line levels on two serial ports. Opens and
 * Inits copy the settings into c_, and rig switches, transmit changes and console choices work
 * from that copy. The RIGOUT port is either owned here or lent by the caller, and both kinds are
 * driven through the same code. Headphone lines are set through Hp, which applies the polarity,
 * and side_ keeps the audio last chosen. Opening a port only sets resting levels; the Init
 * operations then put out the active rig's pattern.
 */
#include "station/RigSelectLines.h"

#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"
#include "station/ControlLinePort.h"

namespace qbx {
namespace {

// The select code of a rig with HIGH 0: {select line, BREAK}.
struct Code {
  bool select, brk;
};
// A rig outside 1 to 4 is taken as rig 2 when nonTxRig1 is 1, else as rig 1: rig 0 with nonTxRig1
// 1 gives {false, true}.
Code SelectCode(int rig, int nonTxRig1) {
  if (rig < 1 || rig > 4) rig = nonTxRig1 == 1 ? 2 : 1;
  switch (rig) {
    case 1: return {true, true};
    case 2: return {false, true};
    case 3: return {true, false};
    default: return {false, false};
  }
}

}  // namespace

RigSelectLines::RigSelectLines(IniStore& ini, ISerialPortFactory& ports, const ActiveRig& activeRig,
                               ISo2rConsole& so2r, Links links)
    : ini_(ini), ports_(ports), activeRig_(activeRig), so2r_(so2r), links_(std::move(links)) {
  ReloadSettings();
}

RigSelectLines::~RigSelectLines() = default;

void RigSelectLines::ReloadSettings() {
  c_.rigOutCom = ReadIntSetting(ini_, "RIGOUT", "COM");
  c_.selectOnDtr = ReadIntSetting(ini_, "RIGOUT", "RTS");
  c_.high = ReadIntSetting(ini_, "RIGOUT", "HIGH");
  c_.nonTxRig1 = ReadIntSetting(ini_, "RIGOUT", "NONTXRIG1");
  c_.keyLine = ReadIntSetting(ini_, "RIGOUT", "RTSTOGGLE");
  c_.headphoneCom = ReadIntSetting(ini_, "HEADPHONE", "COM");
  c_.logicRev = ReadIntSetting(ini_, "HEADPHONE", "LOGIC_REV");
}

bool RigSelectLines::OpenRigOutPort() {
  CloseRigOutPort();
  ReloadSettings();
  own_ = OpenControlLinePort(ports_, RigOutCom(), true);
  if (own_ == nullptr) return false;
  // With HIGH 0 or 1 these levels equal rig 1's select code, which stands until the first
  // SetSelectCode.
  const bool on = c_.high == 0;
  own_->SetRts(on);
  own_->SetDtr(on);
  own_->SetBreak(on);
  return true;
}

// Only the pointer is kept, so the lender must keep the port alive until CloseRigOutPort or
// another open or share drops it. No line moves here.
void RigSelectLines::ShareRigOutPort(ISerialPort* rigPort) {
  CloseRigOutPort();
  ReloadSettings();
  shared_ = rigPort;
}

// The own port is purged and destroyed; a lent one is just forgotten, neither purged nor closed.
void RigSelectLines::CloseRigOutPort() {
  if (own_) own_->Purge();
  own_.reset();
  shared_ = nullptr;
}

bool RigSelectLines::OpenHeadphonePort() {
  CloseHeadphonePort();
  ReloadSettings();
  headphone_ = OpenControlLinePort(ports_, HeadphoneCom(), true);
  if (headphone_ == nullptr) return false;
  Hp(&ISerialPort::SetRts, false);
  Hp(&ISerialPort::SetDtr, false);
  Hp(&ISerialPort::SetBreak, false);
  return true;
}

void RigSelectLines::CloseHeadphonePort() {
  if (headphone_) headphone_->Purge();
  headphone_.reset();
}

// Without a port nothing happens. With LOGIC_REV 1 a logical off goes out as true.
void RigSelectLines::Hp(bool (ISerialPort::*line)(bool), bool on) {
  if (!headphone_) return;
  const bool reversed = c_.logicRev == 1;
  ((*headphone_).*line)(on != reversed);
}

void RigSelectLines::SetSelectCode(ISerialPort& port) {
  Code code = SelectCode(activeRig_.Get(), c_.nonTxRig1);
  // HIGH 1 inverts both bits: rig 2's {false, true} goes out as {true, false}.
  if (c_.high == 1) code = {!code.select, !code.brk};
  // The other line carries the operator's key level, which RigOutKeyLine moves by the same RTS
  // setting, so a rig switch must not touch it.
  if (c_.selectOnDtr == 1) {
    port.SetDtr(code.select);
  } else {
    port.SetRts(code.select);
  }
  port.SetBreak(code.brk);
}

void RigSelectLines::UpdateRigSelectOutput() {
  if (RigOutCom() > 0) {
    if (ISerialPort* port = RigOutPort()) SetSelectCode(*port);
  }
  if (links_.cwRigChanged) links_.cwRigChanged();
}

void RigSelectLines::InitRigSelectOutput() {
  ReloadSettings();
  if (RigOutCom() > 0) {
    if (ISerialPort* port = RigOutPort()) {
      port->SetBreak(false);
      const bool key = c_.keyLine == 1;
      if (c_.selectOnDtr == 1) {
        port->SetRts(key);
      } else {
        port->SetDtr(key);
      }
      SetSelectCode(*port);
    }
  }
  if (links_.cwRigChanged) links_.cwRigChanged();
}

void RigSelectLines::InitHeadphoneLines() {
  ReloadSettings();
  if (HeadphoneCom() > 0 && RigControlOn() && headphone_) {
    Hp(&ISerialPort::SetBreak, false);
    Hp(&ISerialPort::SetRts, false);
    const int rig = activeRig_.Get();
    // Rigs 3 and 4 leave DTR and side_ as they were.
    if (rig == 1 || rig == 2) {
      Hp(&ISerialPort::SetDtr, rig == 2);
      side_ = rig - 1;
    }
  }
  so2r_.RefreshSo2rWindow();
}

void RigSelectLines::UpdateHeadphoneLines() {
  if (HeadphoneCom() > 0 && RigControlOn() && headphone_) {
    Hp(&ISerialPort::SetRts, false);
    const int rig = activeRig_.Get();
    if (rig == 1 || rig == 2) {
      Hp(&ISerialPort::SetDtr, rig == 2);
      side_ = rig - 1;
      bool dsr = false;
      // With DSR off or unreadable BREAK is left alone, so a rig switch does not undo a mix set by
      // ToggleHeadphoneMix.
      if (headphone_->GetDsr(dsr) && dsr) Hp(&ISerialPort::SetBreak, rig == 2);
    }
  }
  so2r_.RefreshSo2rWindow();
}

void RigSelectLines::SwitchHeadphoneForTx(int transmitting) {
  const bool tx = transmitting != 0;
  int mode = so2r_.So2rMode();
  if (mode < 0) mode = 0;  // no console: the selected rig is heard
  // Modes above 3 skip the headphone lines and the console, but the alternate-CQ link below is
  // still told.
  if (HeadphoneCom() > 0 && mode <= 3) {
    const int rig = activeRig_.Get();
    const bool rig12 = rig == 1 || rig == 2;
    if (mode <= 2) {
      Hp(&ISerialPort::SetRts, false);
      // With rig 1 active in mode 1, sending gives DTR on and side_ 1, and receiving gives DTR off
      // and side_ 0.
      if (rig12) {
        // Mode 0 keeps the active rig; modes 1 and 2 hear the other rig while sending.
        const bool hearRig2 = mode == 0 ? rig == 2 : (tx ? rig == 1 : rig == 2);
        Hp(&ISerialPort::SetDtr, hearRig2);
        side_ = hearRig2 ? 1 : 0;
      }
    } else if (rig12) {
      // Mode 3 receives in stereo and, while sending, hears only the rig that is not active: rig 2
      // sending gives DTR off and side_ 0.
      if (tx) {
        Hp(&ISerialPort::SetRts, false);
        Hp(&ISerialPort::SetDtr, rig == 1);
        side_ = rig == 1 ? 1 : 0;
      } else {
        Hp(&ISerialPort::SetRts, true);
        Hp(&ISerialPort::SetDtr, rig == 2);
        side_ = 2;
      }
    }
    // For a rig other than 1 or 2, modes 1 to 3 clear the console's transmitting flag even during
    // a transmission, and mode 0 leaves it alone.
    if (rig12) {
      so2r_.SetSo2rTransmitting(tx ? 1 : 0);
    } else if (mode >= 1) {
      so2r_.SetSo2rTransmitting(0);
    }
    so2r_.RefreshSo2rWindow();
  }
  if (links_.altCqTransmitting) links_.altCqTransmitting(tx ? 1 : 0);
}

void RigSelectLines::SelectHeadphone(int choice) {
  if (HeadphoneCom() <= 0 || !RigControlOn()) return;
  // Another choice changes no line and only redraws the console.
  if (choice == 1 || choice == 2) {
    Hp(&ISerialPort::SetRts, false);
    Hp(&ISerialPort::SetDtr, choice == 2);
    side_ = choice - 1;
  } else if (choice == 3) {
    Hp(&ISerialPort::SetRts, true);
    side_ = 2;
  }
  so2r_.RefreshSo2rWindow();
}

void RigSelectLines::ToggleHeadphoneMix() {
  // State 3 means DSR was read and is off. With DSR on, UpdateHeadphoneLines sets BREAK by the
  // rig, so the toggle keeps out.
  if (!so2r_.IsOpen() || !RigControlOn() || HeadphoneCom() <= 0 || GetHeadphoneDsrState() != 3) return;
  mix_ = mix_ == 0 ? 1 : 0;
  Hp(&ISerialPort::SetBreak, mix_ == 1);
}

int RigSelectLines::GetHeadphoneDsrState() const {
  if (!headphone_) return 0;
  bool dsr = false;
  if (!headphone_->GetDsr(dsr)) return 0;
  return dsr ? 4 : 3;
}

}  // namespace qbx
