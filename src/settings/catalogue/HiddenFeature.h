// The switch of the windows the operator turns on by hand in the settings file ([CurrentData]
// mqzr@pw81tx@ 1): the RTTY Now-Call list, and the other windows that wait for it. Read where
// it is used, so a change of the file shows at the next opening.
#pragma once

#include "platform/IniStore.h"

namespace qbx {

inline bool HiddenFeatureOn(const IniStore& ini) { return ini.GetInt("CurrentData", "mqzr@pw81tx@", 0) == 1; }

}  // namespace qbx
