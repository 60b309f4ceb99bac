// The files of one run: its series of temporary copies (temp.lg8 .. temp-9.lg8, or temp1 ..,
// temp2 .. for further runs) and its journal journal_<series>.jnl, in the program folder. A run
// holds an exclusive lock on .<series>.lock for its whole life, and its journal's writer holds
// one on the journal (AppendLog); the kernel drops both with the process. So at start a series
// whose two locks are free and whose journal is there belongs to a run that was killed (or to a
// clean exit that had to keep its journal), whatever settings file or program name started it;
// two live runs never share a series. A lock not taken means held: a lock file that cannot be
// opened (another user's) or a journal whose lock cannot be taken keeps its series from every
// other run, and a lock file that was removed or replaced while a run held it leaves the
// journal's lock to tell that the run lives.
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
  // Locks the series when no live run holds it: its lock file at the path locked (the file at
  // the path when the lock was taken, tried again a few times when another took its name
  // meanwhile) and, when a journal is left, that journal's lock too, both held while this
  // object lives. nullptr when a live run holds either, or when a lock cannot be taken (a lock
  // file this process cannot open, locks not supported): then it counts as held. Only where
  // there is no lock file and none can be made (a folder that cannot be written) is the series
  // handed out unlocked (Locked false): no run can lock it there, and no write there works.
  static std::unique_ptr<RunSeries> TryLock(const std::string& folder, std::string_view name);
  // The series names in the order a run claims them: the preferred first, then the others.
  static std::vector<std::string> ClaimOrder(std::string_view preferred);
  // The series locked when no live run holds it and no journal is left in it; else nullptr.
  static std::unique_ptr<RunSeries> TakeFree(const std::string& folder, std::string_view name);
  // The first series, in ClaimOrder, that TakeFree takes.
  static std::unique_ptr<RunSeries> Claim(const std::string& folder, std::string_view preferred);

  const std::string& Name() const { return name_; }
  const std::string& Folder() const { return folder_; }
  std::string JournalPath() const;
  std::string LockPath() const;
  bool Locked() const { return fd_ >= 0; }
  // True when something stands at the journal's path (a journal left behind, or anything else).
  bool JournalLeft() const;
  // Makes sure the lock file at the path is still the one this run holds. When it was removed
  // or another took its name (a clean-up of dot files, a sync tool), the lock of the file now
  // there, made anew when there is none, is taken instead, so that the path leads to this
  // run's lock again. False when that lock is held by another process now (tried again at the
  // next call); the journal's own lock still keeps the run's journal from others meanwhile.
  bool KeepHold();
  // Gives up the lock of the left journal (its series' lock stays): this run's own journal
  // writer takes that file over and locks it itself.
  void ReleaseJournal();

 private:
  RunSeries(std::string folder, std::string name, int fd, int journalFd)
      : folder_(std::move(folder)), name_(std::move(name)), fd_(fd), journalFd_(journalFd) {}
  std::string folder_;
  std::string name_;
  int fd_;         // the lock file's
  int journalFd_;  // a left journal's, held while it is recovered (-1: none was there)
};

}  // namespace qbx
