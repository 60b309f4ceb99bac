// The settings-file copies an operator makes on command (a copy for the start-up choice, a
// time-stamped and a named backup) and the choice of a snapshot or backup to restore at the
// next exit. Paths here are UTF-8 (file system); typed names arrive as CP932.
#pragma once

#include "app/MenuCommandIds.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qbx {


// All but the copy named after the log serve only the first and second instance's files.
bool IsIniCommandEnabled(int command, int instanceIndex);

// The file name for a typed name: ".ini" appended unless the name ends in ".ini" (lower case)
// and is longer than four characters; empty when nothing was typed. CP932 in and out.
std::string IniFileNameFor(std::string_view typed);

// Copies the settings file to the typed name in the folder (created when missing), overwriting.
// Returns the path written, empty when nothing was typed or the copy failed.
std::string SaveIniCopyAs(const std::string& settingsPath, const std::string& folder,
                          std::string_view typed);

// <program folder>/Backup/<YYYYMMDDhhmm>quelbrix.ini of the local time now.
std::string StampedIniBackupPath(const std::string& programFolder, std::int64_t nowUtc);
// Copies the settings file there (the Backup folder created when missing); empty on failure.
std::string BackupIniStamped(const std::string& programFolder, const std::string& settingsPath,
                             std::int64_t nowUtc);

// The exit time a settings file records ("CloseTime=YYYYMMDDhhmmss") as "YYYY/MM/DD/ hh:mm:ss";
// empty when the file has no such line with exactly 14 digits.
std::string ReadCloseTime(const std::string& path);

// Names of the Backup folder's *.ini files other than the numbered exit snapshots, sorted.
std::vector<std::string> FillOtherBackups(const std::string& backupFolder);

// The restore dialog's state: the ten snapshot buttons, the other backups and the path to
// restore (its path box).
class IniRestoreChoice {
 public:
  // settingsPath decides the snapshot base: "quelbrix1" for the second instance's file.
  IniRestoreChoice(const std::string& programFolder, const std::string& settingsPath);

  // Caption of button n (0 newest .. 9 oldest): "<time> (<name>)", empty when missing.
  const std::array<std::string, 10>& captions() const { return captions_; }
  const std::vector<std::string>& otherBackups() const { return others_; }
  const std::string& path() const { return path_; }

  void OnSnapshotButton(int n);
  // The drop-down closed with entry `index` selected (-1: none); an empty list changes nothing.
  void OnListCloseUp(int index);

 private:
  std::string backupFolder_;
  std::array<std::string, 10> names_;     // actual file names of the snapshots present
  std::array<std::string, 10> captions_;
  std::vector<std::string> others_;
  std::string path_;
};

}  // namespace qbx
