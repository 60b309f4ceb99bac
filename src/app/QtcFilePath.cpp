/*
 * Builds the QTC path from the log's path, then checks it against the disk.
 */
#include "app/QtcFilePath.h"

#include "platform/Files.h"

namespace qbx {

std::string QtcFilePath(const std::string& logPath, const std::string& logFolder) {
  const std::string path =
      logPath.size() > 3 ? logPath.substr(0, logPath.size() - 3) + "qtc" : JoinPath(logFolder, "quelbr.qtc");
  // An exact name wins over one differing in case; with neither, the built path is returned.
  if (FileExists(path)) return path;
  if (auto found = FindFileNoCase(FolderOf(path), FileNameOf(path))) return *found;
  return path;
}

}  // namespace qbx
