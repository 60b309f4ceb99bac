/*
 * Wraps the POSIX file calls for reading, writing, listing and comparing files, and adds helpers
 * for paths, wildcards and splitting text. Whole-file reads go through ReadRegularFile, which
 * checks kind and size both before and after opening. WriteFileAtomic stages the data beside the
 * target and renames it over; CopyFileTo joins the two. Reading and atomic writing leave their
 * reason in errno, so a caller must save it before another call changes it; SystemErrorText turns
 * it into message text. The only state kept between calls is the counter in StagingPathFor.
 */
#include "platform/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include "platform/AsciiChars.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

// Links followed before a chain is taken for a loop, as the system itself does.
constexpr int kMaxLinkDepth = 40;

// write may take fewer bytes than asked, so the loop goes on from where it stopped. On false,
// errno still holds the reason, which WriteFileAtomic picks up.
bool WriteAll(int fd, std::string_view data) {
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// The file a write to path replaces: path itself, or for a symbolic link the entry at the end
// of its chain of links (which need not exist yet: a dangling link gets its file). False,
// with errno ELOOP, for a chain that does not end.
bool ResolveWriteTarget(const std::string& path, std::string& target) {
  target = path;
  for (int depth = 0; depth <= kMaxLinkDepth; ++depth) {
    struct stat st;
    // An entry that is missing or not a link ends the chain. A failing lstat counts as success
    // here, and the later open reports any real problem.
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    // One byte more than the reported length lets a completely filled buffer show that the text
    // was cut. Some virtual file systems report a length of 0 for links, hence the fixed size.
    std::string link(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 4096, '\0');
    const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
    if (n < 0) return false;
    if (static_cast<std::size_t>(n) >= link.size()) {  // the link grew while it was read
      errno = ENAMETOOLONG;
      return false;
    }
    link.resize(static_cast<std::size_t>(n));
    // A relative link counts from the folder of the link, not from the working folder: "/a/b"
    // pointing to "../c" gives "/a/../c".
    target = link.front() == '/' ? link : JoinPath(FolderOf(target), link);
  }
  errno = ELOOP;
  return false;
}

}  // namespace

// The process id keeps programs apart and the counter keeps calls and threads of one program
// apart. The clock part makes a clash with a leftover unlikely when the system reuses a process
// id. LeftoverWriterPid parses this form.
std::string StagingPathFor(const std::string& target) {
  static std::atomic<unsigned> counter{0};
  const auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
  return target + ".~" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
         std::to_string(tick & 0xFFFFFF) + ".tmp";
}

void SyncFolderOf(std::string_view path) {
  const std::string folder = FolderOf(path);
  // FolderOf gives an empty text for a bare file name, which means the working folder.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool FileExists(const std::string& path) {
  struct stat st;
  // stat follows links, so a dangling link counts as missing.
  return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

bool IsDirectory(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool CopyFileTo(const std::string& from, const std::string& to, bool failIfExists) {
  // Checked first because a folder can be neither read as a file nor replaced by one.
  if (IsDirectory(from) || IsDirectory(to)) return false;
  if (failIfExists && FileExists(to)) return false;
  auto data = ReadWholeFile(from);
  if (!data) return false;
  if (!WriteFileAtomic(to, *data)) return false;
  // A copy keeps the source's modification time.
  struct stat st;
  if (::stat(from.c_str(), &st) == 0) {
    // Only whole seconds are set: a source changed at 10.7 s gives a copy marked 10.0 s, so
    // FileModifiedNs can differ between the two. The result is not checked, as the data is already
    // in place.
    struct timeval times[2];
    times[0].tv_sec = st.st_atime;
    times[0].tv_usec = 0;
    times[1].tv_sec = st.st_mtime;
    times[1].tv_usec = 0;
    ::utimes(to.c_str(), times);
  }
  return true;
}

bool RenameFile(const std::string& from, const std::string& to) {
  if (from.empty() || to.empty()) return false;
  return ::rename(from.c_str(), to.c_str()) == 0;
}

bool DeleteFileAt(const std::string& path) {
  // IsDirectory follows links, so a link to a folder is refused as well.
  if (path.empty() || IsDirectory(path)) return false;
  return ::unlink(path.c_str()) == 0;
}

bool MakeFolder(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  // The error code only keeps this call from throwing. The check below decides, so a folder that
  // existed already counts as success.
  std::filesystem::create_directories(path, ec);
  return IsDirectory(path);
}

// mkdir tests and creates in one step, so of two callers after the same name only one gets true.
bool MakeNewFolder(const std::string& path) { return !path.empty() && ::mkdir(path.c_str(), 0777) == 0; }

std::vector<DirEntry> ListFolder(const std::string& folder, std::string_view pattern) {
  std::vector<DirEntry> out;
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return out;
  while (struct dirent* e = ::readdir(dir)) {
    std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    if (!WildcardMatch(pattern, name)) continue;
    DirEntry entry;
    entry.name = std::string(name);
    struct stat st;
    // An entry whose stat fails, such as a dangling link, is still listed, with zero time and size
    // and not as a folder.
    if (::stat(JoinPath(folder, name).c_str(), &st) == 0) {
      entry.mtime = static_cast<std::int64_t>(st.st_mtime);
      entry.size = static_cast<std::int64_t>(st.st_size);
      entry.isDirectory = S_ISDIR(st.st_mode);
    }
    out.push_back(std::move(entry));
  }
  ::closedir(dir);
  // readdir promises no order. Names sort by byte, so "B" comes before "a".
  std::sort(out.begin(), out.end(), [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
  return out;
}

// Matches greedily and goes back only to the latest '*', which is enough because an earlier one
// never needs to take more. For "*ab" and "aab" the star first takes nothing, fails at the second
// 'a', then takes one byte and matches. '?' stands for one byte, so a UTF-8 character of three
// bytes needs three of them.
bool WildcardMatch(std::string_view pattern, std::string_view name) {
  // "*.*" means every name, with or without an extension.
  if (pattern == "*.*") pattern = "*";
  std::size_t p = 0, n = 0;
  std::size_t starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      // Remembers where the star stands and where its text begins; at first it takes nothing.
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || AsciiLower(pattern[p]) == AsciiLower(name[n]))) {
      ++p;
      ++n;
    } else if (starP != std::string_view::npos) {
      // Mismatch after a star: the star takes one byte more and the rest of the pattern is tried
      // again from there.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // The name is used up, so only stars, which may match nothing, could be passed over.
  return p == pattern.size();
}

std::optional<FileIdentity> FileIdentityOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  FileIdentity id;
  id.size = static_cast<std::int64_t>(st.st_size);
  // Nanoseconds can tell apart two writes within the same second where the file system records
  // them.
  id.mtimeNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  id.inode = static_cast<std::uint64_t>(st.st_ino);
  return id;
}

int FlockRetry(int fd, int op) {
  int r;
  do {
    r = ::flock(fd, op);
  } while (r != 0 && errno == EINTR);
  return r;
}

// File numbers are unique only within one device, so both are compared. A negative descriptor or a
// missing path gives false.
bool DescriptorIsAtPath(int fd, const std::string& path) {
  struct stat open {};
  struct stat there {};
  return fd >= 0 && ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &there) == 0 && open.st_dev == there.st_dev &&
         open.st_ino == there.st_ino;
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat first {};
  struct stat second {};
  // stat follows links, and two hard links to the same data also count as one file.
  if (::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0)
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
  return AbsolutePath(a) == AbsolutePath(b);
}

std::string AbsolutePath(std::string_view path) {
  if (path.empty()) return {};
  std::string whole;
  if (path.front() != '/') {
    std::string here(256, '\0');
    // getcwd reports ERANGE when the buffer is too small, so it is doubled until the path fits.
    while (!::getcwd(here.data(), here.size())) {
      if (errno != ERANGE) return std::string(path);  // no working folder to join: left as it is
      here.resize(here.size() * 2);
    }
    here.resize(std::strlen(here.c_str()));
    whole = here + "/";
  }
  whole += path;
  // The steps are views into whole, which must stay unchanged until the result is built.
  std::vector<std::string_view> steps;
  std::string_view rest = whole;
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    const std::string_view step = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    if (step.empty() || step == ".") continue;
    // In "/a/b" the path "../x/./y" becomes "/a/x/y". A ".." at the root has nothing to remove and
    // is dropped.
    if (step == "..") {
      if (!steps.empty()) steps.pop_back();
      continue;
    }
    steps.push_back(step);
  }
  std::string out;
  for (const std::string_view step : steps) {
    out += '/';
    out += step;
  }
  // No steps left means the root itself.
  return out.empty() ? "/" : out;
}

std::optional<std::string> FindFileNoCase(const std::string& folder, std::string_view name) {
  if (name.empty()) return std::nullopt;
  std::string exact = JoinPath(folder, name);
  // The exact spelling wins over every other one and spares reading the folder.
  if (FileExists(exact)) return exact;
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return std::nullopt;
  std::optional<std::string> best;
  while (struct dirent* e = ::readdir(dir)) {
    std::string_view entry = e->d_name;
    if (!FileNameEqualNoCase(entry, name)) continue;
    // Several spellings of one name: take the first in byte order, so the choice is stable.
    if (!best || entry < std::string_view(*best)) best = std::string(entry);
  }
  ::closedir(dir);
  if (!best) return std::nullopt;
  return JoinPath(folder, *best);
}

namespace {

// The reason a file of that status is refused, or 0.
int RefusalOf(const struct stat& st, std::int64_t maxBytes) {
  if (S_ISDIR(st.st_mode)) return EISDIR;
  if (!S_ISREG(st.st_mode)) return ENODEV;
  // A file of exactly maxBytes is still accepted.
  if (static_cast<std::int64_t>(st.st_size) > maxBytes) return EFBIG;
  return 0;
}

}  // namespace

std::optional<std::string> ReadRegularFile(const std::string& path, std::int64_t maxBytes) {
  // The path is looked at before it is opened: opening a device may have effects of its own.
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  if (const int refusal = RefusalOf(st, maxBytes)) {
    errno = refusal;
    return std::nullopt;
  }
  // O_NONBLOCK matters if a FIFO has taken the name since the check: a plain open would wait for a
  // writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  // The path may name something else by now: the open file is checked again.
  int error = ::fstat(fd, &st) == 0 ? RefusalOf(st, maxBytes) : errno;
  std::string data;
  // The size is only a hint for the memory; the loop reads until the end whatever stat said.
  if (error == 0 && st.st_size > 0) data.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  while (error == 0) {
    const ssize_t n = ::read(fd, buffer, sizeof(buffer));
    if (n < 0) {
      if (errno != EINTR) error = errno;
      // Back to the loop condition, which ends the loop if an error was set and reads again after
      // a signal.
      continue;
    }
    if (n == 0) break;
    // A file that grows while it is read is held to the bound as well.
    if (static_cast<std::int64_t>(data.size()) + n > maxBytes) {
      error = EFBIG;
      break;
    }
    data.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (error != 0) {
    // Set after close, which could have overwritten errno.
    errno = error;
    return std::nullopt;
  }
  return data;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  return ReadRegularFile(path, kWholeFileMaxBytes);
}

int RegularFileRefusal(const std::string& path, std::int64_t maxBytes) {
  struct stat st;
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return 0;
  return RefusalOf(st, maxBytes);
}

bool WriteFileAtomic(const std::string& path, std::string_view data) {
  if (path.empty()) {
    // No system call has failed here, so the reason that callers read is set by hand.
    errno = ENOENT;
    return false;
  }
  // Through a symbolic link the file it points to is replaced and the link stays a link; the
  // temporary file lies beside that file, so the rename never crosses a disk.
  std::string target;
  if (!ResolveWriteTarget(path, target)) return false;
  // Keep the permissions of the file being replaced.
  mode_t mode = 0666;
  struct stat old;
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) mode = old.st_mode & 07777;

  std::string temp;
  int fd = -1;
  // EEXIST means that another file holds the staging name. Each attempt gets a new name because
  // the counter moves on; any other error ends the write at once.
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = StagingPathFor(target);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;

  // errno keeps the reason of the first step that failed.
  int error = 0;
  // The data must reach the disk before the rename, or a power cut could leave the target's name
  // on an incomplete file.
  if (!WriteAll(fd, data) || ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  // rename replaces the old file in one step, so a reader opening the path finds either the old
  // contents or the new.
  if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    // The unlink above may change errno, so the saved reason is put back.
    errno = error;
    return false;
  }
  SyncFolderOf(target);  // the rename itself outlives a power cut
  return true;
}

// Errors with a text of their own give that text alone; the others give the system's text with the
// number behind it.
std::string SystemErrorText(int error) {
  const char* text = nullptr;
  switch (error) {
    case ENOSPC: text = "空き容量がありません"; break;
    case EDQUOT: text = "ディスクの使用量の上限に達しました"; break;
    case EFBIG: text = "ファイルが大きすぎます"; break;
    case EROFS: text = "読み取り専用のドライブです"; break;
    case EACCES:
    case EPERM: text = "アクセスが拒否されました"; break;
    case ENOENT: text = "フォルダーまたはファイルが見つかりません"; break;
    case ENOTDIR: text = "パスの途中がフォルダーではありません"; break;
    case EISDIR: text = "同じ名前のフォルダーがあります"; break;
    case ENAMETOOLONG: text = "ファイル名が長すぎます"; break;
    case ELOOP: text = "シンボリックリンクが循環しています"; break;
    case EIO: text = "入出力エラーが発生しました"; break;
    case EMFILE:
    case ENFILE: text = "開いているファイルが多すぎます"; break;
    case EBUSY:
    case ETXTBSY: text = "ファイルが使用中です"; break;
    case EXDEV: text = "別のドライブへは移動できません"; break;
    case ENODEV: text = "通常のファイルではありません"; break;
    default: break;
  }
  // The texts above are UTF-8 literals, while message text is CP932.
  if (text) return Utf8ToCp932(text);
  char buffer[256];
  // The GNU strerror_r returns its text (in the program's locale, plain English by default).
  const char* system = ::strerror_r(error, buffer, sizeof buffer);
  return Utf8ToCp932(std::string(system ? system : "") + " (" + std::to_string(error) + ")");
}

std::string WithSystemReason(std::string_view cp932Text, int error) {
  std::string out(cp932Text);
  if (error != 0) out += " (" + SystemErrorText(error) + ")";
  return out;
}

std::string PathForMessage(std::string_view path) { return Utf8ToCp932(path); }

std::string JoinPath(std::string_view folder, std::string_view name) {
  // An empty folder adds no separator, since "/" in front would turn a relative name into one at
  // the root.
  if (folder.empty()) return std::string(name);
  std::string out(folder);
  if (out.back() != '/') out += '/';
  out += name;
  return out;
}

std::string FileNameOf(std::string_view path) {
  std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string FolderOf(std::string_view path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return std::string();
  // Keeps the root apart from no folder at all: "/a" gives "/", while "a" gives an empty text.
  if (slash == 0) return "/";
  return std::string(path.substr(0, slash));
}

std::string FileStemOf(std::string_view path) {
  std::string name = FileNameOf(path);
  const std::size_t dot = name.rfind('.');
  // Only the last extension goes: "a.tar.gz" gives "a.tar". A dot at position 0 is kept as part of
  // the name.
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return name;
}

bool FileNameEqualNoCase(std::string_view a, std::string_view b) {
  // Changing the case of ASCII letters keeps the byte count, so names of different length cannot
  // match.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}

std::string LowerFileName(std::string_view name) {
  std::string out(name);
  for (char& c : out) c = AsciiLower(c);
  return out;
}

// Only blank and tab separate here. A CR or LF stays part of its word, unlike in NextScanWord, so
// lines should come without their line ends.
std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    // Blanks at the end of the line leave an empty range, which adds no word.
    if (i > start) words.emplace_back(line.substr(start, i - start));
  }
  return words;
}

namespace {
bool IsScanBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
}  // namespace

// The result is a view into text and lives only as long as that does. Calling again with the same
// at walks through the words; an empty result means that none is left, and at then equals the size
// of the text.
std::string_view NextScanWord(std::string_view text, std::size_t& at) {
  while (at < text.size() && IsScanBlank(text[at])) ++at;
  const std::size_t start = at;
  while (at < text.size() && !IsScanBlank(text[at])) ++at;
  return text.substr(start, at - start);
}

// "a\r\n\nb\n" gives "a", "" and "b": empty lines are kept, but the final newline starts no
// further line. An empty text gives no lines.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t nl = text.find('\n', start);
    std::size_t end = nl == std::string_view::npos ? text.size() : nl;
    std::size_t stop = end;
    // Takes off one CR at most; the test against start keeps an empty line from reaching back into
    // the line before it.
    if (stop > start && text[stop - 1] == '\r') --stop;
    lines.emplace_back(text.substr(start, stop - start));
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

}  // namespace qbx
