// The [RIGCTL] keys rig control reads each time it uses them, straight from the settings
// file: the rig and antenna of a band and mode (RIGFbbMmm, ANTFbbMmm), the step sizes and the
// codes the digital modes are sent as.
#pragma once

#include <functional>
#include <string>

#include "platform/IniStore.h"
#include "rig/RigModeCommands.h"

namespace qbx {

// A [RIGCTL] key as text; false when the settings file does not hold it (RIGF's presets read
// 1 when loaded, which can't tell a missing key from rig 1).
std::function<bool(const std::string& key, std::string& value)> RigKeyReader(const IniStore& ini);

// RigRTTY, RigPSK, RigDIGI and RigJT65 as they stand now.
RigDigitalModes ReadRigDigitalModes(const IniStore& ini);

}  // namespace qbx
