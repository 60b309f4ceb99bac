// The WinKeyer's settings from the [CW] keys as the view has read them.
#pragma once

#include "keying/WinKeyerProtocol.h"

namespace qbx {

struct StationSettings;

WinKeyerSettings WinKeyerSettingsFrom(const StationSettings& station);

}  // namespace qbx
