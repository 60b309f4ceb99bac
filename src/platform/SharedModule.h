// A module of our own bound at run time: looked for only in the places the caller names
// (never a path from settings, the environment or other outside input), opened with
// RTLD_NOW | RTLD_LOCAL, and asked through its one C entry point for its table, whose head
// carries the version and size the caller was built against. A module once opened stays.
#pragma once

#include <cstdint>
#include <string>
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

}  // namespace qbx
