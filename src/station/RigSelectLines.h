// The two control-line ports of the active rig: RIGOUT tells a rig-switch box the active rig
// by a two-bit code on one modem line (the select line) and BREAK; HEADPHONE drives an SO2R
// headphone switcher (DTR rig 1 / rig 2 audio, RTS stereo, BREAK mix or mirror, DSR read back
// to tell the kind of box). Rig control opens the ports at its start and when the rig settings
// change them; every line change happens here, on the GUI thread, each operation setting its
// whole pattern in order.
//
// Settings: [RIGOUT] COM, RTS, HIGH, NONTXRIG1, RTSTOGGLE and [HEADPHONE] COM, LOGIC_REV,
// read again at every open and every Init (the rig settings' OK ends with both), so that a
// rig switch sets its lines without looking them up. The headphone levels are logical: LOGIC_REV 1 puts out the opposite electrical
// level on every headphone line.
#pragma once

#include <functional>
#include <memory>

#include "platform/SerialPort.h"
#include "ports/ActiveRig.h"
#include "ports/RigAccessoryPorts.h"
#include "station/StationWindows.h"

namespace qbx {

class IniStore;

class RigSelectLines : public IRigAccessoryPorts {
 public:
  struct Links {
    std::function<bool()> rigControlOn;    // [RIGCTL] ONOFF is 1
    std::function<void()> cwRigChanged;    // the CW keyer's rig hook and rig 2's break mark
    std::function<void(int)> altCqTransmitting;  // the alternate-CQ console's transmitting flag
  };
  // The links as the program has set them.
  const Links& CurrentLinks() const { return links_; }
  RigSelectLines(IniStore& ini, ISerialPortFactory& ports, const ActiveRig& activeRig, ISo2rConsole& so2r,
                 Links links);
  ~RigSelectLines() override;

  // ---- IRigAccessoryPorts ----
  bool OpenRigOutPort() override;
  void ShareRigOutPort(ISerialPort* rigPort) override;
  bool OpenHeadphonePort() override;
  void CloseRigOutPort() override;
  void CloseHeadphonePort() override;
  void InitAccessoryLines() override {
    InitRigSelectOutput();
    InitHeadphoneLines();
  }

  // The open RIGOUT port (its own or a rig's), or null.
  ISerialPort* RigOutPort() const { return shared_ != nullptr ? shared_ : own_.get(); }
  ISerialPort* HeadphonePort() const { return headphone_.get(); }

  // Takes the settings from the settings file.
  void ReloadSettings();
  // BREAK off, the key line from [RIGOUT] RTSTOGGLE, then the select code.
  void InitRigSelectOutput();
  // The select code of the active rig; then the CW keyer's rig steps (also without a port).
  void UpdateRigSelectOutput();
  // BREAK off, then the receive pattern without the DSR step.
  void InitHeadphoneLines();
  // The receive pattern of the active rig, BREAK by DSR (rig control on).
  void UpdateHeadphoneLines();
  // Transmit (1) / receive (0) by the SO2R mode and the active rig.
  void SwitchHeadphoneForTx(int transmitting);
  // The SO2R console's buttons: 1 rig 1, 2 rig 2, 3 stereo; the mix toggle (DSR off only).
  void SelectHeadphone(int choice);
  void ToggleHeadphoneMix();
  // 4 DSR on, 3 DSR off, 0 no port or no status.
  int GetHeadphoneDsrState() const;
  // 0 rig 1 heard, 1 rig 2 heard, 2 stereo.
  int HeadphoneSide() const { return side_; }
  // 1 while the mix (BREAK) is on.
  int MixState() const { return mix_; }

 private:
  struct Config {
    int rigOutCom = 0, selectOnDtr = 0, high = 0, nonTxRig1 = 0, keyLine = 0;
    int headphoneCom = 0, logicRev = 0;
  };
  int RigOutCom() const { return c_.rigOutCom; }
  int HeadphoneCom() const { return c_.headphoneCom; }
  bool RigControlOn() const { return links_.rigControlOn && links_.rigControlOn(); }
  // A headphone line at its logical level.
  void Hp(bool (ISerialPort::*line)(bool), bool on);
  void SetSelectCode(ISerialPort& port);

  IniStore& ini_;
  ISerialPortFactory& ports_;
  const ActiveRig& activeRig_;
  ISo2rConsole& so2r_;
  Links links_;
  Config c_;
  std::unique_ptr<ISerialPort> own_;
  ISerialPort* shared_ = nullptr;
  std::unique_ptr<ISerialPort> headphone_;
  int side_ = 0;
  int mix_ = 0;
};

}  // namespace qbx
