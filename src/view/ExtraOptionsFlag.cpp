/*
 * Reports the extra options as on only when the setting reads 1.
 */
#include "view/ExtraOptionsFlag.h"

#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

bool ReadExtraOptionsFlag(const IniStore& ini) { return ReadIntSetting(ini, "CurrentData", "mqzr@pw81tx@") == 1; }

}  // namespace qbx
