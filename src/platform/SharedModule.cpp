/*
 * Finds a module's file, opens it and hands back the table its entry point returns.
 * LoadModuleTable stops at the first step that fails, fills the error text and leaves the table
 * null. ModuleOnce runs it on the first request and keeps the outcome, good or bad, for later
 * ones.
 */
#include "platform/SharedModule.h"

#include <dlfcn.h>

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/ProgramFolder.h"
#include "platform/TrustedFile.h"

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
  // This must come before dlopen, since opening a library already runs its initialisers.
  if (std::string why = UntrustedReason(*found); !why.empty()) {
    load.error = Refused(*found, why);
    return load;
  }
  void* handle = ::dlopen(found->c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    // The text belongs to the dl library and a later dl call may replace it, so it is copied into
    // the error at once.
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
  // Both must match exactly. The reason shows versions only: a module at 2 asked for 3 gives "(2 /
  // 3)", and equal numbers mean the sizes differ.
  if (!table || table->version != version || table->size != size) {
    const std::string got = table ? std::to_string(table->version) : std::string("-");
    load.error = Refused(*found, J("版が合いません (") + got + " / " + std::to_string(version) + ")");
    ::dlclose(handle);  // the table lies in the module: read before
    return load;
  }
  // The handle is dropped without dlclose, which keeps the module mapped and the table pointer
  // valid.
  load.table = table;
  return load;
}

std::vector<std::string> ModulePlaces(std::string_view file) {
  std::vector<std::string> places;
  if (const std::string beside = ExecutableFolder(); !beside.empty()) places.push_back(JoinPath(beside, file));
  if (const std::string installed = InstalledLibraryFolder(); !installed.empty()) {
    const std::string place = JoinPath(installed, file);
    // A program running from the installed folder gives the same path twice; it is listed once.
    if (places.empty() || places.front() != place) places.push_back(place);
  }
  return places;
}

std::string FirstModulePlace(std::string_view file) {
  for (const std::string& place : ModulePlaces(file))
    if (FileExists(place)) return place;
  return std::string();
}

const ModuleTableHead* ModuleOnce::Table(std::string* error) {
  // Held through the whole load, so a second thread waits for the result instead of seeing tried_
  // set with loaded_ still empty.
  std::lock_guard<std::mutex> guard(lock_);
  if (!tried_) {
    tried_ = true;
    loaded_ = LoadModuleTable(places_(), entry_, version_, size_);
  }
  if (error) *error = loaded_.error;
  return loaded_.table;
}

}  // namespace qbx
