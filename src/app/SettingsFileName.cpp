#include "app/SettingsFileName.h"

#include <cctype>

#include "platform/Files.h"

namespace qbx {
namespace {

std::string BaseNameWithoutExtension(std::string_view path) {
  std::string name = FileNameOf(path);
  std::size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string InFolder(const std::string& folder, const std::string& name) {
  if (auto found = FindFileNoCase(folder, name)) return *found;
  return JoinPath(folder, name);
}

}  // namespace

std::string ProgramNameOf(std::string_view programPath) {
  std::string name = BaseNameWithoutExtension(programPath);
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
  std::string name = FileNameOf(settingsPath);
  std::size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.erase(dot);
  name = Lower(name);
  if (name == "quelbrix") return 0;
  if (name == "quelbrix1") return 1;
  return 2;
}

std::string SettingsFileForLog(const std::string& folder, std::string_view logPath) {
  std::string base = BaseNameWithoutExtension(logPath);
  if (base.empty()) return {};
  return JoinPath(folder, base + ".ini");
}

}  // namespace qbx
