/*
 * Protects logged QSOs on two levels: new records are appended to a journal at once, and a worker
 * thread writes numbered copies of the whole log. A copy that holds all journaled records lets the
 * journal be cleared. One lock guards the job queue and the worker's flags, another the journal
 * with its counters and waiting records. Failures reach the user as posted messages. The exit
 * backup and the latest-data file bypass the queue and are written directly by the caller.
 */
#include "app/LogBackup.h"

#include <cerrno>
#include <cstdio>

#include "app/GeneralKeyDefaults.h"
#include "app/LogJournal.h"
#include "app/QuelbrixDoc.h"
#include "app/SettingsFileName.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/FileRecovery.h"
#include "platform/Files.h"
#include "platform/IniStore.h"

namespace qbx {
namespace {

constexpr char kCaption[] = "Quelbrix";
constexpr std::int64_t kSecondsPerDay = 86400;

// The failure message with the system's reason for it (none when the writer gave none).
std::string FailureText(int error) { return WithSystemReason(J("temporary fileが開けません"), error); }

std::string JournalRefusedText(const std::string& path) {
  return J("ジャーナル ") + PathForMessage(path) +
         J(" はファイルではないため使えません。QSOは一時コピーにだけ保存されます。");
}

// Local time to the second, as in "20240305070911".
std::string Stamp(const TimeFields& f) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d%02d", f.year, f.month, f.day, f.hour,
                f.minute, f.second);
  return buf;
}

}  // namespace

// The second instance gets its own series, "temp1", so that two instances in one folder don't
// rotate each other's copies. The journal's path is built from the folder and series members,
// which must therefore be declared before it.
LogBackup::LogBackup(CQuelbrixDoc& doc, const IClock& clock, IMessageQueue& queue,
                     std::string programFolder)
    : doc_(doc),
      clock_(clock),
      queue_(queue),
      programFolder_(std::move(programFolder)),
      series_(GetInstanceIndex(doc.Settings().Path()) == 1 ? "temp1" : "temp"),
      journal_(JoinPath(programFolder_, JournalName(series_))) {
  // The handler captures this, so the destructor has to replace it.
  queue_.SetHandler(kLogBackupWindow, [this](const PostedMessage& msg) { OnFailure(msg); });
  // Something else at the journal's path (a folder, a link, a pipe) is left alone; the run says
  // so once its window is up, and tries the journal again with each QSO.
  if (!journal_.PathUsable())
    queue_.Post(PostedMessage{kLogBackupWindow, WM_LOG_BACKUP_FAILED, 0, 0, JournalRefusedText(journal_.Path())});
}

LogBackup::~LogBackup() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    // Set under the lock, so the worker can't miss it between testing its condition and going to
    // sleep.
    stop_ = true;
  }
  wake_.notify_all();
  // The worker empties its queue before it ends, so this waits for copies still to be written.
  // After it, the counters can be read without the journal's lock.
  if (worker_.joinable()) worker_.join();
  // Every journaled QSO is in the newest copy: nothing for the next start to add.
  if (journalCovered_ == journaled_) journal_.Remove();
  // An empty handler takes the place of the one that points to this object.
  queue_.SetHandler(kLogBackupWindow, MessageHandler());
}

// Journals first, so new QSOs are on the disk, if the journal can be written, before the slower
// copy is made. The job carries the count of records its copy holds, which WriteRotation later
// compares with the current count.
void LogBackup::StartBackupThread() {
  JournalNewQsos();
  const int rotation = ++rotations_;
  std::vector<std::string> appended;  // none left: journaled above
  std::optional<SharedBytes> data = doc_.BuildCopyBytes(appended);
  if (!data) {
    doc_.Host().WarningBeep();
    return;
  }
  std::uint64_t journaled;
  {
    std::lock_guard<std::mutex> guard(journalLock_);
    journaled = journaled_;
  }
  Enqueue(Job{std::move(*data), journaled, rotation});
}

// Also called with nothing new, to retry records left over from a failed write. True means that no
// record is waiting.
bool LogBackup::JournalNewQsos() {
  const std::vector<std::string> appended = doc_.TakeAppendedRecords();
  if (appended.empty() && QsosNotOnDisk() == 0) return true;
  const int rotation = rotations_ + 1;  // the rotation that will copy them
  // Cleared so that a failure without a system error doesn't report an old one.
  errno = 0;
  if (Journal(appended, rotation)) {
    Reached(Step::kJournaled, rotation);
    return true;
  }
  // Told once for each QSO left waiting (not again at each retry), as soon as the entry that
  // logged it is done, unless a retry meanwhile put it on the disk.
  if (!appended.empty())
    queue_.Post(PostedMessage{kLogBackupWindow, WM_LOG_JOURNAL_FAILED, 0, 0,
                              WithSystemReason(J("ジャーナル ") + PathForMessage(journal_.Path()) + J(" に書き込めません"), errno)});
  return false;
}

// Takes the lock because the worker empties the waiting list when a copy covers it.
std::size_t LogBackup::QsosNotOnDisk() const {
  std::lock_guard<std::mutex> guard(journalLock_);
  return waiting_.size();
}

// Writes the log's name if needed, then the waiting records, then the new ones in a single append,
// which keeps the order of logging. On failure the new records join the waiting list and errno
// holds the reason. The lock is held throughout, so the worker can't clear the journal between the
// append and the bookkeeping.
bool LogBackup::Journal(const std::vector<std::string>& records, int rotation) {
  const std::string& logPath = doc_.GetPathName();
  std::string frames;
  std::lock_guard<std::mutex> guard(journalLock_);
  // The journal names its log first, and again when the log got another name (a Save As).
  if (journalIdentity_ != logPath) frames += JournalIdentityFrame(logPath);
  for (const std::string& record : waiting_) frames += JournalFrame(record);
  for (const std::string& record : records) frames += JournalFrame(record);
  // Counted even if the write fails, since a copy must then cover the record all the same. With 5
  // counted and one new record failing, the count is 6; the retry brings no new records and leaves
  // it at 6.
  journaled_ += records.size();
  // A nonzero fault takes the place of the write and serves as its error number.
  const int fault = WriteFault(true, rotation);
  if (fault == 0 && journal_.Append(frames)) {
    // Set only on success, so a failed append writes the name again next time.
    journalIdentity_ = logPath;
    waiting_.clear();
    return true;
  }
  if (fault != 0) errno = fault;
  // Growing the list may change errno, which the caller puts into its message.
  const int error = errno;
  waiting_.insert(waiting_.end(), records.begin(), records.end());
  errno = error;
  return false;
}

std::string LogBackup::JournalPath() const { return journal_.Path(); }

// Waits for earlier jobs as well as its own. A failed copy is reported by message, not to the
// caller.
void LogBackup::RotateTempLog() {
  StartBackupThread();
  WaitIdle();
}

// The thread starts with the first job and then serves the later ones.
void LogBackup::Enqueue(Job job) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    jobs_.push_back(std::move(job));
    if (!worker_.joinable()) worker_ = std::thread([this] { WorkerLoop(); });
  }
  wake_.notify_one();
}

void LogBackup::WaitIdle() {
  std::unique_lock<std::mutex> guard(lock_);
  // The queue alone is not enough: a job leaves it before its copy is written, and busy_ covers
  // that time.
  idle_.wait(guard, [this] { return jobs_.empty() && !busy_; });
}

bool LogBackup::IsBusy() const {
  std::lock_guard<std::mutex> guard(lock_);
  return busy_ || !jobs_.empty();
}

// Holds the lock except while writing, so jobs can be added during a slow write. A stop request
// ends the loop only once the queue is empty.
void LogBackup::WorkerLoop() {
  std::unique_lock<std::mutex> guard(lock_);
  for (;;) {
    wake_.wait(guard, [this] { return stop_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, nothing left to write
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    guard.unlock();
    const std::string failure = WriteRotation(job);
    if (!failure.empty())
      queue_.Post(PostedMessage{kLogBackupWindow, WM_LOG_BACKUP_FAILED, 0, 0, failure});
    guard.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
}

// The new copy is written in full under a staging name before the old ones move, so a full disk
// leaves the existing copies as they were. The journal is touched only after the new copy has its
// final name. Returns the failure text, empty on success.
std::string LogBackup::WriteRotation(const Job& job) {
  const CopySeries series{series_};
  if (const int fault = WriteFault(false, job.rotation)) return FailureText(fault);
  errno = 0;
  const std::optional<std::string> staged = StageTempCopy(programFolder_, series, job.data);
  if (!staged) return FailureText(errno);
  Reached(Step::kStaged, job.rotation);
  ShiftTempCopies(programFolder_, series);
  Reached(Step::kShifted, job.rotation);
  if (!PublishTempCopy(programFolder_, series, *staged)) return FailureText(errno);
  Reached(Step::kPublished, job.rotation);
  // The journal's records (and those waiting for it) are all in the copy now, unless newer
  // ones came meanwhile: those stay until the copy that holds them.
  std::lock_guard<std::mutex> guard(journalLock_);
  journalCovered_ = job.journaled;
  // A job made at count 12 does not clear the journal if a QSO has since raised the count to 13;
  // the copy made at 13 does.
  if (job.journaled == journaled_) {
    waiting_.clear();
    if (journal_.Clear()) {
      // A cleared journal no longer names its log, so the next append has to write the name again.
      journalIdentity_.reset();
      Reached(Step::kJournalCleared, job.rotation);
    }
  }
  return {};
}

// Number 0 is the newest copy and has no suffix; for the stem "temp", number 2 gives "temp-2" and
// the extension.
std::string LogBackup::CopyName(const CopySeries& series, int n) {
  std::string name = series.stem;
  if (n > 0) name += "-" + std::to_string(n);
  return name + series.extension;
}

std::string LogBackup::TempCopyName(std::string_view series, int n) {
  return CopyName(CopySeries{std::string(series)}, n);
}

std::string LogBackup::TempCopyPath(int n) const { return JoinPath(programFolder_, TempCopyName(series_, n)); }

std::optional<std::string> LogBackup::StageTempCopy(const std::string& folder, const CopySeries& series,
                                                    const std::string& data, const CopyWriter& writer) {
  SharedBytes pieces;
  pieces.pieces.push_back(data);
  return StageTempCopy(folder, series, pieces, writer);
}

// A given writer replaces the normal file write and gets the data joined into one string. A partly
// written file is deleted, with errno kept across the delete for the caller's message.
std::optional<std::string> LogBackup::StageTempCopy(const std::string& folder, const CopySeries& series,
                                                    const SharedBytes& data, const CopyWriter& writer) {
  const std::string staged = StagingPathFor(JoinPath(folder, CopyName(series, 0)));
  const bool written = writer ? writer(staged, data.Joined()) : WriteNewFile(staged, data.pieces);
  if (!written) {
    const int error = errno;
    DeleteFileAt(staged);
    errno = error;
    return std::nullopt;
  }
  return staged;
}

// Works from the oldest down, so each name is free before the next copy takes it. With oldest 3:
// -3 is deleted, -2 becomes -3, -1 becomes -2, and the newest also gets the name -1.
void LogBackup::ShiftTempCopies(const std::string& folder, const CopySeries& series) {
  // A copy that can't be moved on stays where it is.
  if (auto oldest = FindFileNoCase(folder, CopyName(series, series.oldest))) DeleteFileAt(*oldest);
  for (int n = series.oldest - 1; n >= 1; --n)
    if (auto from = FindFileNoCase(folder, CopyName(series, n)))
      RenameFile(*from, JoinPath(folder, CopyName(series, n + 1)));
  // The newest copy gets its next name too but keeps its own until the new copy replaces it:
  // there is no moment without a newest copy.
  if (auto newest = FindFileNoCase(folder, CopyName(series, 0))) {
    const std::string next = JoinPath(folder, CopyName(series, 1));
    // A newest copy whose name differs in case would not be replaced by the new one, so it is
    // renamed outright. The same happens when a second name can't be added.
    if (FileNameOf(*newest) != CopyName(series, 0) || !AddFileName(*newest, next)) RenameFile(*newest, next);
  }
}

// Needs the shift to have run, since it takes over the newest copy's name. On failure the staged
// file is removed and errno still tells why the rename failed.
bool LogBackup::PublishTempCopy(const std::string& folder, const CopySeries& series, const std::string& staged) {
  if (RenameDurably(staged, JoinPath(folder, CopyName(series, 0)))) return true;
  const int error = errno;
  DeleteFileAt(staged);
  errno = error;
  return false;
}

// The same three steps as the worker's, run in the caller's thread and without touching the
// journal.
std::string LogBackup::RotateFiles(const std::string& folder, const std::string& data, const CopySeries& series,
                                   const CopyWriter& writer) {
  errno = 0;
  const std::optional<std::string> staged = StageTempCopy(folder, series, data, writer);
  if (!staged) return FailureText(errno);
  ShiftTempCopies(folder, series);
  if (!PublishTempCopy(folder, series, *staged)) return FailureText(errno);
  return {};
}

// This and the overloads below take just the stem; the other fields of CopySeries keep their
// defaults.
std::optional<std::string> LogBackup::StageTempCopy(const std::string& folder, std::string_view series,
                                                    const std::string& data, const CopyWriter& writer) {
  return StageTempCopy(folder, CopySeries{std::string(series)}, data, writer);
}

void LogBackup::ShiftTempCopies(const std::string& folder, std::string_view series) {
  ShiftTempCopies(folder, CopySeries{std::string(series)});
}

bool LogBackup::PublishTempCopy(const std::string& folder, std::string_view series, const std::string& staged) {
  return PublishTempCopy(folder, CopySeries{std::string(series)}, staged);
}

std::string LogBackup::RotateFiles(const std::string& folder, const std::string& data, std::string_view series,
                                   const CopyWriter& writer) {
  return RotateFiles(folder, data, CopySeries{std::string(series)}, writer);
}

// The count is taken when the message is handled, not when it was posted, so a retry or a copy in
// between can make a journal warning needless.
void LogBackup::OnFailure(const PostedMessage& msg) {
  std::string text = msg.payload;
  if (msg.message == WM_LOG_JOURNAL_FAILED) {
    const std::size_t waiting = QsosNotOnDisk();
    if (waiting == 0) return;  // on the disk by now
    text += "\r" + J("ディスクに保存されていないQSOが ") + std::to_string(waiting) +
            J(" 件あります。次のQSOの登録で再び書き込みます。空き容量を確かめてください。");
  }
  doc_.MessageBox().Show(text, kCaption, MB_OK | MB_ICONEXCLAMATION);
  doc_.Host().WarningBeep();
}

// True also when there is nothing to do; false only when the backup could not be written, and then
// no old backup is deleted.
bool LogBackup::BackupLogOnExit() {
  IniStore& settings = doc_.Settings();
  if (ReadGeneralKey(settings, GeneralKey::BackupFileMode) != 1) return true;
  if (doc_.GetQsoList().empty()) return true;

  const std::int64_t now = clock_.NowUtc();
  const std::string folder = BackupFolder();
  MakeFolder(folder);
  std::string title = doc_.GetTitle();
  // Drops a four-character extension: "mylog.lg8" becomes "mylog_20240305070911.lg8". A title of
  // four characters or fewer is kept whole.
  if (title.size() > 4) title.resize(title.size() - 4);
  const std::string name = title + "_" + Stamp(LocalFields(now)) + ".lg8";
  const std::string path = JoinPath(folder, name);
  if (!doc_.WriteLogFile(path, '8', J("backup file ") + PathForMessage(path) + J(" が開けません"))) return false;

  // Old backups go, always from the program folder's Backup folder; never the one just made.
  const int delDays = ReadGeneralKey(settings, GeneralKey::DelDay);
  // Not always the folder written above, which the settings can move elsewhere. Any *.lg8 file in
  // this one is subject to the age limit, whatever log it came from.
  const std::string cleanFolder = JoinPath(programFolder_, "Backup");
  for (const DirEntry& e : ListFolder(cleanFolder, "*.lg8")) {
    if (e.isDirectory) continue;
    const std::string full = JoinPath(cleanFolder, e.name);
    if (full == path) continue;
    // Whole days, rounded down: with a limit of 60, a file aged 59 days and 23 hours stays. A time
    // in the future gives zero or less and stays too, as the limit is at least 1.
    const std::int64_t ageDays = (now - e.mtime) / kSecondsPerDay;
    if (ageDays >= delDays) DeleteFileAt(full);
  }
  return true;
}

std::string LogBackup::BackupFolder() const {
  const IniStore& settings = doc_.Settings();
  std::string base = programFolder_;
  if (settings.GetInt("CurrentData", "BACKUPPATH_ASSIGN", 0) == 1) {
    // Converted before the trim below: in CP932 the second byte of a character can equal a
    // backslash, in UTF-8 it can't.
    std::string assigned = Cp932ToUtf8(settings.GetString("CurrentData", "BACKUPPATH", ""));
    // A folder written with a trailing backslash names the folder without it.
    while (assigned.size() > 1 && assigned.back() == '\\') assigned.pop_back();
    if (!assigned.empty()) base = assigned;
  }
  return JoinPath(base, "Backup");
}

// Writes to one fixed path per settings file, with no stamp or rotation. True also when the
// setting is off.
bool LogBackup::SaveLatestData() {
  if (doc_.Settings().GetInt("CurrentData", "QSOdata24h", 0) != 1) return true;
  const std::string path = GetLatestDataPath();
  return doc_.WriteLogFile(path, '8', J("backup file ") + PathForMessage(path) + J(" が開けません"));
}

// Each settings file gets its own name, so instances don't overwrite each other's data:
// "Contest.ini" gives "latestdata_contest.lg8".
std::string LogBackup::GetLatestDataPath() const {
  const std::string& settingsPath = doc_.Settings().Path();
  std::string name;
  switch (GetInstanceIndex(settingsPath)) {
    case 0: name = "latestdata.lg8"; break;
    case 1: name = "latestdata1.lg8"; break;
    default: name = "latestdata_" + LowerFileName(FileStemOf(settingsPath)) + ".lg8"; break;
  }
  return JoinPath(programFolder_, name);
}

}  // namespace qbx
