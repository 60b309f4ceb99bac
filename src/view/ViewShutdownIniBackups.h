// The settings-file copies the exit makes: ten rotating snapshots per instance
// (Backup/<b>bk.ini newest, <b>bk-1.ini .. <b>bk-9.ini oldest, <b> "quelbrix" or "quelbrix1"),
// one time-stamped backup per calendar month (Backup/<YYYYMMDDhhmm>quelbrix.ini), and the
// restore of a chosen copy over the settings file. Every copy goes through a temporary file
// and rename; a copy that fails leaves its target as it was.
#pragma once

#include <cstdint>
#include <string>

namespace qbx {

struct IniRestoreRequest;

// Backup folder of the program folder (created when missing).
std::string IniBackupFolder(const std::string& programFolder);

// Exit rotation; only for the first and second instance's settings files. The restore path
// follows a snapshot that is renamed.
void RotateIniBackups(const std::string& programFolder, const std::string& settingsPath,
                      IniRestoreRequest& restore);
// Monthly exit backup: nothing when a Backup/*quelbrix.ini of this month exists.
void BackupIniOnExit(const std::string& programFolder, const std::string& settingsPath,
                     std::int64_t nowUtc);
// Carries out a pending restore: copies the chosen file over the settings file. False when
// nothing was restored. (The keeper hears of a restore and decides what it means for the
// files it keeps: LogBackup::SettingsFileRestored.)
bool RestoreIniAtExit(const IniRestoreRequest& restore, const std::string& settingsPath);

}  // namespace qbx
