#include "platform/AppendLog.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/FileRecovery.h"
#include "platform/Files.h"

namespace qbx {
namespace {

// The writer's exclusive lock on the file, taken without waiting: false when another process
// holds it (its writer lives). Where the file system has no locks the file is written unlocked.
bool TakeWriterLock(int fd) { return FlockRetry(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK; }

// Whether the file at the path, not the one fd has open, is locked by a live writer.
bool AnotherWriterHolds(const std::string& path, int fd) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || DescriptorIsAtPath(fd, path)) return false;
  const int probe = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (probe < 0) return false;
  const bool held = !TakeWriterLock(probe);
  ::close(probe);  // the probe's own lock goes with it
  return held;
}

}  // namespace

bool AppendLog::Open() {
  // Never through a link, never into a pipe, a device or a folder: only a file of its own,
  // emptied once it is known to be one.
  const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = EINVAL;
    return false;
  }
  // Another live process writes this file (a run whose own lock file was taken from it): it is
  // neither emptied nor written.
  if (!TakeWriterLock(fd)) {
    ::close(fd);
    errno = EBUSY;
    return false;
  }
  if (::ftruncate(fd, 0) != 0) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return false;
  }
  fd_ = fd;
  SyncFolderOf(path_);
  return true;
}

AppendLog::~AppendLog() {
  if (fd_ >= 0) ::close(fd_);
}

bool AppendLog::Append(std::string_view data) {
  if (fd_ < 0 && !Open()) return false;
  const off_t before = ::lseek(fd_, 0, SEEK_END);
  while (!data.empty()) {
    const ssize_t n = ::write(fd_, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  if (data.empty() && ::fdatasync(fd_) == 0) {
    if (DescriptorIsAtPath(fd_, path_)) return true;
    // The file was removed or another took its name: what it holds is in no file a start
    // reads. Appends fail until Replace puts a file of this writer's at the path again.
    errno = ENOENT;
  }
  // A part written (a full disk) is cut off again, so that later appends follow whole ones.
  const int error = errno;
  if (before >= 0) [[maybe_unused]] const int cut = ::ftruncate(fd_, before);
  errno = error;
  return false;
}

bool AppendLog::PathUsable() const {
  struct stat st {};
  return ::lstat(path_.c_str(), &st) != 0 || S_ISREG(st.st_mode);
}

bool AppendLog::Replace(std::string_view data) {
  if (!PathUsable()) {
    errno = ENODEV;
    return false;
  }
  const std::string staged = StagingPathFor(path_);
  if (!WriteNewFile(staged, data)) return false;
  int fd = ::open(staged.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
  // Locked before it takes the name, so that no moment shows the journal unlocked; never put
  // in the place of a file another live writer holds.
  if (fd >= 0 && (!TakeWriterLock(fd) || AnotherWriterHolds(path_, fd_))) {
    ::close(fd);
    fd = -1;
    errno = EBUSY;
  }
  if (fd < 0 || !RenameDurably(staged, path_)) {
    const int error = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(staged.c_str());
    errno = error;
    return false;
  }
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
  return true;
}

bool AppendLog::Clear() { return fd_ < 0 || ::ftruncate(fd_, 0) == 0; }

void AppendLog::Remove() {
  if (fd_ < 0) return;
  // Unlinked while still locked, so that no other process takes the lock of a journal about to
  // go; a file that is no longer this writer's stays.
  if (DescriptorIsAtPath(fd_, path_)) ::unlink(path_.c_str());
  ::close(fd_);
  fd_ = -1;
}

}  // namespace qbx
