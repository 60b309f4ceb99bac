/*
 * Keeps the active rig number in one ini entry, passing 0 as the read's default.
 */
#include "ports/ActiveRig.h"

#include "platform/IniStore.h"

namespace qbx {

int ReadActiveRigSetting(const IniStore& ini) { return ini.GetInt("RIGCTL", "RIG", 0); }

bool WriteActiveRigSetting(IniStore& ini, int rig) { return ini.WriteInt("RIGCTL", "RIG", rig); }

}  // namespace qbx
