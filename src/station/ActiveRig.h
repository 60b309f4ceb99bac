// The program's active rig: 0 none, 1 and 2 the serial rigs (or OmniRig when their model is
// an OmniRig one), 3 and 4 OmniRig's rigs 1 and 2. One value for the whole program, kept on the
// GUI thread: the rig selection sets it, the title, the timers and the registration read it,
// rig control applies [RIGCTL] RIG to it at start-up and writes it back at shut-down.
#pragma once

namespace qbx {

class IniStore;

class ActiveRig {
 public:
  int Get() const { return value_; }
  // Values outside 0-4 mean no rig.
  void Set(int rig) { value_ = (rig >= 0 && rig <= 4) ? rig : 0; }

 private:
  int value_ = 0;
};

// [RIGCTL] RIG (default 0).
int ReadActiveRigSetting(const IniStore& ini);
bool WriteActiveRigSetting(IniStore& ini, int rig);

}  // namespace qbx
