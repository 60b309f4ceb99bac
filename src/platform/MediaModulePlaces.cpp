/*
 * Supplies the paths to try for the media module, in search order.
 */
#include "platform/MediaModulePlaces.h"

#include "platform/SharedModule.h"

namespace qbx {

std::vector<std::string> MediaModulePlaces() { return ModulePlaces(kMediaModuleFile); }

}  // namespace qbx
