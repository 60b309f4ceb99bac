#include "platform/ui/QtProgramLauncher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace qbx {

bool QtProgramLauncher::StartTextEditor(const std::string& path) {
  // The desktop's plain text editors, the first one installed.
  static const char* const kEditors[] = {"gnome-text-editor", "gedit", "kwrite", "kate", "mousepad",
                                         "xed", "pluma", "featherpad", "leafpad"};
  for (const char* editor : kEditors) {
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(editor));
    if (program.isEmpty()) continue;
    return QProcess::startDetached(program, {QString::fromStdString(path)});
  }
  return false;
}

bool QtProgramLauncher::OpenWithAssociation(const std::string& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

}  // namespace qbx
