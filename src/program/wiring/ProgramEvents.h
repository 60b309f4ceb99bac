// What a wiring built earlier tells the wirings built after it, without knowing them: each
// event is a list of handlers, and a later wiring adds its own when it is built. The few
// places where a lower subsystem reaches a higher one (the rig the keying paths and the band
// maps; the rig settings the S-meter's page) go through here, so no wiring needs one built
// after it.
#pragma once

#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace qbx {

class IRigSettingsWindows;

template <class... Args>
class ProgramEvent {
 public:
  void Subscribe(std::function<void(Args...)> handler) { handlers_.push_back(std::move(handler)); }
  bool Empty() const { return handlers_.empty(); }
  void operator()(Args... args) const {
    for (const auto& h : handlers_) h(args...);
  }

 private:
  std::vector<std::function<void(Args...)>> handlers_;
};

struct ProgramEvents {
  // The rig that keys CW changed on the rig-select lines.
  ProgramEvent<> cwRigChanged;
  // The active rig was switched.
  ProgramEvent<> rigSwitched;
  // The rig-select output's key line changed.
  ProgramEvent<> rigOutKeyLineChanged;
  // Band map n's frequencies changed in the rig settings.
  ProgramEvent<int> bandMapsChanged;
  // The rig settings dialog's OK was applied.
  ProgramEvent<> rigSettingsApplied;
  // The S-meter page of the rig settings dialog (none: the plain S-meter dialog).
  ProgramEvent<IRigSettingsWindows*, QWidget*> smeterSettingsPage;
};

}  // namespace qbx
