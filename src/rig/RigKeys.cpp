/*
 * Gives access to the RIGCTL settings, as a lookup by key or as the digital-mode values together.
 */
#include "rig/RigKeys.h"

#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

std::function<bool(const std::string&, std::string&)> RigKeyReader(const IniStore& ini) {
  // Holds ini by reference, so the store must outlive the reader. A missing key leaves value
  // untouched.
  return [&ini](const std::string& key, std::string& value) {
    if (!ini.HasKey("RIGCTL", key)) return false;
    value = ini.GetString("RIGCTL", key);
    return true;
  };
}

RigDigitalModes ReadRigDigitalModes(const IniStore& ini) {
  RigDigitalModes d;
  d.rtty = ReadIntSetting(ini, "RIGCTL", "RigRTTY");
  d.psk = ReadIntSetting(ini, "RIGCTL", "RigPSK");
  d.digi = ReadIntSetting(ini, "RIGCTL", "RigDIGI");
  d.jt = ReadIntSetting(ini, "RIGCTL", "RigJT65");
  return d;
}

}  // namespace qbx
