/*
 * Copies the *.hdb files of one folder into a new folder named after the local time, and tells the
 * outcome in one message box. The command fills the dialog from the ini file, goes on only after
 * OK with choice 0, hands the folder to the copying function and stores it afterwards.
 */
#include "logio/HamlogBackup.h"

#include <cstdio>

#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/SettingsLoad.h"
#include "windows/CommonDialogs.h"

namespace qbx {
namespace {

constexpr const char* kCaption = "QUELBRIX";
constexpr std::size_t kFolderMax = 260;

// Zero padding keeps the names sorted by time: month 3, day 5, 07:09 gives 03050709 after the
// year. Seconds are left out, so two backups within one minute get the same name.
std::string Stamp(const IClock& clock) {
  const TimeFields t = LocalFields(clock.NowUtc());
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute);
  return text;
}

}  // namespace

void BrowseForHamlogFolder(ICommonDialogs& dialogs, HamlogBackupValues& values) {
  // The picker speaks CP932; the folder is a file-system path.
  std::string picked;
  // An empty pick counts as a cancel, so it can't wipe the folder already set.
  if (dialogs.BrowseForFolder(Utf8ToCp932(values.folder), picked, kBrowseHamlogFolder) == 1 && !picked.empty()) {
    values.folder = Cp932ToUtf8(picked);
  }
}

void BackupHamlogFiles(const HamlogBackupContext& context, const std::string& folder) {
  IMessageBox& box = *context.box;
  std::vector<std::string> names;
  for (const DirEntry& e : ListFolder(folder, "*.hdb")) {
    if (!e.isDirectory) names.push_back(e.name);
  }
  const std::string stamp = Stamp(*context.clock);
  if (names.empty()) {
    box.Show(J("HAMLOG hdbファイルが見つかりませんでした"), kCaption, MB_OK | MB_ICONERROR);
    return;
  }
  const std::string backupRoot = JoinPath(context.programFolder, "HamlogBackup");
  const std::string target = JoinPath(backupRoot, stamp);
  MakeFolder(backupRoot);
  if (!MakeNewFolder(target)) {
    box.Show(J("フォルダー") + PathForMessage(target + "/") + J("の作成に失敗しました。"), kCaption,
             MB_OK | MB_ICONERROR);
    return;
  }
  // One failed file does not stop the loop: the rest are still copied and finished copies stay,
  // but a single failure turns the closing message into the error.
  bool failed = false;
  for (const std::string& name : names) {
    const std::string to = JoinPath(target, name);
    const std::optional<std::string> bytes = ReadWholeFile(JoinPath(folder, name));
    if (!bytes || !WriteFileAtomic(to, *bytes)) failed = true;
  }
  const std::string where = PathForMessage(target + "/");
  if (failed) {
    box.Show(J("HAMLOG hdbファイルを\r\n") + where + J("\r\nにバックアップできませんでした。"), kCaption,
             MB_OK | MB_ICONERROR);
  } else {
    box.Show(std::to_string(names.size()) + J("個のHAMLOG hdbファイルを\r\n") + where +
                 J("\r\nにバックアップしました。"),
             kCaption, MB_OK | MB_ICONEXCLAMATION);
  }
}

void OnHamlogBackup(const HamlogBackupContext& context, IniStore& ini, IHamlogBackupDialog& dialog) {
  HamlogBackupValues values;
  values.choice = 0;
  values.folder = ReadPathSetting(ini, "Hamlog", "Folder");
  if (dialog.Run(values) != IDOK || values.choice != 0) return;
  const std::string folder = values.folder.substr(0, SjisSafeCutLength(values.folder, kFolderMax));
  BackupHamlogFiles(context, folder);
  // BackupHamlogFiles returns no result, so the folder is stored even when no file was found or a
  // copy failed.
  WritePathSetting(ini, "Hamlog", "Folder", folder);
}

}  // namespace qbx
