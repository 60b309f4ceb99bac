// A module for the loader's tests: a table of version 7 carrying one number.
#pragma once

#include "platform/SharedModule.h"

namespace qbx::test {

inline constexpr std::uint32_t kStubModuleVersion = 7;
inline constexpr char kStubModuleEntry[] = "qbx_stub_module";

struct StubModuleTable {
  ModuleTableHead head;
  int answer;
};

}  // namespace qbx::test
