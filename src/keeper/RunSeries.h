// The files of one run: its series of temporary copies (temp.lg8 .. temp-9.lg8, or temp1 ..,
// temp2 .. for further runs) and its journal journal_<series>.jnl, in the program folder. A run
// holds an exclusive lock on .<series>.lock for its whole life; the kernel drops it with the
// process. So at start a series whose lock is free and whose journal is there belongs to a run
// that was killed (or to a clean exit that had to keep its journal), whatever settings file or
// program name started it; two live runs never share a series.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qbx {

class RunSeries {
 public:
  ~RunSeries();
  RunSeries(const RunSeries&) = delete;
  RunSeries& operator=(const RunSeries&) = delete;

  // The series names looked at, in order: temp, temp1 .. temp9.
  static std::vector<std::string> Names();
  // Locks the series when no live run holds it; nullptr when one does. lockable false when
  // the lock file can't be made or opened (the series is then used unlocked).
  static std::unique_ptr<RunSeries> TryLock(const std::string& folder, std::string_view name);
  // The first series, preferred first, that no live run holds and no journal is left in.
  static std::unique_ptr<RunSeries> Claim(const std::string& folder, std::string_view preferred);

  const std::string& Name() const { return name_; }
  const std::string& Folder() const { return folder_; }
  std::string JournalPath() const;
  bool Locked() const { return fd_ >= 0; }
  // True when something stands at the journal's path (a journal left behind, or anything else).
  bool JournalLeft() const;

 private:
  RunSeries(std::string folder, std::string name, int fd) : folder_(std::move(folder)), name_(std::move(name)), fd_(fd) {}
  std::string folder_;
  std::string name_;
  int fd_;
};

}  // namespace qbx
