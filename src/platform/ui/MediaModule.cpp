#include "platform/ui/MediaModule.h"

#include <mutex>

#include "platform/MediaModulePlaces.h"

namespace qbx {

namespace {

std::mutex lock;
bool tried = false;
ModuleLoad loaded;

}  // namespace

const MediaModuleTable* MediaModule(std::string* error) {
  std::lock_guard<std::mutex> guard(lock);
  if (!tried) {
    tried = true;
    loaded = LoadModuleTable(MediaModulePlaces(), kMediaModuleEntry, kMediaModuleVersion, sizeof(MediaModuleTable));
  }
  if (error) *error = loaded.error;
  return reinterpret_cast<const MediaModuleTable*>(loaded.table);
}

}  // namespace qbx
