// The backup of Hamlog's database files (menu "HAMLOGデータのバックアップ", also offered before
// the Hamlog CSV export): every *.hdb file of Hamlog's folder copied into
// <program folder>/HamlogBackup/<YYYYmmddHHMM>/.
#pragma once

#include <string>

namespace qbx {

class IClock;
class ICommonDialogs;
class IMessageBox;
class IniStore;

inline constexpr int kHamlogBackupCommand = 33023;

// The values of CDlgHamlogBackup.
struct HamlogBackupValues {
  int choice = 0;      // 0 "バックアップを行う", 1 "バックアップを行わない"
  std::string folder;  // Hamlog's folder (UTF-8 path)
};

class IHamlogBackupDialog {
 public:
  virtual ~IHamlogBackupDialog() = default;
  // Runs the dialog modally with the values; IDOK or IDCANCEL (values as the operator left them).
  virtual int Run(HamlogBackupValues& values) = 0;
};

// The folder picker of the dialog's folder button: the picked folder replaces values.folder; a
// cancelled picker changes nothing.
void BrowseForHamlogFolder(ICommonDialogs& dialogs, HamlogBackupValues& values);

struct HamlogBackupContext {
  std::string programFolder;
  const IClock* clock = nullptr;
  IMessageBox* box = nullptr;
};

// Copies the *.hdb files of the folder (UTF-8) into a new stamped backup folder and tells the
// outcome in a message box.
void BackupHamlogFiles(const HamlogBackupContext& context, const std::string& folder);

// The command: the dialog set up from [Hamlog] Folder; after OK with choice 0 the backup runs
// and the folder is stored. Anything else changes nothing.
void OnHamlogBackup(const HamlogBackupContext& context, IniStore& ini, IHamlogBackupDialog& dialog);

}  // namespace qbx
