// The program's active rig: 0 none, 1 and 2 the serial rigs (or OmniRig when their model is
// an OmniRig one), 3 and 4 OmniRig's rigs 1 and 2. One value for the whole program, kept on the
// GUI thread: the rig selection sets it, the title, the timers and the registration read it,
// rig control applies [RIGCTL] RIG to it at start-up and writes it back at shut-down.
// The keying paths read it from the keyer's timer thread as well, so the value is atomic.
#pragma once

#include <atomic>

namespace qbx {

class IniStore;

class ActiveRig {
 public:
  int Get() const { return value_.load(std::memory_order_acquire); }
  // Values outside 0-4 mean no rig.
  void Set(int rig) { value_.store((rig >= 0 && rig <= 4) ? rig : 0, std::memory_order_release); }

 private:
  std::atomic<int> value_{0};
};

// [RIGCTL] RIG (default 0).
int ReadActiveRigSetting(const IniStore& ini);
bool WriteActiveRigSetting(IniStore& ini, int rig);

}  // namespace qbx
