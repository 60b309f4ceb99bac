/*
 * Derives settings file names and an instance index from the base name of a path. Names based on
 * the program's own are first looked up in the folder; the one for a log is joined without a
 * lookup.
 */
#include "app/SettingsFileName.h"

#include "platform/Files.h"

namespace qbx {
namespace {

std::string InFolder(const std::string& folder, const std::string& name) {
  if (auto found = FindFileNoCase(folder, name)) return *found;
  return JoinPath(folder, name);
}

}  // namespace

std::string ProgramNameOf(std::string_view programPath) {
  std::string name = FileStemOf(programPath);
  // Without this fallback the names would shrink to ".ini" and "1.ini".
  return name.empty() ? std::string("quelbrix") : name;
}

SettingsFileNames SettingsFileNamesFor(const std::string& folder, std::string_view programPath) {
  SettingsFileNames names;
  names.folder = folder;
  names.programName = ProgramNameOf(programPath);
  names.first = InFolder(folder, names.programName + ".ini");
  names.second = InFolder(folder, names.programName + "1.ini");
  names.marker = InFolder(folder, names.programName + "1_d.tmp");
  return names;
}

int GetInstanceIndex(std::string_view settingsPath) {
  const std::string stem = FileStemOf(settingsPath);
  if (FileNameEqualNoCase(stem, "quelbrix")) return 0;
  if (FileNameEqualNoCase(stem, "quelbrix1")) return 1;
  // The index goes by fixed names: a program file named abc gets abc.ini and abc1.ini, and both
  // give 2.
  return 2;
}

std::string SettingsFileForLog(const std::string& folder, std::string_view logPath) {
  std::string base = FileStemOf(logPath);
  if (base.empty()) return {};
  return JoinPath(folder, base + ".ini");
}

}  // namespace qbx
