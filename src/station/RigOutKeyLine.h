// The key line of the rig-select output (RIGOUT): a serial control line the operator toggles
// with the key named by [RIGOUT] RTSKEY, from the entry form or the sub-dupe window. The line
// is DTR when [RIGOUT] RTS is 0 and RTS when it is 1. It moves only while [RIGOUT] COM names a
// port and rig control is on; its level is the program's loaded [RIGOUT] RTSTOGGLE (written
// back to the settings file at each toggle too, where the sub-dupe window reads it and the
// next start restores it), and the sub-dupe window redraws its RTS box after it.
#pragma once

#include <functional>
#include <memory>

#include "ports/RigAccessoryPorts.h"

namespace qbx {

class IniStore;
class ISerialPort;
class ISerialPortFactory;

class RigOutKeyLine {
 public:
  struct Links {
    std::function<ISerialPort*()> port;  // the open RIGOUT port, or null
    std::function<bool()> rigControlOn;  // [RIGCTL] ONOFF is 1
    std::function<void()> repaint;       // the sub-dupe window redraws its RTS box
  };
  // level: the loaded [RIGOUT] RTSTOGGLE (1 on).
  RigOutKeyLine(IniStore& ini, int& level, Links links);

  bool Level() const { return level_ == 1; }
  // Sets the line to the kept level on the open port (after the port was opened).
  void Apply();
  // Flips the line; nothing without a RIGOUT port number or with rig control off.
  void ToggleRigOutRts();

 private:
  void SetLine(bool on);

  IniStore& ini_;
  int& level_;
  Links links_;
};

// The RIGOUT port rig control opens at its start ([RIGOUT] COM, or a rig's port when the
// numbers agree); the key line moves its lines. The headphone port is not served here.
class RigOutPort : public IRigAccessoryPorts {
 public:
  // opened: the key line sets its kept level on the newly opened port.
  RigOutPort(IniStore& ini, ISerialPortFactory& ports, std::function<void()> opened)
      : ini_(ini), ports_(ports), opened_(std::move(opened)) {}
  bool OpenRigOutPort() override;
  void ShareRigOutPort(ISerialPort* rigPort) override;
  bool OpenHeadphonePort() override { return false; }
  void CloseRigOutPort() override;
  // The open port (its own or a rig's), or null.
  ISerialPort* Port() const { return shared_ != nullptr ? shared_ : own_.get(); }

 private:
  IniStore& ini_;
  ISerialPortFactory& ports_;
  std::function<void()> opened_;
  std::unique_ptr<ISerialPort> own_;
  ISerialPort* shared_ = nullptr;
};

}  // namespace qbx
