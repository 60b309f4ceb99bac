// The rig settings dialog's OK: the keys it stores, the view's loaded settings brought in line,
// the poll and list timers reset, and the running rig control switched on or off, reopening
// only the ports whose model, COM number or baud changed, with the accessory ports, the
// OmniRig link and one read at the end; then the windows that show the rigs follow.
#pragma once

#include <functional>

#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "ports/RigAccessoryPorts.h"
#include "rig/OmniRigLink.h"
#include "rig/RigLink.h"
#include "rig/RigSettings.h"
#include "rig/RigSettingsWindows.h"
#include "settings/catalogue/ViewSettings.h"

namespace qbx {

struct RigSettingsApplyServices {
  IniStore& ini;
  ViewSettings& view;
  RigLink& link;
  const RigModelTable& models;
  IMessageBox& box;
  OmniRigLink* omni = nullptr;
  IRigAccessoryPorts* accessories = nullptr;
  // The poll timers 7, 9, 17 and 18 (and their flags) set again from the view's settings.
  std::function<void()> resetPollTimers{};
  // Timers 6 and 38 of the frequency list started again (rig control on).
  std::function<void()> startListTimers{};
  // One read of the active rig (rig control on).
  std::function<void()> readRig{};
  // The rig-select output and the headphone lines set for the active rig (rig control on,
  // after the read).
  std::function<void()> initLines{};
  // The S-meter, frequency-list, band-map, alternate-CQ and antenna windows; none: no windows.
  IRigSettingsWindows* windows = nullptr;
};

// old: the values before the dialog opened; now: what the dialog ended with.
void ApplyRigSettings(const RigSettings& old, const RigSettings& now, RigSettingsApplyServices& s);

}  // namespace qbx
