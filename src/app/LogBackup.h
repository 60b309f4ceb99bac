// Whole-log copies besides the log file: the rotating temporary copies temp.lg8 .. temp-9.lg8
// (a second instance keeps its own series temp1.lg8 .. temp1-9.lg8) written by a worker thread, the time-stamped exit backup with the removal of old backups,
// and the latest-data copy that the next start may reload.
//
// The worker never touches the document: each rotation gets the log's bytes, taken on the GUI
// thread when it is started as views of the records the document keeps (only new QSOs are
// serialised, nothing is copied; the kept blocks are never changed under a view), and the
// worker only moves bytes to disk. A failure is posted to the GUI thread
// (window kLogBackupWindow) and shown there.
//
// No QSO is lost to a kill while a copy is on its way: the records of the QSOs logged since the
// last rotation go to the journal journal_<series>.jnl beside the copies, flushed to the disk,
// as each QSO is stored and before it is shown (JournalNewQsos), at the latest before its
// rotation is handed to the worker. A record the journal could not take (a full disk) waits in
// memory, is said to the operator, and goes with the next append or a copy that holds it. The
// journal names the log first (and again after a Save As). It is emptied once a copy that
// holds its records is in place and nothing newer was journaled; the next start after a kill
// adds the journal's QSOs that the newest copy lacks (CrashRecovery).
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
#include <vector>

#include "app/SharedBytes.h"
#include "platform/AppendLog.h"
#include "platform/WindowServices.h"

namespace qbx {

class CQuelbrixDoc;
class IClock;

// Window id of the backup's own receiver in the message queue, and its message.
constexpr int kLogBackupWindow = 0x4C42;
constexpr unsigned WM_LOG_BACKUP_FAILED = WM_USER + 1;  // payload: the CP932 message text
// A QSO left off the disk by a failed journal append (payload: the failure, CP932): shown
// with the number of QSOs still waiting, unless none waits any more.
constexpr unsigned WM_LOG_JOURNAL_FAILED = WM_USER + 2;

class LogBackup {
 public:
  LogBackup(CQuelbrixDoc& doc, const IClock& clock, IMessageQueue& queue, std::string programFolder);
  // Finishes the copies already started, then ends the worker.
  ~LogBackup();
  LogBackup(const LogBackup&) = delete;
  LogBackup& operator=(const LogBackup&) = delete;

  // Puts the records of the QSOs appended to the log since (and of those still waiting) into
  // the journal on the disk now, before the QSOs are shown. False when they are not there: the
  // operator is told (as soon as the GUI thread is free) that a QSO is not yet on the disk, and
  // the records wait in memory for the next append (the next QSO, a copy started) or a copy
  // that holds them.
  bool JournalNewQsos();
  // QSOs of this run on no disk yet (their journal append failed, no copy holds them yet).
  std::size_t QsosNotOnDisk() const;
  // Takes a snapshot of the log now and has the worker rotate the temporary copies with it
  // (journaling the QSOs appended since first). Copies started in quick succession are
  // written one after another.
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

  // <program folder>/journal_<series>.jnl: the journal of the QSOs logged since the newest copy.
  std::string JournalPath() const;

  // The steps of a rotation, for tests that stop the program at one of them: the journal
  // flushed (GUI thread), the new copy written beside the series, the series moved on, the new
  // copy in place, the journal emptied (worker).
  enum class Step { kJournaled, kStaged, kShifted, kPublished, kJournalCleared };
  // Called at each step with the rotation's number (1 for the first of the run); set before
  // the first rotation.
  void SetStepHook(std::function<void(Step, int rotation)> hook) { stepHook_ = std::move(hook); }
  // For tests of a full disk: called before each journal append (journal true) and each new
  // copy with the rotation's number; a non-zero errno has that write fail as a full disk's
  // would. Set before the first rotation.
  void SetWriteFault(std::function<int(bool journal, int rotation)> fault) { writeFault_ = std::move(fault); }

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
  // The same for data in pieces (a writer given gets them joined).
  static std::optional<std::string> StageTempCopy(const std::string& folder, const CopySeries& series,
                                                  const SharedBytes& data, const CopyWriter& writer = {});
  static void ShiftTempCopies(const std::string& folder, const CopySeries& series);
  static bool PublishTempCopy(const std::string& folder, const CopySeries& series, const std::string& staged);
  // The same for a series of the log's copies.
  static std::optional<std::string> StageTempCopy(const std::string& folder, std::string_view series,
                                                  const std::string& data, const CopyWriter& writer = {});
  static void ShiftTempCopies(const std::string& folder, std::string_view series);
  static bool PublishTempCopy(const std::string& folder, std::string_view series, const std::string& staged);

 private:
  struct Job {
    SharedBytes data;
    std::uint64_t journaled = 0;  // records journaled when the snapshot was taken
    int rotation = 0;
  };
  void Enqueue(Job job);
  void WorkerLoop();
  // The worker's rotation of one job; the failure text, empty on success.
  std::string WriteRotation(const Job& job);
  void OnFailure(const PostedMessage& msg);
  // Appends the waiting records and then these to the journal; false (errno set) when they
  // are not on disk: then all of them wait.
  bool Journal(const std::vector<std::string>& records, int rotation);
  int WriteFault(bool journal, int rotation) const { return writeFault_ ? writeFault_(journal, rotation) : 0; }
  void Reached(Step step, int rotation) const {
    if (stepHook_) stepHook_(step, rotation);
  }

  CQuelbrixDoc& doc_;
  const IClock& clock_;
  IMessageQueue& queue_;
  std::string programFolder_;
  std::string series_;

  mutable std::mutex lock_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  bool busy_ = false;  // a rotation is being written
  bool stop_ = false;
  int rotations_ = 0;  // started by this run (GUI thread)
  std::function<void(Step, int)> stepHook_;
  std::function<int(bool, int)> writeFault_;

  // The journal: appended by the GUI thread, emptied by the worker, under journalLock_.
  mutable std::mutex journalLock_;
  AppendLog journal_;
  std::uint64_t journaled_ = 0;       // records taken by this run (in the journal or waiting)
  std::uint64_t journalCovered_ = 0;  // of them, those in the newest copy
  std::vector<std::string> waiting_;  // the newest of them, whose append failed
  std::optional<std::string> journalIdentity_;  // the log the journal names now (none: empty)
  std::thread worker_;
};

}  // namespace qbx
