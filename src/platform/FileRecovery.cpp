/*
 * Creates, renames and links files with flushes to disk, and takes apart the names of staging
 * files. A new file can be written with WriteNewFile and then moved into place with RenameDurably.
 * LeftoverWriterPid and ProcessRuns together tell whether the process named in a staging file
 * still exists. The parsing relies on the name format that StagingPathFor builds, so the two must
 * change together.
 */
#include "platform/FileRecovery.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Files.h"

namespace qbx {
namespace {

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

bool WriteNewFile(const std::string& path, std::string_view data) {
  return WriteNewFile(path, std::span<const std::string_view>(&data, 1));
}

bool WriteNewFile(const std::string& path, std::span<const std::string_view> pieces) {
  int fd;
  do {
    // O_EXCL refuses an existing file, so the unlink after a failure does not hit a file that was
    // there before the call.
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return false;
  bool ok = true;
  for (std::size_t i = 0; ok && i < pieces.size(); ++i) {
    const char* p = pieces[i].data();
    std::size_t left = pieces[i].size();
    while (ok && left > 0) {
      const ssize_t n = ::write(fd, p, left);
      if (n < 0) {
        if (errno != EINTR) ok = false;
        continue;
      }
      p += n;
      left -= static_cast<std::size_t>(n);
    }
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  // close runs after a failed write too, so the descriptor is not leaked, and its own error counts
  // as a failure.
  if (::close(fd) != 0) ok = false;
  if (!ok) ::unlink(path.c_str());
  return ok;
}


bool RenameDurably(const std::string& from, const std::string& to) {
  if (!RenameFile(from, to)) return false;
  SyncFolderOf(to);
  return true;
}

bool AddFileName(const std::string& from, const std::string& to) {
  if (::link(from.c_str(), to.c_str()) == 0) {
    SyncFolderOf(to);
    return true;
  }
  // A taken name is final. Any other link error, such as a file system without hard links, leads
  // to the copy.
  if (errno == EEXIST) return false;
  return CopyFileTo(from, to, true);
}

std::optional<std::int64_t> FileModifiedNs(const std::string& path) {
  struct stat st;
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return std::nullopt;
  return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

std::optional<long> LeftoverWriterPid(std::string_view name) {
  constexpr std::string_view kSuffix = ".tmp";
  if (name.size() <= kSuffix.size() || name.substr(name.size() - kSuffix.size()) != kSuffix) return std::nullopt;
  const std::size_t mark = name.rfind(".~");
  if (mark == std::string_view::npos || mark == 0) return std::nullopt;
  // For "log.txt.~812-3-77.tmp" mark is 7 and the fields are "812-3-77". The suffix holds no '~',
  // so the mark ends before it and the length cannot go below zero.
  const std::string_view fields = name.substr(mark + 2, name.size() - kSuffix.size() - mark - 2);
  const std::size_t a = fields.find('-');
  // A missing first '-' is passed on as npos, so the one check of b covers both separators.
  const std::size_t b = a == std::string_view::npos ? a : fields.find('-', a + 1);
  if (b == std::string_view::npos) return std::nullopt;
  const std::string_view pid = fields.substr(0, a);
  // Nine digits at most keep the value within a 32-bit long, so stol cannot throw.
  if (!AllDigits(pid) || pid.size() > 9 || !AllDigits(fields.substr(a + 1, b - a - 1)) ||
      !AllDigits(fields.substr(b + 1)))
    return std::nullopt;
  return std::stol(std::string(pid));
}

std::string LeftoverTargetName(std::string_view name) {
  // The last mark counts, as in LeftoverWriterPid, so a target whose own name holds ".~" comes
  // back whole.
  const std::size_t mark = name.rfind(".~");
  return std::string(mark == std::string_view::npos ? name : name.substr(0, mark));
}

int NotPlainFileReason(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return 0;
  if (S_ISDIR(st.st_mode)) return EISDIR;
  return S_ISREG(st.st_mode) ? 0 : ENODEV;
}

bool ProcessRuns(long pid) {
  // kill takes zero and negative ids as process groups, which would answer a different question.
  if (pid <= 0) return false;
  // Signal 0 only tests for the process; EPERM means that it exists but may not be signalled.
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

std::string FolderWriteProblem(const std::string& folder) {
  const std::string probe = StagingPathFor(JoinPath(folder, ".write-probe"));
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return SystemErrorText(errno);
  ::close(fd);
  ::unlink(probe.c_str());
  return {};
}

}  // namespace qbx
