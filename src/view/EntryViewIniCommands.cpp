/*
 * Runs the settings-file commands behind one gate, the command number plus the instance index
 * taken from the settings path; a restore copies nothing here, it fills the shared request and
 * asks the main window to close.
 */
#include "view/EntryViewIniCommands.h"

#include "app/SettingsFileName.h"
#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {

bool EntryViewIniCommands::Handles(int command) {
  return command == ini_cmd::kSaveForStartup || command == ini_cmd::kSaveFromLogName ||
         command == ini_cmd::kBackupStamped || command == ini_cmd::kBackupAs ||
         command == ini_cmd::kRestore;
}

bool EntryViewIniCommands::IsEnabled(int command) const {
  return Handles(command) && IsIniCommandEnabled(command, GetInstanceIndex(c_.settingsPath()));
}

bool EntryViewIniCommands::OnCommand(int command) {
  // Past this point the result is true even when a dialog is cancelled: true means handled, not
  // saved.
  if (!IsEnabled(command)) return false;
  const std::string settings = c_.settingsPath();
  switch (command) {
    case ini_cmd::kSaveForStartup:
      if (auto typed = c_.dialogs.AskFileName()) SaveIniCopyAs(settings, c_.programFolder, *typed);
      break;
    case ini_cmd::kSaveFromLogName:
      if (c_.copyIniFromLogName) c_.copyIniFromLogName();
      break;
    case ini_cmd::kBackupStamped:
      BackupIniStamped(c_.programFolder, settings, c_.clock.NowUtc());
      break;
    case ini_cmd::kBackupAs:
      if (auto typed = c_.dialogs.AskFileName())
        SaveIniCopyAs(settings, JoinPath(c_.programFolder, "Backup"), *typed);
      break;
    case ini_cmd::kRestore: OnRestoreIni(); break;
  }
  return true;
}

void EntryViewIniCommands::OnRestoreIni() {
  // Emptied before the dialog opens, so a cancel also drops a request left from an earlier
  // restore.
  c_.restore = IniRestoreRequest{};
  IniRestoreChoice choice(c_.programFolder, c_.settingsPath());
  const std::optional<std::string> chosen = c_.dialogs.ChooseRestore(choice);
  // A path of 8 bytes or fewer counts as no choice; 9 is the shortest accepted.
  if (!chosen || chosen->size() <= 8) return;
  c_.restore.flag = 1;
  c_.restore.path = CutCp932(Utf8ToCp932(*chosen), 260);
  c_.box.Show(J("QUELBRIXを再起動してください"), "", MB_OK | MB_ICONEXCLAMATION);
  if (c_.closeMainWindow) c_.closeMainWindow();
}

}  // namespace qbx
