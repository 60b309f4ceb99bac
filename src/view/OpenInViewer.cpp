/*
 * Maps notepadMode to one launcher call and turns a false result into a warning box; nothing is
 * returned, so the caller can't tell whether the program started.
 */
#include "view/OpenInViewer.h"

#include "app/AppStartup.h"
#include "platform/Cp932.h"
#include "platform/ProgramLauncher.h"
#include "platform/WindowServices.h"

namespace qbx {

void OpenInViewer(int notepadMode, const std::string& path, IProgramLauncher& launcher, IMessageBox& box) {
  if (notepadMode == 1) {
    if (!launcher.StartTextEditor(path))
      box.Show(J("notepadの起動に失敗しました"), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
  } else if (notepadMode == 2) {
    if (!launcher.OpenWithAssociation(path))
      box.Show(J("拡張子関連付けAPの起動に失敗しました"), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
  }
}

}  // namespace qbx
