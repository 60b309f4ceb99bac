// Quelbrix: contest logging program. Start-up decides the instance and the settings file;
// the composition root (program/ProgramWiring.h) wires the log document, the entry view and
// the main frame, and the event loop runs; the instance lock goes with the process.
#include "program/ProgramWiring.h"

int main(int argc, char** argv) { return qbx::RunQuelbrix(argc, argv); }
