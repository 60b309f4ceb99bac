// What the keying paths need to know of the view while they key from the keyer's timer
// thread: whether rig control runs, whether the current mode is a phone mode, and the keying
// path the CW settings chose. The view's own state lives on the GUI thread; the GUI thread
// copies these few values here whenever they may have changed, and the timer thread reads
// only this copy.
#pragma once

#include <atomic>

namespace qbx {

class KeyingGuiState {
 public:
  // GUI thread.
  void Update(bool rigOn, bool phoneMode, int cwPort) {
    rigOn_.store(rigOn, std::memory_order_release);
    phoneMode_.store(phoneMode, std::memory_order_release);
    cwPort_.store(cwPort, std::memory_order_release);
  }

  // Any thread.
  bool RigOn() const { return rigOn_.load(std::memory_order_acquire); }
  bool PhoneMode() const { return phoneMode_.load(std::memory_order_acquire); }
  int CwPort() const { return cwPort_.load(std::memory_order_acquire); }

 private:
  std::atomic<bool> rigOn_{false};
  std::atomic<bool> phoneMode_{false};
  std::atomic<int> cwPort_{0};
};

}  // namespace qbx
