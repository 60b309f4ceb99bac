// The key line of the rig-select output (RIGOUT): a serial control line the operator toggles
// with the key named by [RIGOUT] RTSKEY, from the entry form or the sub-dupe window. The line
// is DTR when [RIGOUT] RTS is 0 and RTS when it is 1. It moves only while [RIGOUT] COM names a
// port and rig control is on; its level is the program's loaded [RIGOUT] RTSTOGGLE (written
// back to the settings file at each toggle too, where the sub-dupe window reads it and the
// next start restores it), and the sub-dupe window redraws its RTS box after it.
#pragma once

#include <functional>

namespace qbx {

class IniStore;
class ISerialPort;

class RigOutKeyLine {
 public:
  struct Links {
    std::function<ISerialPort*()> port;  // the open RIGOUT port, or null
    std::function<bool()> rigControlOn;  // [RIGCTL] ONOFF is 1
    std::function<void()> repaint;       // the sub-dupe window redraws its RTS box
  };
  // The links as the program has set them.
  const Links& CurrentLinks() const { return links_; }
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

}  // namespace qbx
