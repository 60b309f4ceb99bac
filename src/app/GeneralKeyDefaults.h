// Defaults of the general settings that the program's start-up, the log's save and the
// backup read from the settings file themselves. The settings catalogue lists the same keys
// with these defaults, so the settings dialog and these readers agree.
#pragma once

namespace qbx {

inline constexpr int kBackupFileModeDefault = 1;  // [CurrentData] BackupFileMode: 1 backs up on exit
inline constexpr int kDelDayDefault = 60;         // [CurrentData] DELDAY: days a backup is kept
inline constexpr int kIniAutoMakeDefault = 1;     // [CurrentData] IniAutoMake: copy the settings with the log
inline constexpr int kIniSelDefault = 0;          // [CurrentData] IniSel: choose the settings file at start-up
inline constexpr int kMultiRunDefault = 0;        // [CurrentData] MultiRun: allow a second instance

}  // namespace qbx
