#include "keeper/RunSeries.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/InstanceLock.h"
#include "keeper/LogJournal.h"
#include "platform/Files.h"

namespace qbx {
namespace {

// Times a lock is taken again when the file locked lost its name to another meanwhile.
constexpr int kLockAttempts = 8;

enum class Taken { kHeld, kLost, kTaken };

// Takes the exclusive lock of the file at path through fd, without waiting. kLost when the
// lock was taken but the file no longer stands at the path (it was removed or replaced in
// between: the lock then guards nothing).
Taken LockAtPath(int fd, const std::string& path) {
  if (FlockRetry(fd, LOCK_EX | LOCK_NB) != 0) return Taken::kHeld;
  return DescriptorIsAtPath(fd, path) ? Taken::kTaken : Taken::kLost;
}

void CloseIfOpen(int fd) {
  if (fd >= 0) ::close(fd);
}

// The lock of the journal at path, when one stands there: a live run's writer holds it. fd is
// the descriptor holding it (-1 when there is no journal to lock: nothing there, or a link or
// something else than a file, which no run writes into).
Taken LockJournal(const std::string& path, int& fd) {
  fd = -1;
  struct stat there {};
  if (::lstat(path.c_str(), &there) != 0) return errno == ENOENT ? Taken::kTaken : Taken::kHeld;
  if (!S_ISREG(there.st_mode)) return Taken::kTaken;
  int opened;
  do {
    opened = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  } while (opened < 0 && errno == EINTR);
  if (opened < 0) return errno == ENOENT || errno == ELOOP ? Taken::kTaken : Taken::kHeld;
  struct stat st {};
  if (::fstat(opened, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(opened);
    return Taken::kTaken;
  }
  const Taken taken = LockAtPath(opened, path);
  if (taken == Taken::kTaken)
    fd = opened;
  else
    ::close(opened);
  return taken;
}

}  // namespace

RunSeries::~RunSeries() {
  // The locks go with the descriptors.
  CloseIfOpen(journalFd_);
  CloseIfOpen(fd_);
}

std::vector<std::string> RunSeries::Names() {
  std::vector<std::string> names{"temp"};
  for (int n = 1; n <= 9; ++n) names.push_back("temp" + std::to_string(n));
  return names;
}

std::string RunSeries::JournalPath() const { return JoinPath(folder_, JournalName(name_)); }

std::string RunSeries::LockPath() const { return JoinPath(folder_, "." + name_ + ".lock"); }

bool RunSeries::JournalLeft() const {
  struct stat st {};
  return ::lstat(JournalPath().c_str(), &st) == 0;
}

std::unique_ptr<RunSeries> RunSeries::TryLock(const std::string& folder, std::string_view name) {
  const std::string lockPath = JoinPath(folder, "." + std::string(name) + ".lock");
  const std::string journalPath = JoinPath(folder, JournalName(name));
  for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
    const int fd = OpenForLocking(lockPath);
    if (fd < 0) {
      // A lock file that cannot be opened (another user's) may be a live run's: the series is
      // not this run's to take.
      struct stat st {};
      if (::lstat(lockPath.c_str(), &st) == 0 || errno != ENOENT) return nullptr;
      // None there and none can be made (the folder cannot be written, or is missing): no run
      // holds a lock here, and nothing written here works. The series is handed out unlocked,
      // so that the run's writes fail and say why, unless a live writer holds its journal.
      int journalFd = -1;
      if (LockJournal(journalPath, journalFd) != Taken::kTaken) return nullptr;
      return std::unique_ptr<RunSeries>(new RunSeries(folder, std::string(name), -1, journalFd));
    }
    const Taken series = LockAtPath(fd, lockPath);
    if (series != Taken::kTaken) {
      ::close(fd);
      if (series == Taken::kHeld) return nullptr;
      continue;
    }
    // The series' lock file may have been removed under a live run, which then holds the lock
    // of a file no longer there: its journal's lock still tells that it lives.
    int journalFd = -1;
    const Taken journal = LockJournal(journalPath, journalFd);
    if (journal == Taken::kTaken) return std::unique_ptr<RunSeries>(new RunSeries(folder, std::string(name), fd, journalFd));
    ::close(fd);
    if (journal == Taken::kHeld) return nullptr;
  }
  return nullptr;
}

std::vector<std::string> RunSeries::ClaimOrder(std::string_view preferred) {
  std::vector<std::string> order{std::string(preferred)};
  for (const std::string& name : Names())
    if (name != preferred) order.push_back(name);
  return order;
}

std::unique_ptr<RunSeries> RunSeries::TakeFree(const std::string& folder, std::string_view name) {
  std::unique_ptr<RunSeries> series = TryLock(folder, name);
  return series && !series->JournalLeft() ? std::move(series) : nullptr;
}

std::unique_ptr<RunSeries> RunSeries::Claim(const std::string& folder, std::string_view preferred) {
  for (const std::string& name : ClaimOrder(preferred))
    if (std::unique_ptr<RunSeries> series = TakeFree(folder, name)) return series;
  return nullptr;
}

bool RunSeries::KeepHold() {
  const std::string path = LockPath();
  if (DescriptorIsAtPath(fd_, path)) return true;
  // Removed or replaced, or never made (a folder that could not be written then).
  const int fd = OpenForLocking(path);
  if (fd < 0) return false;
  if (LockAtPath(fd, path) != Taken::kTaken) {
    ::close(fd);
    return false;
  }
  CloseIfOpen(fd_);
  fd_ = fd;
  return true;
}

void RunSeries::ReleaseJournal() {
  CloseIfOpen(journalFd_);
  journalFd_ = -1;
}

}  // namespace qbx
