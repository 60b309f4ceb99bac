#include "keeper/LogBackup.h"

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <map>

#include "app/GeneralKeyDefaults.h"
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

// Why a journal append failed, in words that fit the cause.
std::string JournalProblem(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return J("ディスクがいっぱいです。空き容量を確かめてください");
    case EISDIR:
    case ENODEV:
    case ELOOP:
    case ENXIO:
    case EINVAL: return J("通常のファイルではありません");
    default: return SystemErrorText(error);
  }
}

// The frames of a splice of the log from old to now at, removing so many and inserting these,
// cut into frames of at most kMaxSpliceRecords records, each with the state it leaves.
std::string SpliceFrames(std::vector<std::uint64_t>& hashes, std::uint32_t at, std::uint32_t removed,
                         const std::vector<std::string>& inserted) {
  std::string frames;
  std::size_t done = 0;
  do {
    const std::size_t n = std::min(kMaxSpliceRecords, inserted.size() - done);
    const std::vector<std::string> part(inserted.begin() + static_cast<std::ptrdiff_t>(done),
                                        inserted.begin() + static_cast<std::ptrdiff_t>(done + n));
    const auto first = hashes.begin() + static_cast<std::ptrdiff_t>(at + done);
    const std::uint32_t cut = done == 0 ? removed : 0;
    hashes.erase(first, first + cut);
    std::vector<std::uint64_t> added;
    for (const std::string& r : part) added.push_back(RecordHash(r));
    hashes.insert(hashes.begin() + static_cast<std::ptrdiff_t>(at + done), added.begin(), added.end());
    frames += JournalSpliceFrame(static_cast<std::uint32_t>(at + done), cut, part, StateOfHashes(hashes));
    done += n;
  } while (done < inserted.size());
  return frames;
}

// An unnamed log without QSOs: what a start has open before it reopens anything.
bool IsEmptyUnnamedLog(const std::string& logPath, std::int64_t qsos) { return logPath.empty() && qsos == 0; }

std::string Stamp(const TimeFields& f) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d%02d", f.year, f.month, f.day, f.hour,
                f.minute, f.second);
  return buf;
}

}  // namespace

LogBackup::LogBackup(CQuelbrixDoc& doc, const IClock& clock, IMessageQueue& queue,
                     std::string programFolder)
    : doc_(doc),
      clock_(clock),
      queue_(queue),
      programFolder_(std::move(programFolder)),
      seriesName_(GetInstanceIndex(doc.Settings().Path()) == 1 ? "temp1" : "temp") {
  queue_.SetHandler(kLogBackupWindow, [this](const PostedMessage& msg) { OnFailure(msg); });
  doc_.SetChangeListener([this](CQuelbrixDoc::LogChange change) {
    switch (change) {
      case CQuelbrixDoc::LogChange::kEdited:
      case CQuelbrixDoc::LogChange::kAppended:
      case CQuelbrixDoc::LogChange::kRenamed: Commit(); break;
      case CQuelbrixDoc::LogChange::kLoaded:
      case CQuelbrixDoc::LogChange::kReplaced: StartSegment(change == CQuelbrixDoc::LogChange::kReplaced); break;
    }
  });
  StartSegment(false);  // the log the document holds now
}

LogBackup::~LogBackup() {
  // What the document's host offered is gone by now: no last copy, the journal stays when a
  // copy lacks something.
  lastCopyAtClose_ = false;
  Close();
  doc_.SetChangeListener({});
  queue_.SetHandler(kLogBackupWindow, MessageHandler());
}

void LogBackup::Close() {
  if (closed_) return;
  if (started_) {
    Commit();
    // Changes no copy holds yet (a dupe re-check, a sort, a QSO with copies after each QSO
    // off, all answered "save?" No): a last copy takes them, so that a clean exit leaves
    // nothing the next start would take for a crash. Only when it fails does the journal stay.
    bool uncovered;
    {
      std::lock_guard<std::mutex> guard(journalLock_);
      uncovered = covered_ < changes_;
    }
    if (uncovered && lastCopyAtClose_) StartBackupThread();
  }
  closed_ = true;
  {
    std::lock_guard<std::mutex> guard(lock_);
    stop_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  std::lock_guard<std::mutex> guard(journalLock_);
  // Every change is in the newest copy: nothing for the next start to do. Else the journal
  // stays, and the next start reads it as a killed run's; so does a recovered journal the
  // operator was never told of.
  if (journal_ && waiting_.empty() && covered_ == changes_ && carried_.empty() && !carryPending_) journal_->Remove();
  journal_.reset();
  series_.reset();
  recoveredSeries_.clear();  // their journals stay for the next start
}

void LogBackup::ClaimSeries() {
  // The run's own series when its journal was recovered just now: the run goes on in it, the
  // recovered journal carried at the head of its own until the operator was told.
  for (const std::string& name : RunSeries::ClaimOrder(seriesName_)) {
    auto recovered = std::find_if(recoveredSeries_.begin(), recoveredSeries_.end(),
                                  [&](const std::unique_ptr<RunSeries>& r) { return r->Name() == name; });
    if (recovered != recoveredSeries_.end()) {
      std::optional<std::string> bytes = ReadRegularFile((*recovered)->JournalPath(), kMaxJournalBytes);
      if (!bytes) continue;  // it can't be carried: it stays where it is
      series_ = std::move(*recovered);
      recoveredSeries_.erase(recovered);
      series_->ReleaseJournal();
      std::lock_guard<std::mutex> guard(journalLock_);
      carried_ = std::move(*bytes);
      carryPending_ = true;
      break;
    }
    if ((series_ = RunSeries::TakeFree(programFolder_, name))) break;
  }
  std::lock_guard<std::mutex> guard(journalLock_);
  // Every series held by a live run or left unrecovered: this run writes into none of them.
  if (!series_) return;
  seriesName_ = series_->Name();
  journal_ = std::make_unique<AppendLog>(JoinPath(programFolder_, JournalName(seriesName_)));
}

void LogBackup::SyncSeriesCopy(const std::string& series, const std::vector<RecoveredLog>& logs) {
  // The killed run's newest temporary copy may hold a version the run went past (a take-back
  // that no copy reached): operators open temp.lg8 by hand after a crash, so it holds the last
  // state of the run's last log (its crash copy, or its own file), the old one moved on in the
  // rotation.
  if (logs.empty() || logs.back().partial || logs.back().holder.empty()) return;
  const std::optional<std::string> bytes = ReadWholeFile(logs.back().holder);
  if (!bytes || ReadWholeFile(JoinPath(programFolder_, TempCopyName(series, 0))) == bytes) return;
  RotateFiles(programFolder_, *bytes, series);
}

void LogBackup::RecoveryTold() {
  told_ = true;
  SettleRecovery();
}

void LogBackup::SettleRecovery() {
  if (!told_ || !started_) return;
  {
    std::lock_guard<std::mutex> guard(journalLock_);
    // The log the run goes on with is not on the disk yet: the recovered journals stay.
    if (carryPending_ || !waiting_.empty()) return;
    if (!carried_.empty()) {
      if (!journal_) return;
      std::string journal;
      for (const LeftSegment& left : leftSegments_) journal += left.frames;
      if (!journal_->Replace(journal + segmentFrames_)) return;  // carried on; tried again later
      carried_.clear();
      DeleteFileAt(JoinPath(programFolder_, MadeCopiesListName(seriesName_)));
      journalBytes_ = static_cast<std::int64_t>(journal.size() + segmentFrames_.size());
    }
  }
  for (const std::unique_ptr<RunSeries>& recovered : recoveredSeries_) {
    DeleteFileAt(recovered->JournalPath());
    DeleteFileAt(JoinPath(programFolder_, MadeCopiesListName(recovered->Name())));
  }
  recoveredSeries_.clear();
  if (dischargeOwed_ && owed_) {
    // Reopened (or dropped by a start that reopens nothing) and told: no longer owed, unless
    // another start owes one anew meanwhile.
    const std::optional<OwedLog> now = ReadOwedLog(programFolder_);
    if (now && now->holder == owed_->holder && now->logPath == owed_->logPath) DeleteFileAt(OwedLogPath(programFolder_));
    owed_.reset();
    dischargeOwed_ = false;
  }
}

void LogBackup::QsoLogged() {
  Commit();
  if (!copyEachQso_ || copyEachQso_()) StartBackupThread();
}

StartLogFacts LogBackup::StartFacts() const {
  StartLogFacts facts;
  facts.programFolder = programFolder_;
  facts.latestData = GetLatestDataPath();
  facts.killed = killedRuns_;
  facts.recovered = recoveredLogs_;
  facts.kept = keptAtStart_;
  facts.owed = owed_;
  return facts;
}

LogBackup::ReopenChoice LogBackup::ChooseReopen(const std::string& namedLog, const std::string& latestData) const {
  StartLogFacts facts = StartFacts();
  facts.latestData = latestData;
  const ReopenFile file = ChooseReopenFile(facts, namedLog, previousRunKilled_);
  return {file.source, file.path};
}

StartLogAnswer LogBackup::DecideStartLog(const StartLogQuestion& question) {
  const StartLogFacts facts = StartFacts();
  std::optional<OwedLog> owe;
  StartLogAnswer answer = qbx::DecideStartLog(facts, question, owe);
  if (owe && (!owed_ || owe->holder != owed_->holder || owe->logPath != owed_->logPath)) {
    // Owed from now on: on the disk before the killed run's journal may go.
    if (!WriteOwedLog(programFolder_, *owe)) answer.note += (answer.note.empty() ? "" : "\r") +
        Cp932ToUtf8(J("再開するログの記録 ") + PathForMessage(OwedLogPath(programFolder_)) + J(" を書けません"));
    owed_ = owe;
  }
  dischargeOwed_ = owed_ && !owe;
  if (answer.reopen) {
    startLoad_ = AbsolutePath(answer.load);
    startName_ = AbsolutePath(answer.name);
  }
  return answer;
}

void LogBackup::StartLogOpened(bool opened) {
  // The log goes on under its own name, as the journal names it since the read.
  if (opened && !startLoad_.empty() && doc_.GetPathName() == startLoad_) doc_.SetPathName(startName_, false);
  startLoad_.clear();
  startName_.clear();
  if (!opened) dischargeOwed_ = false;
  Commit();
}

LogBackup::StartRecovery LogBackup::RecoverAtStart() {
  StartRecovery out;
  if (started_) return out;
  RecoveryPlaces places;
  places.programFolder = programFolder_;
  places.backupFolder = BackupFolder();
  places.now = LocalFields(clock_.NowUtc());
  // Every series that no live run holds and that a run left its journal in. A journal
  // recovered whole stays, its lock held, until the operator was told (RecoveryTold).
  for (const std::string& name : RunSeries::Names()) {
    const std::string journal = JoinPath(programFolder_, JournalName(name));
    if (!FileExists(journal) && NotPlainFileReason(journal) == 0) continue;
    std::unique_ptr<RunSeries> left = RunSeries::TryLock(programFolder_, name);
    if (!left || !left->JournalLeft()) continue;
    const std::optional<FileIdentity> written = FileIdentityOf(journal);
    const std::int64_t journalNs = written ? written->mtimeNs : 0;
    SeriesRecovery recovered = RecoverSeries(places, name);
    ++out.runs;
    for (std::string& note : recovered.notes) out.notes.push_back(std::move(note));
    for (KeptCrashCopy& kept : recovered.kept) out.kept.push_back(kept);
    SyncSeriesCopy(name, recovered.logs);
    // An unnamed empty log (what a start killed before its reopen had open) left nothing to go
    // on with: it is no state of the log of that name.
    std::erase_if(recovered.logs, [](const RecoveredLog& log) { return IsEmptyUnnamedLog(log.logPath, log.qsos) && !log.unknown; });
    if (!recovered.logs.empty()) {
      // The log the run went on with. A journal started anew from a copy holds no change any
      // more: a last state that only a crash copy holds tells of changes all the same.
      const RecoveredLog& last = recovered.logs.back();
      const bool keptApart = WildcardMatch("*_crash_*", FileNameOf(last.holder));
      killedRuns_.push_back({name, last, recovered.changed || keptApart, journalNs});
    }
    for (RecoveredLog& log : recovered.logs) recoveredLogs_.push_back(std::move(log));
    if (recovered.done) recoveredSeries_.push_back(std::move(left));
  }
  std::vector<KeptCrashCopy> leftovers;
  // A copy made of a killed writer's leftover is listed in the lists of the series recovered
  // now (they go once the operator was told), so that a start killed before it told of it has
  // the next start name it again; with none it is found again by its content.
  std::vector<std::string> listIn;
  for (const std::unique_ptr<RunSeries>& recovered : recoveredSeries_) listIn.push_back(recovered->Name());
  for (std::string& note : listIn.empty() ? RecoverLeftoverWrites(places, leftovers)
                                          : RecoverLeftoverWrites(places, leftovers, listIn))
    out.notes.push_back(std::move(note));
  for (KeptCrashCopy& kept : leftovers) out.kept.push_back(std::move(kept));
  for (const KeptCrashCopy& copy : out.kept)
    if (!IsEmptyUnnamedLog(copy.logPath, copy.qsos)) keptAtStart_.push_back(copy);
  previousRunKilled_ = out.runs > 0;
  owed_ = ReadOwedLog(programFolder_);

  ClaimSeries();
  started_ = true;
  if (!series_) {
    out.runNotes.push_back("一時コピーとジャーナルの系列 (temp .. temp9) がすべて使用中か回復できないため、"
                        "このQUELBRIXは一時コピーもジャーナルも書きません。こまめに保存してください。");
    return out;
  }
  // The first segment marks the run: a killed run is known by its journal.
  {
    std::lock_guard<std::mutex> guard(journalLock_);
    if (!journal_->PathUsable()) out.runNotes.push_back(Cp932ToUtf8(JournalRefusedText(journal_->Path())));
  }
  if (!Flush({}, 0)) {
    out.runNotes.push_back(Cp932ToUtf8(J("ジャーナル ") + PathForMessage(JournalPath()) + J(" に書き込めません (") +
                                    JournalProblem(journalError_) +
                                    J(")。書き込めるようになるまで、強制終了したときのQSOは守れません。QSOごとに再び書き込みます。")));
  }
  return out;
}

std::string LogBackup::SegmentHead() const {
  return JournalIdentityFrame(segmentLog_) + JournalBaseFrame(StateOfHashes(hashes_));
}

void LogBackup::StartSegment(bool replaced) {
  // The document holds the new log already. Every other change of the old one went to the
  // journal as it happened; QSOs appended to it since the last commit go now, under the log
  // they were made in.
  std::string frames;
  std::size_t changes = 0;
  if (const std::vector<std::string> appended = doc_.TakeAppendedRecords(); !appended.empty()) {
    frames += SpliceFrames(hashes_, static_cast<std::uint32_t>(hashes_.size()), 0, appended);
    changes = 1;
  }
  const std::size_t oldBytes = frames.size();
  const std::vector<std::string> records = RecordsOf(doc_.GetQsoList());
  seenGeneration_ = doc_.ContentGeneration();
  {
    std::lock_guard<std::mutex> guard(journalLock_);
    segmentFrames_ += frames;
    // The log left holds changes no copy holds (yet): its segment stays at the head of the
    // journal when the journal starts anew from a copy of another log, until a copy of it as it
    // was left is written.
    if (started_ && covered_ < changes_ + changes)
      leftSegments_.push_back({segment_, changes_ + changes, std::move(segmentFrames_)});
    segmentFrames_.clear();
    segmentLog_ = !startLoad_.empty() && doc_.GetPathName() == startLoad_ ? startName_ : doc_.GetPathName();
    ++segment_;
  }
  hashes_.clear();
  if (replaced && !records.empty()) {
    // An imported log is in no file: its records go to the journal.
    frames += SegmentHead() + SpliceFrames(hashes_, 0, 0, records);
    changes += 1;
  } else {
    for (const std::string& r : records) hashes_.push_back(RecordHash(r));
    frames += SegmentHead();
  }
  if (!started_) {
    HoldBeforeStart(frames, changes);
    return;
  }
  if (Flush(std::move(frames), changes, oldBytes)) {
    if (copyWanted_ && !closed_ && !startingCopy_) StartBackupThread();
    SettleRecovery();
    return;
  }
  {
    // The old log's changes wait with the new segment: no copy of the new log stands for them.
    std::lock_guard<std::mutex> guard(journalLock_);
    if (waitingChanges_ > 0) waitingOtherLog_ = true;
  }
  // The journal does not know of the switch: a copy of the log open now tells a killed run's
  // recovery which log the run went on with.
  if (!closed_ && !startingCopy_) StartBackupThread();
}

void LogBackup::HoldBeforeStart(const std::string& frames, std::size_t changes) {
  // Before the start's recovery nothing is written: the first segment is the last one held.
  std::lock_guard<std::mutex> guard(journalLock_);
  if (waitingChanges_ == 0) {
    waiting_.clear();
    segmentFrames_.clear();
  }
  waiting_ += frames;
  segmentFrames_ += frames;
  waitingChanges_ += changes;
  changes_ += changes;
}

std::string LogBackup::CollectChanges(bool& changed) {
  changed = false;
  std::string frames;
  const std::string& path = doc_.GetPathName();
  {
    std::lock_guard<std::mutex> guard(journalLock_);
    if (path != segmentLog_) {
      // The same log under another name (a Save As).
      frames += JournalIdentityFrame(path);
      segmentLog_ = path;
    }
  }
  std::vector<std::string> appended = doc_.TakeAppendedRecords();
  const QsoList& log = doc_.GetQsoList();
  if (doc_.ContentGeneration() == seenGeneration_ && hashes_.size() + appended.size() == log.size()) {
    if (!appended.empty()) {
      frames += SpliceFrames(hashes_, static_cast<std::uint32_t>(hashes_.size()), 0, appended);
      changed = true;
    }
    return frames;
  }
  // Changed in another way: the records now against those the journal has.
  seenGeneration_ = doc_.ContentGeneration();
  const std::vector<std::string> records = RecordsOf(log);
  std::vector<std::uint64_t> now;
  now.reserve(records.size());
  for (const std::string& r : records) now.push_back(RecordHash(r));
  std::size_t head = 0;
  while (head < now.size() && head < hashes_.size() && now[head] == hashes_[head]) ++head;
  std::size_t tail = 0;
  while (tail < now.size() - head && tail < hashes_.size() - head &&
         now[now.size() - 1 - tail] == hashes_[hashes_.size() - 1 - tail])
    ++tail;
  const std::size_t removed = hashes_.size() - head - tail;
  const std::vector<std::string> inserted(records.begin() + static_cast<std::ptrdiff_t>(head),
                                          records.end() - static_cast<std::ptrdiff_t>(tail));
  if (removed == 0 && inserted.empty()) return frames;
  frames += SpliceFrames(hashes_, static_cast<std::uint32_t>(head), static_cast<std::uint32_t>(removed), inserted);
  changed = true;
  return frames;
}

bool LogBackup::Commit() {
  if (inCommit_) return true;
  inCommit_ = true;
  bool change = false;
  std::string frames = CollectChanges(change);
  bool ok = true;
  if (!started_) {
    HoldBeforeStart(frames, change ? 1 : 0);
  } else {
    ok = Flush(std::move(frames), change ? 1 : 0);
    // Not on the disk: a copy that holds them is started now (the operator hears when it fails).
    // A journal grown large: a copy, and so a new journal.
    if (((!ok && change) || copyWanted_) && !closed_ && !startingCopy_) StartBackupThread();
    if (ok) SettleRecovery();
  }
  inCommit_ = false;
  return ok;
}

bool LogBackup::Flush(std::string frames, std::size_t changes, std::size_t oldBytes) {
  std::lock_guard<std::mutex> guard(journalLock_);
  segmentFrames_.append(frames, std::min(oldBytes, frames.size()));
  waiting_ += frames;
  waitingChanges_ += changes;
  changes_ += changes;
  if (waiting_.empty()) return true;
  if (!journal_) return false;
  const int rotation = rotations_ + 1;  // the rotation that will copy them
  const int fault = WriteFault(true, rotation);
  errno = 0;
  // A lock file removed meanwhile (a clean-up of dot files) leads to this run's lock again.
  if (series_) series_->KeepHold();
  // The first write of a journal that carries a recovered one puts both in place in one step:
  // until it works, the recovered journal stays as it was.
  const bool written = fault == 0 && (carryPending_ ? journal_->Replace(carried_ + waiting_) : journal_->Append(waiting_));
  if (written) {
    journalBytes_ += static_cast<std::int64_t>(waiting_.size());  // a carried journal is not this run's growth
    carryPending_ = false;
    if (journalBytes_ > kJournalCopyBytes) copyWanted_ = true;
    const bool carriedChanges = waitingChanges_ > 0;
    waiting_.clear();
    waitingChanges_ = 0;
    waitingOtherLog_ = false;
    toldNotOnDisk_ = 0;
    journalError_ = 0;
    if (carriedChanges) Reached(Step::kJournaled, rotation);
    return true;
  }
  journalError_ = fault != 0 ? fault : errno != 0 ? errno : EIO;
  errno = journalError_;
  return false;
}

std::size_t LogBackup::QsosNotOnDisk() const {
  std::lock_guard<std::mutex> guard(journalLock_);
  return waitingChanges_;
}

bool LogBackup::JournalHoldsEverything() const {
  std::lock_guard<std::mutex> guard(journalLock_);
  return waiting_.empty();
}

void LogBackup::StartBackupThread() {
  if (!started_ || !series_) return;  // nothing is written before the start's recovery, nor without a series
  startingCopy_ = true;
  Commit();
  startingCopy_ = false;
  copyWanted_ = false;
  const int rotation = ++rotations_;
  std::vector<std::string> appended;  // none left: committed above
  std::optional<SharedBytes> data = doc_.BuildCopyBytes(appended);
  if (!data) {
    doc_.Host().WarningBeep();
    return;
  }
  Job job{std::move(*data), 0, 0, {}, StateOfHashes(hashes_), rotation};
  {
    std::lock_guard<std::mutex> guard(journalLock_);
    job.changes = changes_;
    job.segment = segment_;
    job.logPath = segmentLog_;
  }
  Enqueue(std::move(job));
}

std::string LogBackup::JournalPath() const { return JoinPath(programFolder_, JournalName(seriesName_)); }

void LogBackup::RotateTempLog() {
  StartBackupThread();
  WaitIdle();
}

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
  idle_.wait(guard, [this] { return jobs_.empty() && !busy_; });
}

bool LogBackup::IsBusy() const {
  std::lock_guard<std::mutex> guard(lock_);
  return busy_ || !jobs_.empty();
}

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
    if (failure.empty()) {
      copyFailureTold_ = false;
    } else {
      // Changes the journal could not take either are on no disk: said with the journal's
      // reason, for each such copy. A copy failure alone is said once until a copy works again.
      std::size_t waiting;
      int journalError;
      bool told = false;
      {
        std::lock_guard<std::mutex> journalGuard(journalLock_);
        waiting = waitingChanges_;
        journalError = journalError_;
        if (waiting > toldNotOnDisk_) told = true;
        toldNotOnDisk_ = waiting;
      }
      if (told)
        queue_.Post(PostedMessage{kLogBackupWindow, WM_LOG_JOURNAL_FAILED, 0, 0,
                                  J("ジャーナル ") + PathForMessage(JournalPath()) + J(" に書き込めません (") +
                                      JournalProblem(journalError) + ")\r" + failure});
      else if (waiting == 0 && !copyFailureTold_)
        queue_.Post(PostedMessage{kLogBackupWindow, WM_LOG_BACKUP_FAILED, 0, 0, failure});
      copyFailureTold_ = true;
    }
    guard.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
}

std::string LogBackup::WriteRotation(const Job& job) {
  const CopySeries series{seriesName_};
  if (const int fault = WriteFault(false, job.rotation)) return FailureText(fault);
  errno = 0;
  const std::optional<std::string> staged = StageTempCopy(programFolder_, series, job.data);
  if (!staged) return FailureText(errno);
  Reached(Step::kStaged, job.rotation);
  ShiftTempCopies(programFolder_, series);
  Reached(Step::kShifted, job.rotation);
  if (!PublishTempCopy(programFolder_, series, *staged)) return FailureText(errno);
  Reached(Step::kPublished, job.rotation);
  // The copy holds every change up to its snapshot: when nothing came since, the journal starts
  // anew from it (in one step; a failure leaves the old journal, which still leads to it).
  std::lock_guard<std::mutex> guard(journalLock_);
  if (waitingOtherLog_) return {};  // another log's changes wait for the journal: it stays as it is
  covered_ = std::max(covered_, job.changes);
  std::erase_if(leftSegments_, [&](const LeftSegment& left) {
    return left.segment == job.segment && job.changes >= left.changes;  // in this copy as it was left
  });
  if (job.changes == changes_ && job.segment == segment_ && job.logPath == segmentLog_ && journal_ &&
      !carryPending_ && WriteFault(true, job.rotation) == 0) {
    // A recovered journal the operator was not told of yet stays at the head.
    std::string journal = carried_;
    for (const LeftSegment& left : leftSegments_) journal += left.frames;
    const std::string head = JournalIdentityFrame(job.logPath) + JournalBaseFrame(job.state);
    if (!journal_->Replace(journal + head)) return {};
    journalBytes_ = static_cast<std::int64_t>(journal.size() + head.size());
    segmentFrames_ = head;
    waiting_.clear();
    waitingChanges_ = 0;
    toldNotOnDisk_ = 0;
    Reached(Step::kJournalCleared, job.rotation);
  }
  return {};
}

std::string LogBackup::CopyName(const CopySeries& series, int n) {
  std::string name = series.stem;
  if (n > 0) name += "-" + std::to_string(n);
  return name + series.extension;
}

std::string LogBackup::TempCopyName(std::string_view series, int n) {
  return CopyName(CopySeries{std::string(series)}, n);
}

bool LogBackup::IsTempCopyName(std::string_view fileName) {
  const std::string stem = FileStemOf(fileName);
  const CopySeries copies;
  for (const std::string& series : RunSeries::Names())
    for (int n = 0; n <= copies.oldest; ++n)
      if (FileNameEqualNoCase(stem, FileStemOf(TempCopyName(series, n)))) return true;
  return false;
}

std::string LogBackup::TempCopyPath(int n) const { return JoinPath(programFolder_, TempCopyName(seriesName_, n)); }

std::optional<std::string> LogBackup::StageTempCopy(const std::string& folder, const CopySeries& series,
                                                    const std::string& data, const CopyWriter& writer) {
  SharedBytes pieces;
  pieces.pieces.push_back(data);
  return StageTempCopy(folder, series, pieces, writer);
}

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
    if (FileNameOf(*newest) != CopyName(series, 0) || !AddFileName(*newest, next)) RenameFile(*newest, next);
  }
}

bool LogBackup::PublishTempCopy(const std::string& folder, const CopySeries& series, const std::string& staged) {
  if (RenameDurably(staged, JoinPath(folder, CopyName(series, 0)))) return true;
  const int error = errno;
  DeleteFileAt(staged);
  errno = error;
  return false;
}

std::string LogBackup::RotateFiles(const std::string& folder, const std::string& data, const CopySeries& series,
                                   const CopyWriter& writer) {
  errno = 0;
  const std::optional<std::string> staged = StageTempCopy(folder, series, data, writer);
  if (!staged) return FailureText(errno);
  ShiftTempCopies(folder, series);
  if (!PublishTempCopy(folder, series, *staged)) return FailureText(errno);
  return {};
}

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

void LogBackup::OnFailure(const PostedMessage& msg) {
  std::string text = msg.payload;
  if (msg.message == WM_LOG_JOURNAL_FAILED) {
    const std::size_t waiting = QsosNotOnDisk();
    if (waiting == 0) return;  // on the disk by now
    text += "\r" + J("ディスクに保存されていないQSOが ") + std::to_string(waiting) +
            J(" 件あります。次のQSOの登録で再び書き込みます。");
  }
  doc_.MessageBox().Show(text, kCaption, MB_OK | MB_ICONEXCLAMATION);
  doc_.Host().WarningBeep();
}

namespace {

// Whether a file name is one the exit backup writes: <log title>_<YYYYMMDDhhmmss>.lg8. Only
// those age away; any other file in the folder (a log the operator saved there, a crash copy)
// is not the clean-up's to remove.
bool IsExitBackupName(std::string_view name) {
  constexpr std::string_view kExtension = ".lg8";
  constexpr std::size_t kStampDigits = 14;
  if (name.size() < 1 + kStampDigits + kExtension.size() || !name.ends_with(kExtension)) return false;
  name.remove_suffix(kExtension.size());
  const std::string_view stamp = name.substr(name.size() - kStampDigits);
  if (!std::all_of(stamp.begin(), stamp.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  return name[name.size() - kStampDigits - 1] == '_';
}

}  // namespace

bool LogBackup::BackupLogOnExit() {
  IniStore& settings = doc_.Settings();
  if (ReadGeneralKey(settings, GeneralKey::BackupFileMode) != 1) return true;
  if (doc_.GetQsoList().empty()) return true;

  const std::int64_t now = clock_.NowUtc();
  const std::string folder = BackupFolder();
  MakeFolder(folder);
  std::string title = doc_.GetTitle();
  if (title.size() > 4) title.resize(title.size() - 4);
  const std::string name = title + "_" + Stamp(LocalFields(now)) + ".lg8";
  const std::string path = JoinPath(folder, name);
  if (!doc_.WriteLogFile(path, '8', J("backup file ") + PathForMessage(path) + J(" が開けません"))) return false;

  // Old exit backups go, always from the program folder's Backup folder; never the one just
  // made, nor a crash copy of any run (it may hold QSOs that are in no other file), nor any
  // file the exit backup did not write: a log the operator saved there (Save As after opening
  // a crash copy starts in that folder) is his.
  const int delDays = ReadGeneralKey(settings, GeneralKey::DelDay);
  const std::string cleanFolder = JoinPath(programFolder_, "Backup");
  for (const DirEntry& e : ListFolder(cleanFolder, "*.lg8")) {
    if (e.isDirectory || !IsExitBackupName(e.name) || WildcardMatch("*_crash_*", e.name)) continue;
    const std::string full = JoinPath(cleanFolder, e.name);
    if (full == path) continue;
    const std::int64_t ageDays = (now - e.mtime) / kSecondsPerDay;
    if (ageDays >= delDays) DeleteFileAt(full);
  }
  return true;
}

std::string LogBackup::BackupFolder() const {
  const IniStore& settings = doc_.Settings();
  std::string base = programFolder_;
  if (settings.GetInt("CurrentData", "BACKUPPATH_ASSIGN", 0) == 1) {
    std::string assigned = Cp932ToUtf8(settings.GetString("CurrentData", "BACKUPPATH", ""));
    // A folder written with a trailing backslash names the folder without it.
    while (assigned.size() > 1 && assigned.back() == '\\') assigned.pop_back();
    if (!assigned.empty()) base = assigned;
  }
  return JoinPath(base, "Backup");
}

bool LogBackup::SaveLatestData() {
  if (doc_.Settings().GetInt("CurrentData", "QSOdata24h", 0) != 1) return true;
  const std::string path = GetLatestDataPath();
  if (!doc_.WriteLogFile(path, '8', J("backup file ") + PathForMessage(path) + J(" が開けません"))) return false;
  // The log's exact name beside it: the settings file keeps a cut CP932 copy only.
  WriteFileAtomic(LatestDataNamePath(path), doc_.GetPathName());
  return true;
}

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

void LogBackup::SettingsFileRestored() {
  const std::string latest = GetLatestDataPath();
  if (FileExists(latest)) DeleteFileAt(latest);
}

}  // namespace qbx
