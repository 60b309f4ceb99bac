#include "platform/SharedModule.h"

#include <dlfcn.h>

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/ProgramFolder.h"

namespace qbx {

namespace {

std::string Refused(const std::string& path, const std::string& reason) {
  return Utf8ToCp932(path) + J(" を読み込めません: ") + reason;
}

}  // namespace

ModuleLoad LoadModuleTable(const std::vector<std::string>& places, const char* entry, std::uint32_t version,
                           std::uint32_t size) {
  ModuleLoad load;
  const std::string* found = nullptr;
  for (const std::string& place : places) {
    if (!place.empty() && FileExists(place)) {
      found = &place;
      break;
    }
  }
  if (!found) {
    const std::string name = places.empty() ? std::string() : std::string(FileNameOf(places.front()));
    load.error = Utf8ToCp932(name) + J(" が見つかりません");
    return load;
  }
  void* handle = ::dlopen(found->c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = ::dlerror();
    load.error = Refused(*found, why ? Utf8ToCp932(why) : std::string());
    return load;
  }
  auto get = reinterpret_cast<ModuleEntry>(::dlsym(handle, entry));
  if (!get) {
    ::dlclose(handle);
    load.error = Refused(*found, J("入口 ") + entry + J(" がありません"));
    return load;
  }
  const ModuleTableHead* table = get();
  if (!table || table->version != version || table->size != size) {
    const std::string got = table ? std::to_string(table->version) : std::string("-");
    load.error = Refused(*found, J("版が合いません (") + got + " / " + std::to_string(version) + ")");
    ::dlclose(handle);  // the table lies in the module: read before
    return load;
  }
  load.table = table;
  return load;
}

std::vector<std::string> ModulePlaces(std::string_view file) {
  const std::string beside = ExecutableFolder();
  if (beside.empty()) return {};
  return {JoinPath(beside, file), JoinPath(JoinPath(FolderOf(beside), "lib/quelbrix"), file)};
}

const ModuleTableHead* ModuleOnce::Table(std::string* error) {
  std::lock_guard<std::mutex> guard(lock_);
  if (!tried_) {
    tried_ = true;
    loaded_ = LoadModuleTable(places_(), entry_, version_, size_);
  }
  if (error) *error = loaded_.error;
  return loaded_.table;
}

}  // namespace qbx
