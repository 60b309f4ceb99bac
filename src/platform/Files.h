// File services. Paths are UTF-8 on disk; names that come from CP932 data are converted by
// the caller.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qbx {

// True when a file or folder of that name exists.
bool FileExists(const std::string& path);
bool IsDirectory(const std::string& path);
// Copies a file; with failIfExists set an existing target is left alone and false returned.
bool CopyFileTo(const std::string& from, const std::string& to, bool failIfExists);
bool RenameFile(const std::string& from, const std::string& to);
bool DeleteFileAt(const std::string& path);
// Creates the folder and its parents; true when it exists afterwards.
bool MakeFolder(const std::string& path);
// Creates one new folder (its parent must exist); false when it cannot be made, also when it
// exists already.
bool MakeNewFolder(const std::string& path);

struct DirEntry {
  std::string name;          // file name only
  std::int64_t mtime = 0;    // modification time, seconds since 1970 UTC
  std::int64_t size = 0;
  bool isDirectory = false;
};
// Entries of a folder whose names match a wildcard pattern ('*', '?', case-insensitive).
std::vector<DirEntry> ListFolder(const std::string& folder, std::string_view pattern = "*");
bool WildcardMatch(std::string_view pattern, std::string_view name);

// What tells one version of a file from another: its size, modification time (nanoseconds
// since 1970 UTC) and file number.
struct FileIdentity {
  std::int64_t size = 0;
  std::int64_t mtimeNs = 0;
  std::uint64_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};
// The identity of a regular file; nullopt when there is none at the path.
std::optional<FileIdentity> FileIdentityOf(const std::string& path);

// Whether the open file is the one at the path now (the same device and file number): false
// when it was removed or another file took its name.
bool DescriptorIsAtPath(int fd, const std::string& path);
// flock(fd, op), tried again when a signal interrupted it; 0, or -1 with errno set.
int FlockRetry(int fd, int op);
// Whether the two paths name one file (the same device and file number, whatever links or
// spellings lead there); when either does not exist, whether they read the same once made
// absolute and normalised (AbsolutePath).
bool SameFile(const std::string& a, const std::string& b);
// The path made absolute against the working folder and normalised: "." steps, empty steps and
// ".." steps (with the step before them) taken out, no trailing separator. Links are not
// followed, so the path names the same entry from any working folder. Empty stays empty.
std::string AbsolutePath(std::string_view path);

// The actual name of a file in a folder matched case-insensitively (full path), if any.
std::optional<std::string> FindFileNoCase(const std::string& folder, std::string_view name);

// The whole of a regular file of at most maxBytes bytes; nullopt (errno holds the reason)
// when it cannot be read. Only a regular file is opened, never blocking: a folder gives
// EISDIR, a device, FIFO or socket ENODEV, a larger file EFBIG. Meant for every path that came
// from a file or a setting, which may name anything.
std::optional<std::string> ReadRegularFile(const std::string& path, std::int64_t maxBytes);
// The bounds of the kinds of files read whole.
inline constexpr std::int64_t kListFileMaxBytes = 8LL << 20;     // list, table and message files
inline constexpr std::int64_t kCallListMaxBytes = 64LL << 20;   // partial-check call lists
inline constexpr std::int64_t kWaveFileMaxBytes = 256LL << 20;   // recorded voice and tone files
inline constexpr std::int64_t kWholeFileMaxBytes = 1LL << 30;    // anything else (logs, imports)
// ReadRegularFile with the bound for anything else.
std::optional<std::string> ReadWholeFile(const std::string& path);
// The reason (an errno value) ReadRegularFile would refuse an existing path without reading
// it, or 0: a missing file gives 0 too, as it may appear later.
int RegularFileRefusal(const std::string& path, std::int64_t maxBytes);
// Writes through a temporary file in the same folder, flush, then rename; the old file is
// untouched when any step fails, and errno then holds the reason. A path that is a symbolic
// link (or a chain of them) writes the file at its end, which a dangling link creates; the
// link itself stays.
bool WriteFileAtomic(const std::string& path, std::string_view data);

// The system's reason for a failed file operation (an errno value) as CP932 message text.
std::string SystemErrorText(int error);
// The message text with the reason added: "fileが開けません01 (空き容量がありません)"; the text
// alone when error is 0 (the reason is not known).
std::string WithSystemReason(std::string_view cp932Text, int error);
// A path (UTF-8, as on disk) as CP932 text, to be joined to a message.
std::string PathForMessage(std::string_view path);

// A fresh name beside target in the form of the atomic write's temporary files
// ("<name>.~<pid>-<n>-<t>.tmp"), so that a leftover is recognised at the next start.
std::string StagingPathFor(const std::string& target);
// Flushes the folder that holds the file at path, so that a name made or changed there outlives
// a power cut (nothing when the folder cannot be opened).
void SyncFolderOf(std::string_view path);

// Path helpers.
std::string JoinPath(std::string_view folder, std::string_view name);
std::string FileNameOf(std::string_view path);
std::string FolderOf(std::string_view path);
// The file name without its folder and extension ("/a/quelbr.lg8" -> "quelbr"); a leading dot
// starts no extension (".ini" stays ".ini").
std::string FileStemOf(std::string_view path);
// File names compare with ASCII letters in either case, as FindFileNoCase matches them.
bool FileNameEqualNoCase(std::string_view a, std::string_view b);
// The name with its ASCII letters lowered: the form in which names compare and sort.
std::string LowerFileName(std::string_view name);
// Splits a file's contents into lines; accepts CRLF and LF and a last line without newline.
std::vector<std::string> SplitLines(std::string_view text);
// The blank- or tab-separated words of a line.
std::vector<std::string> SplitWords(std::string_view line);
// The next word of a text as a "%s" scan reads it: white space (blank, tab, CR, LF, VT, FF)
// skipped, then the bytes up to the next white space; empty at the end. `at` moves past it.
std::string_view NextScanWord(std::string_view text, std::size_t& at);

}  // namespace qbx
