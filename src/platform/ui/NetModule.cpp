/*
 * Hands out the network module's function table from a single ModuleOnce, built at the first call
 * and shared afterwards.
 */
#include "platform/ui/NetModule.h"

#include "platform/NetModulePlaces.h"

namespace qbx {

const NetModuleTable* NetModule(std::string* error) {
  static ModuleOnce module(NetModulePlaces, kNetModuleEntry, kNetModuleVersion, sizeof(NetModuleTable));
  return reinterpret_cast<const NetModuleTable*>(module.Table(error));
}

}  // namespace qbx
