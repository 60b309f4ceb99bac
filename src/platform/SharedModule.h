// A module of our own bound at run time: looked for only in the places the caller names
// (never a path from settings, the environment or other outside input), opened only when no
// other user can write it or its folders (platform/TrustedFile.h), with RTLD_NOW | RTLD_LOCAL,
// and asked through its one C entry point for its table, whose head carries the version and
// size the caller was built against. A module once opened stays.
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

// The first place that holds the file is opened (the later ones are not tried when it fails or
// is refused).
ModuleLoad LoadModuleTable(const std::vector<std::string>& places, const char* entry, std::uint32_t version,
                           std::uint32_t size);

// The installed layout's folder of modules and the console tool, <install prefix>/lib/quelbrix,
// fixed when the build was configured for install; empty in a build that names none.
std::string InstalledLibraryFolder();

// Where a module of ours (or the console tool) may lie: beside the running executable (a build
// tree, or a copy of the program with its modules beside it), then the installed folder of
// InstalledLibraryFolder. Never a folder guessed from the program's place: a copy of the
// program in /tmp/x/ must not load what another user put in /tmp/lib/quelbrix/.
std::vector<std::string> ModulePlaces(std::string_view file);
// The first of ModulePlaces(file) that holds the file; empty when none does.
std::string FirstModulePlace(std::string_view file);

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
