// The lock that tells whether an instance of the program runs from a program folder. Every
// live instance holds a shared lock on a file in the folder until it ends; the kernel drops
// the lock with the process, so a crash never leaves a stale "running" mark behind. The
// start-up decisions of concurrent starts are serialised by a second, exclusive lock. In a
// folder that can't be written the lock file is opened read-only, or, when there is none, the
// folder itself is locked.
#pragma once

#include <string>

namespace qbx {

// Opens a file to hold a lock on: created when missing, read-only when the folder can't be
// written. -1 when neither works.
int OpenForLocking(const std::string& path);
int FlockRetry(int fd, int op);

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
  bool OpenLockFile();

  std::string lockPath_;
  std::string gatePath_;
  int lockFd_ = -1;
  int gateFd_ = -1;
  bool held_ = false;
};

}  // namespace qbx
