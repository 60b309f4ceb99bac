// Which file keeps a state of a log, and the copies one series' recovery makes. Rules:
// - only a log's own file and the crash copies of it hold a state for good (PermanentHolder);
//   the run's temporary copies and the latest-data copies are overwritten or rotated away, so
//   they are where a replay may start, never what keeps a state;
// - a copy that holds the state already is named again, never made twice; one recovery makes
//   at most kMaxNewCrashCopies new copies (allotted to the newest segments first), each listed
//   in the made-copies list under the exact name it takes before it is made there;
// - what no copy takes stays in a copy of the journal itself, <series>_crash_<stamp>.jnl, listed
//   like the others; a listed one that holds all that stays is taken again;
// - the newest temporary copy of a run whose journal failed is kept under the series' name when
//   it holds QSOs no recovered log holds.
#include <algorithm>

#include "app/LogRecordBytes.h"
#include "keeper/SeriesRecoverer.h"
#include "platform/FileRecovery.h"

namespace qbx::recovery {

std::optional<std::string> SeriesRecoverer::PermanentHolder(const Log& log, const LogStateId& state) {
  if (log.own && log.own->state == state) return log.ownPath;
  if (std::optional<std::string> copy =
          files_.Holding(files_.CrashCopies(log.stem, state.count, state.count), state, log.stem))
    return copy;
  if (!log.unknown) return std::nullopt;
  // Which log it is, is not known: a log of the operator's may be its own file. The runs'
  // temporary copies and the latest-data copies are overwritten or rotated away: they keep nothing.
  std::vector<std::string> logs = files_.ProgramLogs(state.count, state.count);
  std::erase_if(logs, [](const std::string& path) {
    return IsTemporaryCopyName(FileNameOf(path)) || IsLatestDataName(FileNameOf(path));
  });
  return files_.Holding(logs, state, "");
}

std::optional<std::string> SeriesRecoverer::Keep(Log& log, const std::vector<const std::string*>& records,
                                                 const LogHeader& header, bool earlier, bool partial, bool& made) {
  made = false;
  const LogStateId state = StateOfRecordPointers(records);
  if (std::optional<std::string> found =
          files_.Holding(files_.CrashCopies(log.stem, state.count, state.count), state, log.stem))
    return found;
  // The copies one recovery makes are bounded. They go to the newest segments first, the last
  // states of logs before earlier ones (AllotCopies): a copy is made while enough are left for
  // the segments still to come that were allotted one.
  const std::size_t later = segment_ + 1 < reservedFrom_.size() ? reservedFrom_[segment_ + 1] : 0;
  const std::size_t laterEarlier = segment_ + 1 < reservedEarlierFrom_.size() ? reservedEarlierFrom_[segment_ + 1] : 0;
  if (newCopies_ + later >= kMaxNewCrashCopies ||
      (earlier && newEarlierCopies_ + laterEarlier >= kMaxNewCrashCopies / 2)) {
    ++setAside_;
    KeptBack(segment_);
    return std::nullopt;
  }
  if (!log.unknown && !log.logPath.empty() && !log.stemTold && log.stem != FileStemOf(FileNameOf(log.logPath))) {
    out_.notes.push_back("ジャーナルのログ名はファイル名に使えないため " + log.stem + " としました");
    log.stemTold = true;
  }
  std::string tagged;
  tagged.reserve(records.size() * (records.empty() ? 0 : records.front()->size() + 16));
  for (std::size_t i = 0; i < records.size(); ++i) {
    LogRecordBytes::AppendTag(tagged, i);
    tagged += *records[i];
  }
  const std::optional<std::string> bytes = BuildLogFileFromRecords(records.size(), tagged, header);
  // Listed under the name it takes before it is made there.
  std::optional<std::size_t> listed;
  const auto naming = [&](const std::string& at) {
    return made_.List(listed, {partial ? MadeKind::kPartial : MadeKind::kWhole, log.stem + "_crash_" + CrashStamp(p_.now),
                             log.logPath, FileNameOf(at)});
  };
  const std::optional<std::string> path = bytes ? PlaceCrashCopy(p_, log.stem, *bytes, out_.notes, naming) : std::nullopt;
  if (!path && listed) made_.Unlist(*listed);
  if (!path) {
    out_.notes.push_back("保存されていないQSO " + std::to_string(Lacking(records, log.held)) + "件がジャーナル " +
                         journal_ + " に残っています。空き容量を確かめてください (次の起動で再び保存します)");
    done_ = false;
    writeFailed_ = true;
    return std::nullopt;
  }
  made = true;
  ++newCopies_;
  if (earlier) ++newEarlierCopies_;
  std::vector<std::string> copied;
  copied.reserve(records.size());
  for (const std::string* r : records) copied.push_back(*r);
  files_.Made(*path, LogOfRecords(std::move(copied), header), static_cast<std::int64_t>(bytes->size()));
  return path;
}

std::optional<std::string> SeriesRecoverer::KeepJournalItself(const std::string& bytes, const JournalContents& contents) {
  std::optional<std::string> path;
  // A copy a start killed before it told of it listed: of these very bytes, or of the journal
  // as it was before that start carried it on at the head of its own (its bytes begin this
  // journal), when all that stays of this one lies in it.
  for (const MadeEntry& e : made_.Entries())
    for (const std::string& folder : {p_.backupFolder, p_.programFolder}) {
      if (path || e.kind != MadeKind::kJournal || e.name.empty()) continue;
      const std::string at = JoinPath(folder, e.name);
      if (NotPlainFileReason(at) != 0) continue;
      const std::optional<std::string> copy = ReadRegularFile(at, kMaxJournalBytes);
      if (!copy || copy->size() > bytes.size() || bytes.compare(0, copy->size(), *copy) != 0) continue;
      if (copy->size() == bytes.size() || KeptBackWithin(ReadJournalContents(*copy), contents)) path = at;
    }
  // Kept already by a start killed before it told of it (one that listed no journal copy).
  for (const std::string& folder : {p_.backupFolder, p_.programFolder})
    for (const DirEntry& e : ListFolder(folder, series_ + "_crash_*.jnl"))
      if (!path && !e.isDirectory && ReadWholeFile(JoinPath(folder, e.name)) == bytes) path = JoinPath(folder, e.name);
  if (!path && MakeFolder(p_.backupFolder)) {
    std::optional<std::size_t> listed;
    path = WriteCrashCopy(p_.backupFolder, series_, p_.now, bytes, ".jnl", [&](const std::string& at) {
      return made_.List(listed, {MadeKind::kJournal, series_ + "_crash_" + CrashStamp(p_.now), journal_, FileNameOf(at)});
    });
    if (!path && listed) made_.Unlist(*listed);
  }
  if (path) toldPaths_.insert(*path);
  return path;
}

bool SeriesRecoverer::KeptBackWithin(const JournalContents& head, const JournalContents& contents) const {
  // The segments before the last one of the head are this journal's own; the last one only when
  // it reads the same here (the journal went on after it with another segment).
  const std::size_t n = head.segments.size();
  if (!keptBackLast_ || n == 0 || *keptBackLast_ >= n || *keptBackLast_ >= contents.segments.size()) return false;
  if (*keptBackLast_ + 1 < n) return true;
  const JournalSegment& a = head.segments[n - 1];
  const JournalSegment& b = contents.segments[n - 1];
  return a.logPath == b.logPath && a.nameLost == b.nameLost && a.changes.size() == b.changes.size() &&
         a.damageAfter == b.damageAfter;
}

bool SeriesRecoverer::KeepNewerCopy() {
  // The run's newest copy, when its state is none the journal names and it holds QSOs no log
  // recovered holds: its appends failed, the copy worked, and the run was killed before the
  // journal started anew from it. Which log it is a copy of is not known, so it is kept under
  // the series' own name, never added to a log's (its records as the program writes them, so
  // the file is read once).
  const LogOnDisk* copy = files_.Get(JoinPath(p_.programFolder, series_ + ".lg8"));
  if (!copy || points_.count(copy->state)) return true;
  std::vector<const std::string*> records;
  std::int64_t lacking = 0;
  for (std::size_t i = 0; i < copy->records.size(); ++i) {
    records.push_back(&copy->records[i]);
    if (!recoveredRecords_.count(copy->hashes[i])) ++lacking;
  }
  if (lacking == 0) return true;
  // A log's own file holds it: nothing of it is lost.
  for (const auto& [key, other] : logs_)
    if (other.own && other.own->state == copy->state) return true;
  Log log;
  log.unknown = true;
  log.logPath = series_;
  log.stem = CrashCopyStem(series_);
  if (PermanentHolder(log, copy->state)) return true;  // kept already
  bool made = false;
  const std::optional<std::string> path = Keep(log, records, copy->header, false, true, made);
  if (!path) return false;
  toldPaths_.insert(*path);
  out_.kept.push_back({series_, *path, static_cast<std::int64_t>(records.size()), lacking, true});
  out_.notes.push_back("ジャーナルにない変更 (QSO " + std::to_string(lacking) +
                       "件) を含む一時コピーを保存しました。どのログのものか確かめてください: " + *path);
  return true;
}

}  // namespace qbx::recovery
