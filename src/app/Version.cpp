#include "app/Version.h"

namespace qbx {
const char* ProgramVersion() { return "Quelbrix 0.1"; }
}  // namespace qbx
