// The lock that tells whether an instance of the program runs from a program folder. Every
// live instance holds a shared lock on a file in the folder and on the folder itself until it
// ends; the kernel drops the locks with the process, so a crash never leaves a stale "running"
// mark behind, and the folder's lock still tells of a live instance whose lock file was removed
// (a clean-up of dot files) or cannot be opened (another user's). The start-up decisions of
// concurrent starts are serialised by a second, exclusive lock. In a folder that can't be
// written the lock file is opened read-only, or, when there is none, the folder's lock alone
// is held. Lock files are made readable by all: a lock needs no more.
#pragma once

#include <string>

namespace qbx {

// Opens a file to hold a lock on: created when missing (readable by all), read-only when the
// folder can't be written or the file is another user's. -1 when neither works.
int OpenForLocking(const std::string& path);

class InstanceLock {
 public:
  static constexpr const char* kDefaultName = "QuelbrixByQQ1QQQ";

  explicit InstanceLock(std::string folder, std::string name = kDefaultName);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Waits until no other process of this folder is deciding its start-up, then holds the
  // start-up gate until LeaveStartup (or destruction). False when the gate file can't be
  // opened (the decision then runs unguarded).
  bool EnterStartup();
  void LeaveStartup();

  // True while some live process holds the instance lock (ask before Hold).
  bool AnotherInstanceRuns();
  // Takes the instance lock; it is held until Release or destruction (or the process ends).
  bool Hold();
  void Release();
  bool Held() const { return held_; }

  const std::string& LockPath() const { return lockPath_; }

 private:
  // Opens the lock file (made when missing) and the folder, once; false when neither opens.
  bool OpenLocks();

  std::string lockPath_;
  std::string gatePath_;
  std::string folder_;
  int lockFd_ = -1;
  int folderFd_ = -1;
  int gateFd_ = -1;
  bool opened_ = false;
  bool lockFileUnopenable_ = false;  // a lock file is there that could not be opened
  bool held_ = false;
};

}  // namespace qbx
