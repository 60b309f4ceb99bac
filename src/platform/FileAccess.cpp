/*
 * Judges a file by the permission bits that stat reports, so a symbolic link is judged by its
 * target.
 */
#include "platform/FileAccess.h"

#include <sys/stat.h>

namespace qbx {

bool IsReadOnlyFile(const std::string& path) {
  struct stat st;
  // A missing file or a folder gives false, so false does not prove that a write will succeed.
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace qbx
