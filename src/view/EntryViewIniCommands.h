// The entry view's commands for the settings-file copies (menu "その他"): save for the start-up
// choice, the copy named after the log, the time-stamped and the named backup, and the restore
// of a snapshot at the next exit.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/IniSnapshots.h"
#include "platform/Clock.h"
#include "platform/WindowServices.h"
#include "view/ViewStartup.h"

namespace qbx {

// The two dialogs of these commands.
class IIniCommandDialogs {
 public:
  virtual ~IIniCommandDialogs() = default;
  // "ファイル名入力": the typed name (CP932) on OK, nothing on cancel.
  virtual std::optional<std::string> AskFileName() = 0;
  // "quelbrix.iniファイルの復元": the path to restore (UTF-8) on "復元", nothing on cancel.
  virtual std::optional<std::string> ChooseRestore(IniRestoreChoice& choice) = 0;
};

class EntryViewIniCommands {
 public:
  struct Context {
    std::string programFolder;
    std::function<std::string()> settingsPath;  // the settings file in use
    const IClock& clock;
    IMessageBox& box;
    IIniCommandDialogs& dialogs;
    IniRestoreRequest& restore;
    std::function<void()> copyIniFromLogName;  // the document's copy, without switching
    std::function<void()> closeMainWindow;     // the close message to the main window
  };
  explicit EntryViewIniCommands(Context c) : c_(std::move(c)) {}

  static bool Handles(int command);
  bool IsEnabled(int command) const;
  // Runs a command; false when it is not one of these or is disabled.
  bool OnCommand(int command);

 private:
  void OnRestoreIni();
  Context c_;
};

}  // namespace qbx
