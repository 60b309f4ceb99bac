#include "platform/NetModulePlaces.h"

#include "platform/SharedModule.h"

#ifndef QBX_NET_MODULE_PATH
#define QBX_NET_MODULE_PATH ""
#endif

namespace qbx {

std::vector<std::string> NetModulePlaces() { return ModulePlaces(kNetModuleFile, QBX_NET_MODULE_PATH); }

}  // namespace qbx
