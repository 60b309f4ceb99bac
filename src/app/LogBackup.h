// Whole-log copies besides the log file: the rotating temporary copies temp.lg8 .. temp-9.lg8
// written by a worker thread, the time-stamped exit backup with the removal of old backups,
// and the latest-data copy that the next start may reload.
//
// The worker never touches the document: each rotation gets the log's bytes, built on the GUI
// thread when it is started, and the worker only moves bytes to disk. A failure is posted to
// the GUI thread (window kLogBackupWindow) and shown there.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "platform/WindowServices.h"

namespace qbx {

class CQuelbrixDoc;
class IClock;

// Window id of the backup's own receiver in the message queue, and its message.
constexpr int kLogBackupWindow = 0x4C42;
constexpr unsigned WM_LOG_BACKUP_FAILED = WM_USER + 1;  // payload: the CP932 message text

class LogBackup {
 public:
  LogBackup(CQuelbrixDoc& doc, const IClock& clock, IMessageQueue& queue, std::string programFolder);
  // Finishes the copies already started, then ends the worker.
  ~LogBackup();
  LogBackup(const LogBackup&) = delete;
  LogBackup& operator=(const LogBackup&) = delete;

  // Takes a snapshot of the log now and has the worker rotate the temporary copies with it.
  // Copies started in quick succession are written one after another.
  void StartBackupThread();
  // The same, finished before it returns (the romaji-to-kana conversion wants the copy first).
  void RotateTempLog();
  // Waits until every started copy is written.
  void WaitIdle();
  bool IsBusy() const;

  // Exit backup: Backup/<log name>_<YYYYMMDDhhmmss>.lg8 below the base folder, then old
  // backups in the program folder's Backup folder are removed. Nothing for an empty log or
  // with [CurrentData] BackupFileMode other than 1. False when the copy failed.
  bool BackupLogOnExit();
  // Latest-data copy (with [CurrentData] QSOdata24h 1). False when the copy failed.
  bool SaveLatestData();
  // latestdata.lg8, latestdata1.lg8 or latestdata_<settings base name>.lg8 in the program folder.
  std::string GetLatestDataPath() const;

  // Rotation of the copies in a folder, writing data as the new temp.lg8. Returns the failure
  // text (CP932), empty on success. Runs on the worker.
  static std::string RotateFiles(const std::string& folder, const std::string& data);

 private:
  void Enqueue(std::string data);
  void WorkerLoop();
  void OnFailure(const PostedMessage& msg);

  CQuelbrixDoc& doc_;
  const IClock& clock_;
  IMessageQueue& queue_;
  std::string programFolder_;

  mutable std::mutex lock_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::string> jobs_;
  bool busy_ = false;  // a rotation is being written
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace qbx
