// The record of which functions ran, in the order of their first call, for the start-up order
// (scripts/startup-order.sh). The program's code is compiled with -finstrument-functions
// (-after-inlining with clang) in a build folder of its own, so every function of ours calls
// the hook on entry; the hook keeps each function's address once.
#pragma once

namespace qbx::probe {

// Ends the record: calls after this are not kept.
void StopStartupOrder();
// Writes the addresses kept, one a line (16 hex digits, as nm prints them), to the file; false
// when it can't be written or the record overflowed (then the file is not complete).
bool WriteStartupOrder(const char* path);

}  // namespace qbx::probe
