// Qt's floor for the start-up figures: a bare application with a main window that shows a line
// of Japanese text, as the program's window does (so the CJK font is loaded in both), measured
// by the same first-show probe as the program.
#include <QLabel>

#include "FirstShowProbe.h"

static void InstallProbe() { qbx::probe::InstallFirstShowProbe(); }
Q_COREAPP_STARTUP_FUNCTION(InstallProbe)

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setCentralWidget(new QLabel(QString::fromUtf8("コンテスト 交信記録 周波数 ＣＷ 電話"), &window));
  window.resize(800, 600);
  window.show();
  return app.exec();
}
