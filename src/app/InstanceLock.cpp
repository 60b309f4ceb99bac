#include "app/InstanceLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Files.h"

namespace qbx {
namespace {

int OpenRetry(const char* path, int flags) {
  // Readable by all: a lock needs no more, and so another user's process can take it too and
  // sees a live run's (a lock file it could not open would have to count as held).
  int fd;
  do {
    fd = ::open(path, flags | O_CLOEXEC, 0644);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

enum class Witness { kFree, kHeld, kUnknown };

// Whether another process holds a lock on the open file: kUnknown when the file system has no
// locks for it (or it is not open).
Witness LockOf(int fd) {
  if (fd < 0) return Witness::kUnknown;
  if (FlockRetry(fd, LOCK_EX | LOCK_NB) == 0) {
    FlockRetry(fd, LOCK_UN);
    return Witness::kFree;
  }
  return errno == EWOULDBLOCK ? Witness::kHeld : Witness::kUnknown;
}

}  // namespace

int OpenForLocking(const std::string& path) {
  const int fd = OpenRetry(path.c_str(), O_RDWR | O_CREAT);
  if (fd >= 0) return fd;
  // A folder that can't be written: the file made when it still could be is locked read-only
  // (a lock needs no write access).
  return OpenRetry(path.c_str(), O_RDONLY);
}

InstanceLock::InstanceLock(std::string folder, std::string name)
    : lockPath_(JoinPath(folder, "." + name + ".lock")),
      gatePath_(JoinPath(folder, "." + name + ".start")),
      folder_(std::move(folder)) {}

InstanceLock::~InstanceLock() {
  Release();
  LeaveStartup();
  if (lockFd_ >= 0) ::close(lockFd_);
  if (folderFd_ >= 0) ::close(folderFd_);
}

bool InstanceLock::EnterStartup() {
  if (gateFd_ >= 0) return true;
  int fd = OpenForLocking(gatePath_);
  if (fd < 0) return false;
  if (FlockRetry(fd, LOCK_EX) != 0) {
    ::close(fd);
    return false;
  }
  gateFd_ = fd;
  return true;
}

void InstanceLock::LeaveStartup() {
  if (gateFd_ < 0) return;
  ::close(gateFd_);  // closing the last descriptor drops the lock
  gateFd_ = -1;
}

bool InstanceLock::OpenLocks() {
  if (!opened_) {
    opened_ = true;
    lockFd_ = OpenForLocking(lockPath_);
    if (lockFd_ < 0) {
      // A lock file there that this process cannot open (another user's) may be a live
      // instance's; none there and none can be made: the folder alone is locked.
      struct stat st {};
      lockFileUnopenable_ = ::lstat(lockPath_.c_str(), &st) == 0 || errno != ENOENT;
    }
    folderFd_ = OpenRetry(folder_.empty() ? "." : folder_.c_str(), O_RDONLY | O_DIRECTORY);
  }
  return lockFd_ >= 0 || folderFd_ >= 0;
}

bool InstanceLock::AnotherInstanceRuns() {
  if (!OpenLocks()) return lockFileUnopenable_;
  // Every live instance holds a shared lock on the folder and on the lock file. The folder's
  // tells of it still when the lock file was removed or replaced (a clean-up of dot files).
  const Witness folder = LockOf(folderFd_);
  if (folder == Witness::kHeld || LockOf(lockFd_) == Witness::kHeld) return true;
  if (folder == Witness::kFree) return false;
  // The folder tells nothing (a file system without locks on folders): a lock file that cannot
  // be opened counts as held.
  return lockFd_ < 0 && lockFileUnopenable_;
}

bool InstanceLock::Hold() {
  if (held_) return true;
  if (!OpenLocks()) return false;
  const bool folder = folderFd_ >= 0 && FlockRetry(folderFd_, LOCK_SH) == 0;
  const bool file = lockFd_ >= 0 && FlockRetry(lockFd_, LOCK_SH) == 0;
  held_ = folder || file;
  return held_;
}

void InstanceLock::Release() {
  if (!held_) return;
  if (lockFd_ >= 0) FlockRetry(lockFd_, LOCK_UN);
  if (folderFd_ >= 0) FlockRetry(folderFd_, LOCK_UN);
  held_ = false;
}

}  // namespace qbx
