#pragma once

namespace qbx {
// The program's own version text, written into export headers and the About box.
const char* ProgramVersion();
}  // namespace qbx
