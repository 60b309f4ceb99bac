#include "app/InstanceLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/Files.h"

namespace qbx {
namespace {

int OpenRetry(const char* path, int flags) {
  int fd;
  do {
    fd = ::open(path, flags | O_CLOEXEC, 0600);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

}  // namespace

int OpenForLocking(const std::string& path) {
  const int fd = OpenRetry(path.c_str(), O_RDWR | O_CREAT);
  if (fd >= 0) return fd;
  // A folder that can't be written: the file made when it still could be is locked read-only
  // (a lock needs no write access).
  return OpenRetry(path.c_str(), O_RDONLY);
}

int FlockRetry(int fd, int op) {
  int r;
  do {
    r = ::flock(fd, op);
  } while (r != 0 && errno == EINTR);
  return r;
}

InstanceLock::InstanceLock(std::string folder, std::string name)
    : lockPath_(JoinPath(folder, "." + name + ".lock")),
      gatePath_(JoinPath(folder, "." + name + ".start")) {}

InstanceLock::~InstanceLock() {
  Release();
  LeaveStartup();
  if (lockFd_ >= 0) ::close(lockFd_);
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

bool InstanceLock::OpenLockFile() {
  if (lockFd_ >= 0) return true;
  lockFd_ = OpenForLocking(lockPath_);
  // No lock file and no way to make one: every instance of such a folder locks the folder
  // itself, so a second start is still seen.
  if (lockFd_ < 0) lockFd_ = OpenRetry(FolderOf(lockPath_).c_str(), O_RDONLY | O_DIRECTORY);
  return lockFd_ >= 0;
}

bool InstanceLock::AnotherInstanceRuns() {
  if (!OpenLockFile()) return false;
  if (FlockRetry(lockFd_, LOCK_EX | LOCK_NB) == 0) {
    FlockRetry(lockFd_, LOCK_UN);
    return false;
  }
  return errno == EWOULDBLOCK;
}

bool InstanceLock::Hold() {
  if (held_) return true;
  if (!OpenLockFile()) return false;
  if (FlockRetry(lockFd_, LOCK_SH) != 0) return false;
  held_ = true;
  return true;
}

void InstanceLock::Release() {
  if (!held_) return;
  FlockRetry(lockFd_, LOCK_UN);
  held_ = false;
}

}  // namespace qbx
