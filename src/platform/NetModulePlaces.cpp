/*
 * Supplies the paths to try for the network module, in search order.
 */
#include "platform/NetModulePlaces.h"

#include "platform/SharedModule.h"

namespace qbx {

std::vector<std::string> NetModulePlaces() { return ModulePlaces(kNetModuleFile); }

}  // namespace qbx
