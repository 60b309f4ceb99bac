// A module of our own bound at run time: looked for only in the places the caller names
// (never a path from settings, the environment or other outside input), opened with
// RTLD_NOW | RTLD_LOCAL, and asked through its one C entry point for its table, whose head
// carries the version and size the caller was built against. A module once opened stays.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace qbx {

// The head of every module's table of factories.
struct ModuleTableHead {
  std::uint32_t version;
  std::uint32_t size;  // sizeof the whole table
};

// The entry point's type: extern "C" const ModuleTableHead* entry(void).
using ModuleEntry = const ModuleTableHead* (*)();

struct ModuleLoad {
  const ModuleTableHead* table = nullptr;  // null: not loaded, see error
  std::string error;                       // CP932 text naming the module and the reason
};

// The first place that holds the file is opened (the later ones are not tried when it fails).
ModuleLoad LoadModuleTable(const std::vector<std::string>& places, const char* entry, std::uint32_t version,
                           std::uint32_t size);

// Where a module of ours may lie, only places derived from the running executable's own
// location: beside it (a build tree), then the installed module folder lib/quelbrix/ beside
// its bin/. Never a path fixed when the program was built: a copy of the program elsewhere
// must not load whatever file lies at its build's old place.
std::vector<std::string> ModulePlaces(std::string_view file);

// One module loaded at most once: the first Table call looks for it, every later one gives
// the same table, or the same reason without looking again.
class ModuleOnce {
 public:
  ModuleOnce(std::vector<std::string> (*places)(), const char* entry, std::uint32_t version, std::uint32_t size)
      : places_(places), entry_(entry), version_(version), size_(size) {}

  // Null when the module cannot be loaded, with the reason (CP932) in error.
  const ModuleTableHead* Table(std::string* error);

 private:
  std::vector<std::string> (*places_)();
  const char* entry_;
  std::uint32_t version_;
  std::uint32_t size_;
  std::mutex lock_;
  bool tried_ = false;
  ModuleLoad loaded_;
};

}  // namespace qbx
