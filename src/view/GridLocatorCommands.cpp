/*
 * Carries out the commands that add locators to the store. OnCommand returns true for a command it
 * knows, even if the user cancels, and false for others so that the caller can try elsewhere.
 */
#include "view/GridLocatorCommands.h"

#include "app/AppStartup.h"
#include "app/FileDialog.h"
#include "dupe/GridLocatorStore.h"
#include "logio/GlFileImport.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

bool GridLocatorCommands::OnCommand(int command) {
  switch (command) {
    case grid_cmd::kAddShipped: {
      // If the folder search finds no file, the plain path is still passed on, so the import deals
      // with its absence.
      const std::string path = FindFileNoCase(store_.Folder(), "quelbr.gl").value_or(JoinPath(store_.Folder(), "quelbr.gl"));
      ImportGlFile(store_, path, box_, l_.beep, l_.ini);
      return true;
    }
    case grid_cmd::kAddFile: {
      FileDialogRequest request;
      request.save = false;
      request.title = J("読み込むGrid Locatorファイルを指定してください");
      request.filter = "Grid Locator Files(*.gl)|*.gl|All Files(*.*)|*.*||";
      request.proposedName = "*.gl";
      if (l_.ini != nullptr) request.initialFolder = ReadPathSetting(*l_.ini, "Fpath", "InGL");
      const std::optional<std::string> chosen = files_.Ask(request);
      // A cancelled dialog gives no value and leaves the store untouched.
      if (chosen && !chosen->empty()) ImportGlFile(store_, *chosen, box_, l_.beep, l_.ini);
      return true;
    }
    case grid_cmd::kFromLog:
      OnExtractGlFromLog();
      return true;
    default:
      return false;
  }
}

void GridLocatorCommands::OnExtractGlFromLog() {
  // The merge returns only the replaced rows, so the added ones come from the count: 100 before
  // and 112 after reports 12 added.
  const std::size_t before = store_.Count();
  const GridLocatorRows found = ExtractGridLocators(l_.log(), l_.contest(), l_.noReport());
  const int replaced = store_.MergeGridLocators(found);
  box_.Show(GridMergeMessage(store_.Count() - before, replaced), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace qbx
