// Qt's floor for the start-up figures: a bare application with an empty main window, measured
// by the same first-show probe as the program.
#include "FirstShowProbe.h"

static void InstallProbe() { qbx::probe::InstallFirstShowProbe(); }
Q_COREAPP_STARTUP_FUNCTION(InstallProbe)

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.resize(800, 600);
  window.show();
  return app.exec();
}
