/*
 * Hands out the sound and printing module's function table through one function-local ModuleOnce
 * that all callers share.
 */
#include "platform/ui/MediaModule.h"

#include "platform/MediaModulePlaces.h"

namespace qbx {

const MediaModuleTable* MediaModule(std::string* error) {
  static ModuleOnce module(MediaModulePlaces, kMediaModuleEntry, kMediaModuleVersion, sizeof(MediaModuleTable));
  return reinterpret_cast<const MediaModuleTable*>(module.Table(error));
}

}  // namespace qbx
