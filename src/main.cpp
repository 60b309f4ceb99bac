// Quelbrix: contest logging program.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Quelbrix");
  window.resize(800, 480);
  window.show();
  return app.exec();
}
