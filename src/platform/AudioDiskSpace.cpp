/*
 * Asks the file system about the path, climbing to the parent folder each time that fails.
 */
#include "platform/AudioDiskSpace.h"

#include <sys/statvfs.h>

#include "platform/Files.h"

namespace qbx {

std::int64_t AudioFreeDiskBytes(const std::string& path) {
  std::string at = path.empty() ? std::string(".") : path;
  for (int depth = 0; depth < 64; ++depth) {
    struct statvfs st {};
    if (::statvfs(at.c_str(), &st) == 0)
      return static_cast<std::int64_t>(st.f_bavail) * static_cast<std::int64_t>(st.f_frsize);
    const std::string parent = FolderOf(at);
    // Ends the climb where no new parent is left, instead of repeating one failing question.
    if (parent.empty() || parent == at) break;
    at = parent;
  }
  return 0;
}

}  // namespace qbx
