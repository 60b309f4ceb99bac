#include "app/RunMark.h"

#include <unistd.h>

#include "platform/FileRecovery.h"
#include "platform/Files.h"

namespace qbx {

std::string RunMark::PathFor(const std::string& programFolder, const std::string& settingsPath) {
  return JoinPath(programFolder, "." + LowerFileName(FileStemOf(settingsPath)) + ".running");
}

std::optional<std::int64_t> RunMark::LeftByPreviousRun() const { return FileModifiedNs(path_); }

bool RunMark::Set() const {
  // Written anew, so that its time is this run's start.
  DeleteFileAt(path_);
  return WriteFileAtomic(path_, "pid=" + std::to_string(::getpid()) + "\n");
}

void RunMark::Clear() const { DeleteFileAt(path_); }

}  // namespace qbx
