// The general settings that the program's start-up, the log's save, the backup and the main
// frame read from the settings file themselves, with their defaults and valid ranges. The
// settings catalogue builds its rows of these keys from this table, so the settings dialog
// and these readers agree.
#pragma once

#include <climits>
#include <string_view>

namespace qbx {

class IniStore;

inline constexpr int kBackupFileModeDefault = 1;  // [CurrentData] BackupFileMode: 1 backs up on exit
inline constexpr int kDelDayDefault = 60;         // [CurrentData] DELDAY: days a backup is kept
inline constexpr int kIniAutoMakeDefault = 1;     // [CurrentData] IniAutoMake: copy the settings with the log
inline constexpr int kIniSelDefault = 0;          // [CurrentData] IniSel: choose the settings file at start-up
inline constexpr int kMultiRunDefault = 0;        // [CurrentData] MultiRun: allow a second instance
inline constexpr int kTopMostDefault = 0;         // [CurrentData] TopMost: the main window on top

enum class GeneralKey : int { BackupFileMode, DelDay, IniAutoMake, IniSel, MultiRun, TopMost };

struct GeneralKeyRow {
  GeneralKey id;
  const char* key;  // under [CurrentData]
  int def;
  int lo = INT_MIN;  // a value outside lo..hi reads as the default
  int hi = INT_MAX;
};

inline constexpr GeneralKeyRow kGeneralKeyRows[] = {
    {GeneralKey::BackupFileMode, "BackupFileMode", kBackupFileModeDefault},
    // A backup is kept at least a day: 0 or less would delete every older backup at once.
    {GeneralKey::DelDay, "DELDAY", kDelDayDefault, 1, 999},
    {GeneralKey::IniAutoMake, "IniAutoMake", kIniAutoMakeDefault},
    {GeneralKey::IniSel, "IniSel", kIniSelDefault},
    {GeneralKey::MultiRun, "MultiRun", kMultiRunDefault},
    {GeneralKey::TopMost, "TopMost", kTopMostDefault},
};

// One of these keys as the settings file holds it now (the default when it is missing or out
// of range).
int ReadGeneralKey(const IniStore& ini, GeneralKey key);

}  // namespace qbx
