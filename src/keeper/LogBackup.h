// The keeper of the log on disk: everything that puts the log on disk and brings it back.
// - The run's files are its own series (RunSeries): the rotating temporary copies temp.lg8 ..
//   temp-9.lg8 (a second run keeps temp1.lg8 ..) and the journal journal_<series>.jnl, locked
//   for the run's whole life.
// - Every change to the log (an append, an edit, a take-back, a deletion, a clear, a log read,
//   made or imported) goes to the journal, flushed to the disk, before it shows: the document
//   tells of each change as it happens, the view asks for the appends of a registration. A
//   journal segment belongs to one log; a change the journal could not take (a full disk)
//   waits in memory, in its own segment, for the next append or a copy that holds it.
// - The copies are written by a worker thread from a snapshot taken on the GUI thread (views of
//   the records the document keeps); once a copy holds every change, the journal starts anew
//   from it, after the segments of the logs the run left with changes no copy held. A failure
//   is posted to the GUI thread (window kLogBackupWindow) and shown there, once until a write
//   works again; a change is said to be on no disk only when the journal and the copy both
//   failed.
// - At start (RecoverAtStart) every series no live run holds and whose journal is left is
//   recovered (CrashRecovery), whatever settings file or program name its run had; then this
//   run claims its series and writes its journal's first segment, its mark of running.
// - A clean exit removes the journal when a copy holds every change, else leaves it for the
//   next start; the time-stamped exit backup, the clean-up of old backups and the latest-data
//   copy are here too.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/SharedBytes.h"
#include "keeper/CrashRecovery.h"
#include "keeper/LogJournal.h"
#include "keeper/RunSeries.h"
#include "keeper/StartLog.h"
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
  // Finishes the copies already started, ends the worker and closes the run (Close).
  ~LogBackup();

  // The start: recovers every series left by a run that did not end cleanly, claims this run's
  // series and writes its journal's first segment. Until then nothing is written (changes
  // wait). Runs once; a later call returns nothing.
  struct StartRecovery {
    std::vector<std::string> notes;     // for the operator, of the runs before (UTF-8)
    std::vector<std::string> runNotes;  // for the operator, of this run's copies and journal (UTF-8)
    std::vector<KeptCrashCopy> kept;
    int runs = 0;  // runs found that did not end cleanly
  };
  // What a start recovered stays the killed run's until the operator was told and the log this
  // run goes on with is in its journal: a recovered journal of this run's own series is carried
  // at the head of the new journal, one of another series stays where it is, its lock held.
  // A start killed before that leaves it all to the next start, which finds the same copies
  // again by their contents.
  StartRecovery RecoverAtStart();
  // The operator has been told of the recovery and the log to go on with is open: the
  // recovered journals go as soon as this run's journal holds that log.
  void RecoveryTold();

  // Which file the start opens as the log it reloads (with [CurrentData] QSOdata24h): decided by
  // content. The file that holds the state a killed run left that log in (its own file, a crash
  // copy, the latest-data copy); else a whole crash copy this start kept of it; after a killed
  // run that left no state of it, the log's own file when it holds QSOs the latest-data copy
  // lacks; else the latest-data copy.
  struct ReopenChoice {
    ReopenSource source = ReopenSource::kLatestData;
    std::string path;
  };
  ReopenChoice ChooseReopen(const std::string& namedLog, const std::string& latestData) const;

  // The log the operator goes on with (StartLog.h): asked once, after RecoverAtStart and before
  // anything reaches a log. What the start leaves owed to the next start is on the disk before
  // this returns; what it discharges goes once the operator was told and the reopened log is in
  // the journal.
  StartLogAnswer DecideStartLog(const StartLogQuestion& question);
  // The start read the file DecideStartLog named (false: it could not read it, the duty stays
  // owed): the log goes on under the name DecideStartLog gave.
  void StartLogOpened(bool opened);

  // Whether a temporary copy follows each QSO ([CurrentData] FSMode); asked at each QSO. The
  // journal takes every change whatever it says.
  void SetCopyEachQso(std::function<bool()> copyEachQso) { copyEachQso_ = std::move(copyEachQso); }
  // A QSO was logged (and is in the journal already): a copy follows when the setting asks.
  void QsoLogged();
  // A journal grown past this many bytes starts a copy (and so a new journal), whatever the
  // settings say: a recovery never meets a journal too large to read.
  static constexpr std::int64_t kJournalCopyBytes = std::int64_t{4} << 20;
  // The clean end: waits for the copies, removes the journal when a copy holds every change
  // (else it stays for the next start, which says so) and gives up the series.
  void Close();
  // Puts every change of the log not yet in the journal there now. False when they are not on
  // the disk (they wait in memory; a copy is started, and the operator is told when it fails too).
  bool Commit();
  LogBackup(const LogBackup&) = delete;
  LogBackup& operator=(const LogBackup&) = delete;

  // The registration's commit (Commit).
  bool JournalNewQsos() { return Commit(); }
  // Changes of this run on no disk yet (their journal append failed, no copy holds them yet).
  std::size_t QsosNotOnDisk() const;
  // Whether the journal (or the copy it starts anew from) holds the log as it is now, its
  // opening too: a log opened while the journal failed is not there yet though no QSO waits.
  bool JournalHoldsEverything() const;
  // Takes a snapshot of the log now and has the worker rotate the temporary copies with it
  // (journaling the QSOs appended since first). Copies started in quick succession are
  // written one after another.
  void StartBackupThread();
  // The same, finished before it returns (the romaji-to-kana conversion wants the copy first).
  void RotateTempLog();
  // Waits until every started copy is written.
  void WaitIdle();
  bool IsBusy() const;

  // Exit backup: Backup/<log name>_<YYYYMMDDhhmmss>.lg8 below the base folder, then the exit
  // backups in the program folder's Backup folder older than [CurrentData] DELDAY days are
  // removed (by the time each was made). Only names of that form age away: never a crash copy of
  // any run, nor another file there (a log the operator saved in that folder). Nothing for an
  // empty log or with [CurrentData] BackupFileMode other than 1. False when the copy failed.
  bool BackupLogOnExit();
  // "Backup" below [CurrentData] BACKUPPATH when BACKUPPATH_ASSIGN is 1, else below the program
  // folder.
  std::string BackupFolder() const;
  // Latest-data copy (with [CurrentData] QSOdata24h 1). False when the copy failed.
  bool SaveLatestData();
  // latestdata.lg8, latestdata1.lg8 or latestdata_<settings base name>.lg8 in the program folder.
  std::string GetLatestDataPath() const;
  // The exit put a settings backup the operator chose in place of the settings file. Its
  // CloseFname and CloseTime speak of the log of that backup's day, not of the log the
  // latest-data copy holds: a start that reloaded the copy under that name would save one log
  // over another's file. So the latest-data copy goes; it never keeps a state alone (the
  // journal, crash copies and the log's own file do), so nothing is lost.
  void SettingsFileRestored();

  // <program folder>/journal_<series>.jnl: the journal of the QSOs logged since the newest copy.
  std::string JournalPath() const;

  // The steps of a rotation, for tests that stop the program at one of them: the journal
  // flushed (GUI thread), the new copy written beside the series, the series moved on, the new
  // copy in place, the journal started anew from it (worker).
  enum class Step { kJournaled, kStaged, kShifted, kPublished, kJournalCleared };
#if QBX_TEST_SWITCHES
  // Called at each step with the rotation's number (1 for the first of the run); set before
  // the first rotation.
  void SetStepHook(std::function<void(Step, int rotation)> hook) { stepHook_ = std::move(hook); }
  // For tests of a full disk: called before each journal append (journal true) and each new
  // copy with the rotation's number; a non-zero errno has that write fail as a full disk's
  // would. Set before the first rotation.
  void SetWriteFault(std::function<int(bool journal, int rotation)> fault) { writeFault_ = std::move(fault); }
#endif

  // The series of temporary copies of this run: "temp", or "temp1" for a second instance
  // (another free one when those are held or left unrecovered), fixed at the start.
  const std::string& Series() const { return seriesName_; }
  // <program folder>/<series>.lg8 (n 0) or <series>-<n>.lg8.
  std::string TempCopyPath(int n) const;
  static std::string TempCopyName(std::string_view series, int n);
  // Whether a file's name is one of the temporary copies of any run's series (temp, temp-1 ..
  // temp-9, temp1 .. temp9-9), whatever its case and its extension: one read from an older
  // version's file would be saved as <stem>.lg8, the name of a copy the keeper rotates.
  static bool IsTempCopyName(std::string_view fileName);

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
    std::uint64_t changes = 0;   // changes taken when the snapshot was taken
    std::uint64_t segment = 0;   // the journal segment then
    std::string logPath;         // the log it is a copy of
    LogStateId state;            // of its records
    int rotation = 0;
  };
  void Enqueue(Job job);
  void WorkerLoop();
  // The worker's rotation of one job; the failure text, empty on success.
  std::string WriteRotation(const Job& job);
  void OnFailure(const PostedMessage& msg);
  // The frames of the changes since the last commit (GUI thread).
  // changed: whether they hold a change of the records (else only a new name, or nothing).
  std::string CollectChanges(bool& changed);
  // A new segment for the log the document holds now.
  void StartSegment(bool replaced);
  // Keeps frames (and their changes) for the first segment, before the start's recovery.
  void HoldBeforeStart(const std::string& frames, std::size_t changes);
  // Appends the waiting frames and these (the first oldBytes of them of the log the run just
  // left); false (errno set) when they are not on disk.
  bool Flush(std::string frames, std::size_t changes, std::size_t oldBytes = 0);
  // The first segment of this run's journal: the log it has open and that log's state.
  std::string SegmentHead() const;
  void ClaimSeries();
  StartLogFacts StartFacts() const;
  // The recovered series' newest copy made to hold the last state of its last log.
  void SyncSeriesCopy(const std::string& series, const std::vector<RecoveredLog>& logs);
  // After a successful append: the recovered journals go once the operator was told.
  void SettleRecovery();
  int WriteFault(bool journal, int rotation) const { return writeFault_ ? writeFault_(journal, rotation) : 0; }
  void Reached(Step step, int rotation) const {
    if (stepHook_) stepHook_(step, rotation);
  }

  CQuelbrixDoc& doc_;
  const IClock& clock_;
  IMessageQueue& queue_;
  std::string programFolder_;
  std::string seriesName_;
  std::unique_ptr<RunSeries> series_;

  mutable std::mutex lock_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  bool busy_ = false;  // a rotation is being written
  bool stop_ = false;
  int rotations_ = 0;  // started by this run (GUI thread)
  bool copyFailureTold_ = false;  // (worker) told since the last copy that worked
  std::function<void(Step, int)> stepHook_;
  std::function<int(bool, int)> writeFault_;

  // What the journal stands for (GUI thread): the records of the log as the journal has them.
  std::vector<std::uint64_t> hashes_;
  std::uint64_t seenGeneration_ = 0;
  bool started_ = false;
  bool closed_ = false;
  bool inCommit_ = false;
  bool startingCopy_ = false;  // StartBackupThread's own commit
  std::vector<KeptCrashCopy> keptAtStart_;
  std::vector<RecoveredLog> recoveredLogs_;  // the last state of each log the killed runs touched
  bool previousRunKilled_ = false;
  std::vector<KilledRun> killedRuns_;  // the runs this start recovered, with their last logs
  std::optional<OwedLog> owed_;        // what an earlier start left owed
  bool dischargeOwed_ = false;         // this start went on with it or dropped it: it goes once told
  // The file the start reads as the log it goes on with, and that log's name: the journal names
  // the log so from the read on, not the file read (a crash copy).
  std::string startLoad_, startName_;
  std::function<bool()> copyEachQso_;
  // The journals the start recovered, each with its series' lock held, until the operator was
  // told (RecoveryTold) and this run's journal holds the log it goes on with.
  std::vector<std::unique_ptr<RunSeries>> recoveredSeries_;
  bool told_ = false;
  bool lastCopyAtClose_ = true;  // Close copies what no copy holds (not when the keeper is destroyed)

  // The journal: appended by the GUI thread, started anew by the worker, under journalLock_.
  mutable std::mutex journalLock_;
  std::unique_ptr<AppendLog> journal_;
  std::string segmentLog_;            // the log the journal's segment names now
  std::uint64_t segment_ = 0;         // segments started by this run
  std::uint64_t changes_ = 0;         // changes taken by this run (in the journal or waiting)
  std::uint64_t covered_ = 0;         // of them, those the newest copy holds
  std::string waiting_;               // frames not on disk yet
  std::size_t waitingChanges_ = 0;    // changes among them
  bool waitingOtherLog_ = false;      // some of them were made in a log the run has left
  std::string segmentFrames_;         // the frames of the segment, since the journal's last new start
  // A log the run left with changes no copy held: its segment goes at the head of the journal
  // whenever the journal starts anew, until a copy of it holding its changes is written.
  struct LeftSegment {
    std::uint64_t segment = 0;
    std::uint64_t changes = 0;  // the run's changes when it was left
    std::string frames;
  };
  std::vector<LeftSegment> leftSegments_;
  int journalError_ = 0;              // why the last append failed (0: it worked)
  // The recovered journal of this run's own series, carried at the head of the journal until
  // the operator was told; carryPending_ while the new journal does not hold it yet (it is
  // written in one step with the first frames: the old file stays until then).
  std::string carried_;
  bool carryPending_ = false;
  std::int64_t journalBytes_ = 0;     // written since the journal last started anew
  bool copyWanted_ = false;           // the journal grew past kJournalCopyBytes
  std::size_t toldNotOnDisk_ = 0;     // waiting changes the operator was told of
  std::thread worker_;
};

}  // namespace qbx
