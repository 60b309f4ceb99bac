/*
 * Reads a [CurrentData] number, replacing one outside its row's limits by the default, not the
 * nearest limit.
 */
#include "app/GeneralKeyDefaults.h"

#include "platform/IniStore.h"

namespace qbx {

int ReadGeneralKey(const IniStore& ini, GeneralKey key) {
  for (const GeneralKeyRow& row : kGeneralKeyRows) {
    if (row.id != key) continue;
    const int v = ini.GetInt("CurrentData", row.key, row.def);
    return v < row.lo || v > row.hi ? row.def : v;
  }
  return 0;
}

}  // namespace qbx
