// The two accessory ports rig control opens at its start: RIGOUT (the rig-select lines) and
// HEADPHONE. Their lines belong to the station accessories; rig control only opens them (or
// lets RIGOUT share a rig's port) and reports a failed open.
#pragma once

#include "platform/SerialPort.h"

namespace qbx {

class IRigAccessoryPorts {
 public:
  virtual ~IRigAccessoryPorts() = default;
  // Opens [RIGOUT] COM; false when it cannot be opened.
  virtual bool OpenRigOutPort() = 0;
  // RIGOUT on the same number as a rig: that rig's port serves it (never closed separately).
  virtual void ShareRigOutPort(ISerialPort* rigPort) = 0;
  // Opens [HEADPHONE] COM (an old one closed first); false when it cannot be opened.
  virtual bool OpenHeadphonePort() = 0;
  // Closes a RIGOUT port of its own, and the headphone port (applying the rig settings).
  virtual void CloseRigOutPort() {}
  virtual void CloseHeadphonePort() {}
  // After the opening: the rig-select output's first pattern with its key line, and the
  // headphone lines' receive pattern.
  virtual void InitAccessoryLines() {}
};

// Until the accessories are built: nothing opens.
class NullRigAccessoryPorts : public IRigAccessoryPorts {
 public:
  bool OpenRigOutPort() override { return false; }
  void ShareRigOutPort(ISerialPort*) override {}
  bool OpenHeadphonePort() override { return false; }
};

}  // namespace qbx
