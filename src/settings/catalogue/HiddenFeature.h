// [CurrentData] mqzr@pw81tx@ 1, set by hand in the settings file: the switch that offers the
// windows and options kept out of sight otherwise (the RTTY Now-Call list, the skimmer scan's
// antenna switching, ...).
#pragma once

#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

inline bool HiddenFeatureOn(const IniStore& ini) {
  return ReadIntSetting(ini, "CurrentData", "mqzr@pw81tx@") == 1;
}

}  // namespace qbx
