// The program as main() starts it, with the first-show probe: the benchmark runs it on a
// program folder with a big log.
#include "FirstShowProbe.h"
#include "program/ProgramWiring.h"

static void InstallProbe() { qbx::probe::InstallFirstShowProbe(); }
Q_COREAPP_STARTUP_FUNCTION(InstallProbe)

int main(int argc, char** argv) { return qbx::RunQuelbrix(argc, argv); }
