// What the program does after OK in the general settings dialog: the running copies of the
// settings take the new values (the view's entry settings and state, its key settings, the
// timers'), then the steps the pages decided, then the runner's steps, in that order, so a
// change acts at once.
#pragma once

#include <functional>
#include <string>

#include "settings/etc/SetEtcPages.h"

namespace qbx {

class CEntryView;
class IniStore;
struct ViewTimerSettings;

struct GeneralSettingsHooks {
  std::function<void(bool on)> applyTopMost;        // the main window on top or not
  std::function<void(bool on)> tooltips;            // the entry form's tooltips
  std::function<bool()> partialWindowOpen;
  std::function<void(const std::string& call)> refillPartial;  // the partial-check list on this call
  std::function<void(int oldOn, int newOn)> qsoCacheSwitch;    // the QSO cache switched
  std::function<void()> updateRttyCqButton;
  std::function<void()> refreshConsoles;            // the SO2R and alternate-CQ consoles' repeat display
};

// The view's copies of the settings taken from `settings` (stored by the OK pass).
void TakeGeneralSettings(CEntryView& view, const ViewSettings& settings, const IniStore& ini,
                         ViewTimerSettings& timers);

// The copies, then the steps of `after` and the runner's.
void ApplyGeneralSettingsOk(CEntryView& view, const SetEtcAfterOk& after, const ViewSettings& settings,
                            const IniStore& ini, ViewTimerSettings& timers, const GeneralSettingsHooks& hooks);

}  // namespace qbx
