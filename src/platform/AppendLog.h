// A file that grows by appends, each one on the disk before Append returns (a journal): opened
// anew (emptied) at the first append, emptied again with Clear, removed with Remove. Only a
// regular file is used: a link, a pipe, a device or a folder at the path is left as it is and
// every append fails (tried again at the next). The writer holds an exclusive lock (flock) on
// the file while it has it open, so another process that cannot take that lock knows the
// writer lives; a file another live writer holds is neither emptied, written nor replaced.
// Not shared between threads by itself: its owner locks.
#pragma once

#include <string>
#include <string_view>

namespace qbx {

class AppendLog {
 public:
  explicit AppendLog(std::string path) : path_(std::move(path)) {}
  ~AppendLog();
  AppendLog(const AppendLog&) = delete;
  AppendLog& operator=(const AppendLog&) = delete;

  // Appends the bytes and flushes them (and, when the file was just made, its name) to the
  // disk. False, errno set, when they are not all there: then nothing of them is left. A file
  // that was removed or lost its name to another since it was opened is not there either
  // (ENOENT), nor is one another writer holds (EBUSY).
  bool Append(std::string_view data);
  // Empties the file (nothing when it was never opened). False when it could not.
  bool Clear();
  // Puts a new file holding just data in the journal's place in one step (written and flushed
  // beside it, renamed over it, the folder flushed); later appends go to it. False, errno set,
  // when it could not: the old file then stays as it was and in use.
  bool Replace(std::string_view data);
  // Closes and removes the file when this object opened it (a file it never wrote stays).
  void Remove();

  const std::string& Path() const { return path_; }
  // False when something else than a regular file stands at the path (nothing there: true).
  bool PathUsable() const;

 private:
  bool Open();
  std::string path_;
  int fd_ = -1;
};

}  // namespace qbx
