/*
 * Works on the settings files in the program folder and its Backup folder, with no state of its
 * own. The rotation frees the last place, moves the snapshots up one number each and copies the
 * present file into the first place. The monthly copy is written only after a search of the folder
 * finds no name with the same year and month. The restore relies on the rotation having kept the
 * request's path in step with the renames.
 */
#include "view/ViewShutdownIniBackups.h"

#include <cstdio>

#include "app/SettingsFileName.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "view/ViewStartup.h"

namespace qbx {
namespace {

// With base "quelbrix", 0 gives "quelbrixbk.ini" and 3 gives "quelbrixbk-3.ini".
std::string SnapshotName(const std::string& base, int n) {
  return n == 0 ? base + "bk.ini" : base + "bk-" + std::to_string(n) + ".ini";
}

// Renames a snapshot when present; the restore path follows it.
void ShiftIniSnapshot(const std::string& folder, const std::string& base, int from, int to,
                      IniRestoreRequest& restore) {
  const std::optional<std::string> old = FindFileNoCase(folder, SnapshotName(base, from));
  // A missing number is passed over, so a gap in the series moves up with the rest.
  if (!old) return;
  const std::string target = JoinPath(folder, SnapshotName(base, to));
  if (!RenameFile(*old, target)) return;
  // The request holds CP932 and the file names here are UTF-8, hence the conversion both ways.
  // After a failed rename the path is left alone, because the file still has its old name.
  if (!restore.path.empty() && Cp932ToUtf8(restore.path) == *old) restore.path = Utf8ToCp932(target);
}

}  // namespace

std::string IniBackupFolder(const std::string& programFolder) {
  const std::string folder = JoinPath(programFolder, "Backup");
  MakeFolder(folder);
  return folder;
}

void RotateIniBackups(const std::string& programFolder, const std::string& settingsPath,
                      IniRestoreRequest& restore) {
  const int index = GetInstanceIndex(settingsPath);
  if (index != 0 && index != 1) return;
  const std::string base = index == 0 ? "quelbrix" : "quelbrix1";
  const std::string folder = IniBackupFolder(programFolder);
  if (auto oldest = FindFileNoCase(folder, SnapshotName(base, 9))) DeleteFileAt(*oldest);
  // Runs downwards so that each target has just been vacated: 8 to 9, 7 to 8, and finally 0 to 1.
  // Counting upwards would run each file into the next one still in place.
  for (int n = 8; n >= 0; --n) ShiftIniSnapshot(folder, base, n, n + 1, restore);
  const std::string source =
      FindFileNoCase(programFolder, base + ".ini").value_or(JoinPath(programFolder, base + ".ini"));
  CopyFileTo(source, JoinPath(folder, SnapshotName(base, 0)), false);
}

void BackupIniOnExit(const std::string& programFolder, const std::string& settingsPath,
                     std::int64_t nowUtc) {
  const std::string folder = IniBackupFolder(programFolder);
  const TimeFields f = LocalFields(nowUtc);
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d", f.year, f.month, f.day, f.hour, f.minute);
  // The stamp "202403051430" gives "202403".
  const std::string yearMonth(stamp, 6);
  for (const DirEntry& e : ListFolder(folder, "*quelbrix.ini")) {
    // <YYYYMMDDhhmm>quelbrix.ini: characters 24 to 19 from the end are the year and month.
    if (e.isDirectory || e.name.size() < 24) continue;
    // For "202403051430quelbrix.ini", exactly 24 characters, the comparison starts at 0 and sees
    // "202403". Counting from the end keeps it right when something precedes the stamp.
    if (e.name.compare(e.name.size() - 24, 6, yearMonth) == 0) return;
  }
  CopyFileTo(settingsPath, JoinPath(folder, std::string(stamp) + "quelbrix.ini"), false);
}

bool RestoreIniAtExit(const IniRestoreRequest& restore, const std::string& settingsPath) {
  // Start-up resets the request to flag 0 and an empty path, so without a new request the settings
  // file stays untouched.
  if (restore.flag != 1 || restore.path.empty()) return false;
  return CopyFileTo(Cp932ToUtf8(restore.path), settingsPath, false);
}

}  // namespace qbx
