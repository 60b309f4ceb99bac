// Names the program derives from its own file name: the settings files of the first and the
// second instance, the second instance's marker file, and the instance index of a settings
// file.
#pragma once

#include <string>
#include <string_view>

namespace qbx {

struct SettingsFileNames {
  std::string folder;       // the program folder
  std::string programName;  // base name of the program file, normally "quelbrix"
  std::string first;        // <folder>/<program name>.ini
  std::string second;       // <folder>/<program name>1.ini
  std::string marker;       // <folder>/<program name>1_d.tmp
};

// Base name of the program file without folder and extension ("/usr/bin/quelbrix" ->
// "quelbrix"); "quelbrix" when the path names nothing.
std::string ProgramNameOf(std::string_view programPath);

// The names in the program folder. An existing file whose name differs only in case is
// taken under its own spelling.
SettingsFileNames SettingsFileNamesFor(const std::string& folder, std::string_view programPath);

// 0 for a settings file named quelbrix.ini, 1 for quelbrix1.ini (any case), 2 for any other.
int GetInstanceIndex(std::string_view settingsPath);

// The settings file kept beside the program for a log: <folder>/<log base name>.ini.
// Empty when the log text names no file.
std::string SettingsFileForLog(const std::string& folder, std::string_view logPath);

}  // namespace qbx
