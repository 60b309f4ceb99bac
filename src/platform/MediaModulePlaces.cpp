#include "platform/MediaModulePlaces.h"

#include "platform/SharedModule.h"

#ifndef QBX_MEDIA_MODULE_PATH
#define QBX_MEDIA_MODULE_PATH ""
#endif

namespace qbx {

std::vector<std::string> MediaModulePlaces() { return ModulePlaces(kMediaModuleFile, QBX_MEDIA_MODULE_PATH); }

}  // namespace qbx
