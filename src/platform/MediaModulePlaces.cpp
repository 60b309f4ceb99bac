#include "platform/MediaModulePlaces.h"

#include "platform/Files.h"
#include "platform/ProgramFolder.h"

#ifndef QBX_MEDIA_MODULE_PATH
#define QBX_MEDIA_MODULE_PATH ""
#endif

namespace qbx {

std::vector<std::string> MediaModulePlaces() {
  std::vector<std::string> places;
  const std::string beside = ExecutableFolder();
  if (!beside.empty()) places.push_back(JoinPath(beside, kMediaModuleFile));
  if (const std::string built = QBX_MEDIA_MODULE_PATH; !built.empty() && (places.empty() || built != places.front()))
    places.push_back(built);
  return places;
}

}  // namespace qbx
