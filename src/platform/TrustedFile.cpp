#include "platform/TrustedFile.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {

namespace {

std::string RealPath(const std::string& path) {
  char* real = ::realpath(path.empty() ? "." : path.c_str(), nullptr);
  if (!real) return std::string();
  std::string out(real);
  std::free(real);
  return out;
}

// The group is the owner's own: the owner's primary group, with no member named but the owner.
bool OwnersOwnGroup(const struct stat& st) {
  const passwd* owner = ::getpwuid(st.st_uid);
  if (!owner || owner->pw_gid != st.st_gid || !owner->pw_name) return false;
  const std::string name = owner->pw_name;
  const group* g = ::getgrgid(st.st_gid);
  if (!g) return false;
  for (char** member = g->gr_mem; member && *member; ++member)
    if (name != *member) return false;
  return true;
}

// One file or folder: owner, then who else may write it. strict: the sticky bit does not help.
std::string Judge(const std::string& path, bool strict) {
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) return Utf8ToCp932(path) + J(" を調べられません: ") + Utf8ToCp932(std::strerror(errno));
  if (st.st_uid != 0 && st.st_uid != ::geteuid())
    return Utf8ToCp932(path) + J(" の所有者が root でも実行中のユーザーでもありません");
  const bool sticky = !strict && (st.st_mode & S_ISVTX) != 0;
  if ((st.st_mode & S_IWOTH) != 0 && !sticky) return Utf8ToCp932(path) + J(" はだれでも書き込めます");
  if ((st.st_mode & S_IWGRP) != 0 && !sticky && !OwnersOwnGroup(st))
    return Utf8ToCp932(path) + J(" はグループの他のユーザーも書き込めます");
  return std::string();
}

// A folder (a real path) and every folder above it.
std::string JudgeFolders(std::string folder) {
  bool strict = true;
  for (;;) {
    if (std::string why = Judge(folder, strict); !why.empty()) return why;
    if (folder == "/" || folder.empty()) return std::string();
    folder = FolderOf(folder);
    strict = false;
  }
}

}  // namespace

std::string UntrustedReason(const std::string& path) {
  const std::string real = RealPath(path);
  if (real.empty()) return Utf8ToCp932(path) + J(" が見つかりません");
  struct stat st{};
  if (::stat(real.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return Utf8ToCp932(path) + J(" はファイルではありません");
  if (std::string why = Judge(real, true); !why.empty()) return why;
  const std::string lies = FolderOf(real);
  if (std::string why = JudgeFolders(lies); !why.empty()) return why;
  const std::string named = RealPath(FolderOf(path));
  if (named.empty()) return Utf8ToCp932(path) + J(" のフォルダーが見つかりません");
  if (named != lies) return JudgeFolders(named);
  return std::string();
}

}  // namespace qbx
