#include "platform/ProgramFolder.h"

#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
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

// How far the copy of the shipped data goes: a folder of it that holds more (a link loop, a
// tree copied in by mistake) is copied only this far.
constexpr int kShippedDepthMax = 8;
constexpr int kShippedEntriesMax = 10000;

std::string RealPathOf(const std::string& path) {
  char* real = ::realpath(path.c_str(), nullptr);
  if (!real) return std::string();
  std::string out(real);
  std::free(real);
  return out;
}

// Inside the folder root (a real path) or the folder itself.
bool Inside(const std::string& path, const std::string& root) {
  return path == root || (path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
                          (root == "/" || path[root.size()] == '/'));
}

// Copies every file of `from` that `to` lacks, folders included; nothing is overwritten. A link
// is taken only to a file inside root; a link to a folder is never followed. Stops (false) past
// kShippedDepthMax folders down or kShippedEntriesMax entries.
bool CopyMissing(const std::string& from, const std::string& to, const std::string& root, int depth, int& entries) {
  if (depth > kShippedDepthMax || !MakeFolder(to)) return false;
  bool ok = true;
  for (const auto& entry : ListFolder(from)) {
    if (++entries > kShippedEntriesMax) return false;
    const std::string source = JoinPath(from, entry.name);
    const std::string target = JoinPath(to, entry.name);
    struct stat st{};
    if (::lstat(source.c_str(), &st) != 0) continue;
    if (S_ISLNK(st.st_mode)) {
      const std::string real = RealPathOf(source);
      if (real.empty() || !Inside(real, root) || ::stat(real.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    }
    if (S_ISDIR(st.st_mode)) {
      ok = CopyMissing(source, target, root, depth + 1, entries) && ok;
    } else if (S_ISREG(st.st_mode) && !FileExists(target)) {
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
  const std::string root = RealPathOf(resources);  // the shipped folder may itself be a link
  if (root.empty()) return true;
  int entries = 0;
  return CopyMissing(root, folder, root, 0, entries);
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
