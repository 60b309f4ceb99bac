#include "platform/ProgramFolder.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

#include "platform/Files.h"

namespace qbx {
namespace {

std::string EnvOrEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

std::string HomeFolder() {
  std::string home = EnvOrEmpty("HOME");
  if (!home.empty()) return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/tmp";
}

// Copies every file of `from` that `to` lacks, folders included; nothing is overwritten.
bool CopyMissing(const std::string& from, const std::string& to) {
  if (!MakeFolder(to)) return false;
  bool ok = true;
  for (const auto& entry : ListFolder(from)) {
    const std::string source = JoinPath(from, entry.name);
    const std::string target = JoinPath(to, entry.name);
    if (entry.isDirectory) {
      ok = CopyMissing(source, target) && ok;
    } else if (!FileExists(target)) {
      ok = CopyFileTo(source, target, true) && ok;
    }
  }
  return ok;
}

}  // namespace

std::string ExecutableFolder() {
  char buffer[4096];
  ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  if (n <= 0) return std::string();
  return FolderOf(std::string_view(buffer, static_cast<std::size_t>(n)));
}

std::string ProgramFolder() {
  std::string folder = EnvOrEmpty("QUELBRIX_HOME");
  if (!folder.empty()) return folder;
  return JoinPath(HomeFolder(), ".local/share/quelbrix");
}

bool EnsureProgramFolder() {
  const std::string folder = ProgramFolder();
  if (!MakeFolder(folder)) return false;
  const std::string resources = ResourceFolder();
  if (!IsDirectory(resources)) return true;  // nothing shipped to copy
  return CopyMissing(resources, folder);
}

std::string ResourceFolder() {
  std::string folder = EnvOrEmpty("QUELBRIX_RES");
  if (!folder.empty()) return folder;
  const std::string beside = ExecutableFolder();
  if (beside.empty()) return std::string();
  const std::string res = JoinPath(beside, "res");
  if (IsDirectory(res)) return res;
  return JoinPath(FolderOf(beside), "share/quelbrix");
}

}  // namespace qbx
