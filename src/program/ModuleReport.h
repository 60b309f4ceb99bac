// For the install check and the whole-program tests: with QUELBRIX_MODULE_REPORT=1 in its
// environment the program loads its modules as soon as the main window is shown and prints on
// its standard output, for each, the file it loaded or the reason it could not; then where the
// console tool korvemat lies, or why it would not be run.
#pragma once

namespace qbx {

// True when the environment asks for the report.
bool ModuleReportAsked();
// Loads both modules (as a first socket or sound would) and prints one line per module, and
// one for the console tool.
void PrintModuleReport();

}  // namespace qbx
