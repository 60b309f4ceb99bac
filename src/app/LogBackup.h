// Whole-log copies besides the log file: the rotating temporary copies temp.lg8 .. temp-9.lg8
// (a second instance keeps its own series temp1.lg8 .. temp1-9.lg8) written by a worker thread, the time-stamped exit backup with the removal of old backups,
// and the latest-data copy that the next start may reload.
//
// The worker never touches the document: each rotation gets the log's bytes, built on the GUI
// thread when it is started, and the worker only moves bytes to disk. A failure is posted to
// the GUI thread (window kLogBackupWindow) and shown there.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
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
  // "Backup" below [CurrentData] BACKUPPATH when BACKUPPATH_ASSIGN is 1, else below the program
  // folder.
  std::string BackupFolder() const;
  // Latest-data copy (with [CurrentData] QSOdata24h 1). False when the copy failed.
  bool SaveLatestData();
  // latestdata.lg8, latestdata1.lg8 or latestdata_<settings base name>.lg8 in the program folder.
  std::string GetLatestDataPath() const;

  // The series of temporary copies of this instance: "temp", or "temp1" for the second
  // instance (settings file quelbrix1.ini), fixed when the backup is made.
  const std::string& Series() const { return series_; }
  // <program folder>/<series>.lg8 (n 0) or <series>-<n>.lg8.
  std::string TempCopyPath(int n) const;
  static std::string TempCopyName(std::string_view series, int n);

  // Writes a whole new file (the default writes it and flushes it to the disk).
  using CopyWriter = std::function<bool(const std::string& path, std::string_view data)>;

  // A series of rotating copies: <stem><extension> the newest, <stem>-1<extension> ..
  // <stem>-<oldest><extension> the older ones (the log's temp.lg8 .. temp-9.lg8).
  struct CopySeries {
    std::string stem = "temp";
    std::string extension = ".lg8";
    int oldest = 9;
  };
  static std::string CopyName(const CopySeries& series, int n);

  // Rotation of the copies in a folder, writing data as the new newest copy. The new copy is
  // written completely beside the series first; only then is the series shifted and the new
  // copy renamed into place, so a failed write leaves every copy as it was and the newest
  // copy's name always holds a whole copy. Returns the failure text (CP932), empty on
  // success. The log's copies run on the worker.
  static std::string RotateFiles(const std::string& folder, const std::string& data, const CopySeries& series,
                                 const CopyWriter& writer = {});
  static std::string RotateFiles(const std::string& folder, const std::string& data,
                                 std::string_view series = "temp", const CopyWriter& writer = {});
  // Its three steps. StageTempCopy writes the new copy (nullopt when the write failed, nothing
  // left behind); ShiftTempCopies drops the oldest copy and moves each one on, the newest
  // keeping its name as well; PublishTempCopy renames the staged copy into the newest name.
  static std::optional<std::string> StageTempCopy(const std::string& folder, const CopySeries& series,
                                                  const std::string& data, const CopyWriter& writer = {});
  static void ShiftTempCopies(const std::string& folder, const CopySeries& series);
  static bool PublishTempCopy(const std::string& folder, const CopySeries& series, const std::string& staged);
  // The same for a series of the log's copies.
  static std::optional<std::string> StageTempCopy(const std::string& folder, std::string_view series,
                                                  const std::string& data, const CopyWriter& writer = {});
  static void ShiftTempCopies(const std::string& folder, std::string_view series);
  static bool PublishTempCopy(const std::string& folder, std::string_view series, const std::string& staged);

 private:
  void Enqueue(std::string data);
  void WorkerLoop();
  void OnFailure(const PostedMessage& msg);

  CQuelbrixDoc& doc_;
  const IClock& clock_;
  IMessageQueue& queue_;
  std::string programFolder_;
  std::string series_;

  mutable std::mutex lock_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::string> jobs_;
  bool busy_ = false;  // a rotation is being written
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace qbx
