/*
 * Exports one static table through an unmangled symbol; its pointer dies when the module unloads.
 */
#include "stubs/module/StubModule.h"

namespace {
const qbx::test::StubModuleTable kTable{{qbx::test::kStubModuleVersion, sizeof(qbx::test::StubModuleTable)}, 42};
}  // namespace

extern "C" __attribute__((visibility("default"))) const qbx::ModuleTableHead* qbx_stub_module() { return &kTable.head; }
