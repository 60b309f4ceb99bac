// The steps of one series' recovery and what it tells the operator. Rules:
// - the journal is read only when it is a plain file of at most kMaxJournalBytes; else it is
//   named and left where it is;
// - the last kMaxRecoveredSegments segments are replayed, part by part (SeriesReplay.cpp);
//   the kMaxNewCrashCopies new copies are allotted to the newest segments first, the last
//   states of logs before earlier ones (AllotCopies), so the run's last log always gets one;
//   each part is settled at once (Settle): the last state of each log the run touched is kept
//   in a whole file (SeriesCopies.cpp), an earlier state only for QSOs no file of the log
//   holds, a segment with no change makes no copy and says nothing; where damaged bytes kept
//   changes from being placed, the state before the first of them is the log's and what was
//   placed after it a partial copy;
// - every copy kept is told once, with the QSOs its log's own file lacks; the logs come back in
//   the order last touched;
// - the copies a recovery is about to make are listed before each is made
//   (MadeCopiesListName), and a listed copy a killed start made is named again by the next
//   recovery of the series;
// - the journal may go (done) only when every state of it is in a file; what is set aside or
//   could not be placed stays in the journal's own copy, a journal whose copies could not be
//   written stays where it is for the next start; the notes say which of the two holds it.
#include <algorithm>
#include <cstdio>
#include <functional>

#include "app/QuelbrixDoc.h"
#include "keeper/SeriesRecoverer.h"
#include "platform/FileRecovery.h"

namespace qbx {
namespace recovery {

SeriesRecovery SeriesRecoverer::Run() {
  journal_ = JoinPath(p_.programFolder, JournalName(series_));
  // Something else than a plain file at the journal's path is never read, followed nor removed.
  if (NotPlainFileReason(journal_) != 0) {
    out_.notes.push_back("ジャーナル " + journal_ + " を読まずに残しました (通常のファイルではありません)");
    return std::move(out_);
  }
  const int tooLarge = RegularFileRefusal(journal_, kMaxJournalBytes);
  if (tooLarge == EFBIG) {
    out_.notes.push_back("ジャーナル " + journal_ +
                         " は大きすぎるため読まずに残しました。中身を確かめてから移動してください");
    return std::move(out_);
  }
  const std::optional<std::string> bytes = ReadRegularFile(journal_, kMaxJournalBytes);
  if (!bytes) {
    out_.notes.push_back("ジャーナル " + journal_ + " を読めないため残しました");
    return std::move(out_);
  }
  made_.Read(JoinPath(p_.programFolder, MadeCopiesListName(series_)));
  const JournalContents contents = ReadJournalContents(*bytes);
  if (contents.skippedBytes > 0)
    out_.notes.push_back("ジャーナル " + journal_ + " の壊れた部分 " + std::to_string(contents.skippedBytes) +
                         "バイトを読み飛ばしました");
  const std::vector<JournalSegment>& segments = contents.segments;
  for (const JournalSegment& segment : segments) {
    if (!segment.changes.empty()) out_.changed = true;
    if (segment.base) points_.insert(*segment.base);
    for (const JournalSplice& change : segment.changes)
      if (change.after) points_.insert(*change.after);
  }
  // The last segments only: a journal of more (hostile, or many starts killed in a row) keeps
  // the others for a later look.
  const std::size_t first = segments.size() > kMaxRecoveredSegments ? segments.size() - kMaxRecoveredSegments : 0;
  if (first > 0) {
    KeptBack(first - 1);
    done_ = false;
  }
  // Which part is the last of its log: a log of unknown name is a log of its own.
  std::map<std::string, std::size_t> lastOf;
  auto keyOf = [&](std::size_t i) {
    const JournalSegment& s = segments[i];
    return s.nameLost ? "?" + std::to_string(i) : "=" + s.logPath;
  };
  for (std::size_t i = first; i < segments.size(); ++i) lastOf[keyOf(i)] = i;
  AllotCopies(segments, first, [&](std::size_t i) { return lastOf[keyOf(i)] == i; });
  std::size_t parts = 0;
  bool tooDamaged = false;
  for (std::size_t i = first; i < segments.size() && parts < kMaxRecoveredSegments; ++i) {
    const JournalSegment& segment = segments[i];
    segment_ = i;
    // An older run's journal: record frames, no base, no state.
    const bool legacy = !segment.base && !segment.changes.empty() &&
                        std::none_of(segment.changes.begin(), segment.changes.end(),
                                     [](const JournalSplice& change) { return change.after.has_value(); });
    if (legacy) {
      RecoverLegacy(segment);
      continue;
    }
    Part part{&segment, 0, segment.nameLost, keyOf(i), lastOf[keyOf(i)] == i};
    for (int split = 0;; ++split) {
      std::optional<std::size_t> stoppedAt;
      const LogHeader* header = nullptr;
      const Replayed replayed = Replay(part, stoppedAt, header);
      Settle(part, replayed, header);
      ++parts;
      if (!stoppedAt) break;
      if (parts >= kMaxRecoveredSegments) {
        // (Damaged bytes before nearly every change: a journal made to hold the start.)
        tooDamaged = true;
        KeptBack(segments.size() - 1);
        done_ = false;
        break;
      }
      // The changes from there on may be another log's: a log of unknown name.
      part = Part{&segment, *stoppedAt, true, keyOf(i) + "/" + std::to_string(split), true};
    }
  }
  if (unplacedParts_ > kToldUnplaced)
    out_.notes.push_back("ほかに " + std::to_string(unplacedParts_ - kToldUnplaced) + " 個のログにも、ジャーナル " +
                         journal_ + " の壊れた部分のため置けなかった変更があります");
  segment_ = segments.size();
  if (!KeepNewerCopy()) {
    done_ = false;
    writeFailed_ = true;
  }
  TellMadeBefore();
  if (setAside_ > 0) done_ = false;
  // What no copy could take (damaged parts, parts set aside) stays in a copy of the journal
  // itself, named like a crash copy, so that the series is free again and no later start
  // recovers and names the same things once more. Each note says where it is: that copy, or
  // the journal when it stays for the next start.
  std::optional<std::string> journalCopy;
  if (!done_ && !writeFailed_) {
    journalCopy = KeepJournalItself(*bytes, contents);
    done_ = journalCopy.has_value();
  }
  const std::string where = journalCopy ? "ジャーナルのコピー " + *journalCopy + " " : std::string("ジャーナル");
  const std::size_t said = out_.notes.size();
  if (first > 0)
    out_.notes.push_back("ジャーナル " + journal_ + " にはログの区間が多すぎるため (" +
                         std::to_string(segments.size()) + " 個)、最後の " + std::to_string(kMaxRecoveredSegments) +
                         " 個だけを読みました。ほかは" + where + "に残しました");
  if (tooDamaged)
    out_.notes.push_back("ジャーナル " + journal_ + " には壊れた部分が多すぎるため、残りは" + where + "に残しました");
  if (setAside_ > 0)
    out_.notes.push_back("ジャーナル " + journal_ + " から作るコピーが多すぎるため、" + std::to_string(setAside_) +
                         " 個の版はコピーにせず" + where + "に残しました");
  if (out_.notes.size() == said && (journalCopy || unplacedParts_ > 0))
    out_.notes.push_back("ジャーナル " + journal_ + " の置けなかった部分は、" + where + "に残しました");
  TellMadeBefore(true);
  out_.done = done_;
  return std::move(out_);
}

void SeriesRecoverer::KeptBack(std::size_t segment) {
  keptBackLast_ = std::max(keptBackLast_.value_or(0), segment);
}

void SeriesRecoverer::AllotCopies(const std::vector<JournalSegment>& segments, std::size_t first,
                                  const std::function<bool(std::size_t)>& lastOfLog) {
  // The last states first, then earlier ones, each the newest first: a copy is allotted to each
  // while the bound lasts.
  std::vector<char> allotted(segments.size(), 0);  // 1: a last state, 2: an earlier one
  std::size_t copies = 0, earlier = 0;
  for (const bool last : {true, false})
    for (std::size_t i = segments.size(); i-- > first && copies < kMaxNewCrashCopies;) {
      if (segments[i].changes.empty() || lastOfLog(i) != last) continue;
      if (!last && earlier >= kMaxNewCrashCopies / 2) break;
      allotted[i] = last ? 1 : 2;
      ++copies;
      earlier += last ? 0 : 1;
    }
  reservedFrom_.assign(segments.size() + 1, 0);
  reservedEarlierFrom_.assign(segments.size() + 1, 0);
  for (std::size_t i = segments.size(); i-- > 0;) {
    reservedFrom_[i] = reservedFrom_[i + 1] + (allotted[i] ? 1 : 0);
    reservedEarlierFrom_[i] = reservedEarlierFrom_[i + 1] + (allotted[i] == 2 ? 1 : 0);
  }
}

SeriesRecoverer::Log& SeriesRecoverer::LogOf(const Part& part) {
  auto it = logs_.find(part.key);
  if (it != logs_.end()) return it->second;
  Log log;
  log.unknown = part.unknown;
  log.logPath = part.unknown ? series_ : part.segment->logPath;
  log.stem = CrashCopyStem(part.unknown ? series_ : part.segment->logPath);
  log.shown = part.unknown ? std::string("名前の分からないログ (ジャーナルのログ名が壊れています)")
              : part.segment->logPath.empty() ? std::string(CQuelbrixDoc::kDefaultLogName)
                                              : part.segment->logPath;
  if (!part.unknown) {
    log.ownPath = NamedLogPath(p_, part.segment->logPath);
    log.own = files_.Get(log.ownPath);
    if (log.own)
      for (const std::string& r : log.own->records) Hold(log.ownHeld, r);
    log.held = log.ownHeld;
  }
  return logs_.emplace(part.key, std::move(log)).first->second;
}

void SeriesRecoverer::Told(const Log& log, const std::string& path, std::int64_t qsos, std::int64_t lacking,
                           bool partial, const std::string& note) {
  if (!toldPaths_.insert(path).second) return;  // told of by this recovery already
  out_.kept.push_back({log.logPath, path, qsos, lacking, partial});
  out_.notes.push_back(note);
}

void SeriesRecoverer::Recovered(const std::string& key, RecoveredLog log) {
  // In the order last touched.
  for (std::size_t i = 0; i < logKeys_.size(); ++i)
    if (logKeys_[i] == key) {
      logKeys_.erase(logKeys_.begin() + static_cast<std::ptrdiff_t>(i));
      out_.logs.erase(out_.logs.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  logKeys_.push_back(key);
  out_.logs.push_back(std::move(log));
}

void SeriesRecoverer::Settle(const Part& part, const Replayed& replayed, const LogHeader* startHeader) {
  Log& log = LogOf(part);
  const JournalSegment& segment = *part.segment;
  const bool changed = part.first < segment.changes.size();
  const std::vector<const std::string*> records = KnownRecords(replayed.records);
  for (const Slot& s : replayed.records)
    if (s.record) recoveredRecords_.insert(s.hash);
  for (const Slot& s : replayed.rest) recoveredRecords_.insert(s.hash);
  if (replayed.exact &&
      std::all_of(replayed.records.begin(), replayed.records.end(), [](const Slot& s) { return s.record; })) {
    replayedStates_.emplace_back(*replayed.state, replayed.records);
    if (replayedStates_.size() > 8) replayedStates_.pop_front();
  }
  if (std::all_of(replayed.records.begin(), replayed.records.end(), [](const Slot& s) { return s.record; }))
    previous_ = replayed.records;
  else
    previous_.reset();
  const LogHeader header = startHeader ? *startHeader : log.own ? log.own->header : LogHeader{};
  const std::int64_t lackingFromOwn = Lacking(records, log.ownHeld);
  RecoveredLog recovered{log.logPath,
                         log.unknown,
                         {},
                         replayed.state.value_or(StateOfRecordPointers(records)),
                         static_cast<std::int64_t>(records.size()),
                         !replayed.exact};

  auto say = [&](std::int64_t lacking, const std::string& what) {
    return (lacking > 0 ? "保存されていないQSO " + std::to_string(lacking) + "件を含む "
                        : std::string("保存されていない変更を含む ")) +
           log.shown + what;
  };
  if (!changed) {
    // A segment with no change: a log opened and left as it was makes no copy; the file that
    // holds its state, if one does, is the log as the run left it, and only a crash copy (a
    // copy the run had reopened) is named again. One that the journal started anew from a
    // temporary copy of stands for the changes the copy holds: it is kept as changes are.
    if (!replayed.exact) return;
    const bool copied = !records.empty() && files_.Holding(SeriesCopies(), recovered.state, series_);
    if (!copied) {
      std::optional<std::string> holder = PermanentHolder(log, recovered.state);
      if (holder && *holder != log.ownPath)
        Told(log, *holder, recovered.qsos, lackingFromOwn, false,
             say(lackingFromOwn, " は、前に保存したコピーのままです: " + *holder));
      if (!holder) holder = files_.Holding(files_.ProgramFiles("latestdata*.lg8"), recovered.state, "latestdata");
      if (holder) {
        recovered.holder = *holder;
        Recovered(part.key, std::move(recovered));
      }
      return;
    }
  }

  if (replayed.unplaced > 0 && ++unplacedParts_ <= kToldUnplaced) {
    out_.notes.push_back("ジャーナル " + journal_ + " の壊れた部分のため、" + log.shown + " の変更 " +
                         std::to_string(replayed.unplaced) +
                         " 件を置けませんでした "
                         "(取り消し・削除したQSOが戻っていたり、修正が古いままだったり、QSOが欠けていたりすることがあり"
                         "ます)");
  }
  if (replayed.unplaced > 0) {
    KeptBack(segment_);
    done_ = false;
  }

  if (replayed.exact) {
    const LogStateId& state = recovered.state;
    if (std::optional<std::string> holder = PermanentHolder(log, state)) {
      recovered.holder = *holder;
      if (*holder != log.ownPath)
        Told(log, *holder, recovered.qsos, lackingFromOwn, false,
             say(lackingFromOwn, " は、前に保存したコピーのままです: " + *holder));
      for (const std::string* r : records) Hold(log.held, *r);
      Recovered(part.key, std::move(recovered));
      return;
    }
    // An earlier state of a log the run went back to later: kept only for QSOs no file of the
    // log holds.
    if (!part.lastOfLog && Lacking(records, log.held) == 0) return;
    // An empty log that was never saved.
    if (records.empty() && !log.own) {
      Recovered(part.key, std::move(recovered));
      return;
    }
    bool made = false;
    if (std::optional<std::string> path = Keep(log, records, header, !part.lastOfLog, false, made)) {
      recovered.holder = *path;
      Told(log, *path, recovered.qsos, lackingFromOwn, false,
           say(lackingFromOwn,
               made ? " のコピーを保存しました: " + *path : " は、前に保存したコピーのままです: " + *path));
      for (const std::string* r : records) Hold(log.held, *r);
    }
    if (part.lastOfLog || !recovered.holder.empty()) Recovered(part.key, std::move(recovered));
    return;
  }

  // Only part of it could be placed. The state the run had just before the first change that
  // could not be placed is the log as it comes back, in a whole file (its own, a crash copy that
  // holds it, else a new one); what the replay placed after it that no file of the log holds is
  // kept as a partial copy, the records of changes that could not be placed as another.
  if (replayed.headState) {
    const std::vector<const std::string*> head = KnownRecords(replayed.head);
    const std::int64_t headLacking = Lacking(head, log.ownHeld);
    std::optional<std::string> holder = PermanentHolder(log, *replayed.headState);
    if (holder && *holder != log.ownPath)
      Told(log, *holder, static_cast<std::int64_t>(head.size()), headLacking, false,
           say(headLacking, " (ジャーナルの壊れた部分より前の版) は、前に保存したコピーのままです: " + *holder));
    bool made = false;
    if (!holder && (part.lastOfLog || Lacking(head, log.held) > 0))
      if ((holder = Keep(log, head, header, !part.lastOfLog, false, made)))
        Told(log, *holder, static_cast<std::int64_t>(head.size()), headLacking, false,
             say(headLacking, (made ? " (ジャーナルの壊れた部分より前の版) のコピーを保存しました: "
                                    : " (ジャーナルの壊れた部分より前の版) は、前に保存したコピーのままです: ") +
                                  *holder));
    if (holder) {
      for (const std::string* r : head) Hold(log.held, *r);
      recovered.holder = *holder;
      recovered.state = *replayed.headState;
      recovered.qsos = static_cast<std::int64_t>(head.size());
      recovered.partial = false;
    }
  }
  const std::int64_t lacking = Lacking(records, log.held);
  const bool journalQsosOnly = replayed.unplaced == 0;  // no file held the base
  if (lacking > 0) {
    bool made = false;
    if (std::optional<std::string> path = Keep(log, records, header, !part.lastOfLog, true, made)) {
      const std::string what = journalQsosOnly
                                   ? "ジャーナルにあったQSO " + std::to_string(lacking) + "件を含む " + log.shown
                                   : "保存されていないQSO " + std::to_string(lacking) + "件を含む " + log.shown +
                                         " (置けなかった変更を除く)";
      Told(log, *path, recovered.qsos, lacking, true,
           what + (made ? " のコピーを保存しました: " : " は、前に保存したコピーのままです: ") + *path);
      for (const std::string* r : records) Hold(log.held, *r);
    }
  }
  const std::vector<const std::string*> rest = KnownRecords(replayed.rest);
  if (const std::int64_t restLacking = Lacking(rest, log.held); restLacking > 0) {
    bool made = false;
    if (std::optional<std::string> path = Keep(log, rest, header, true, true, made)) {
      Told(log, *path, static_cast<std::int64_t>(rest.size()), restLacking, true,
           "置けなかった変更のQSO " + std::to_string(restLacking) + "件を " + log.shown +
               " の別のコピーに保存しました: " + *path);
      for (const std::string* r : rest) Hold(log.held, *r);
    }
  }
  if (part.lastOfLog || !recovered.holder.empty()) Recovered(part.key, std::move(recovered));
}

void SeriesRecoverer::RecoverLegacy(const JournalSegment& segment) {
  // An older run's journal: its records were appended to its newest copy.
  Part part{&segment, segment.changes.size(), false, "=" + segment.logPath, true};
  Log& log = LogOf(part);
  const LogOnDisk* copy = files_.Get(JoinPath(p_.programFolder, series_ + ".lg8"));
  QsoList qsos = copy ? QsosOf(copy->records) : QsoList{};
  QsoList appended;
  for (const JournalSplice& change : segment.changes)
    for (const std::string& record : change.inserted)
      if (std::optional<CQsoData> q = QsoOfRecord(record)) appended.push_back(std::move(*q));
  QsoList missing = QsosMissingFrom(appended, qsos);
  qsos.splice(qsos.end(), missing);
  for (const std::string& r : RecordsOf(qsos)) normalized_.push_back(r);
  std::vector<const std::string*> records;
  for (auto it = normalized_.end() - static_cast<std::ptrdiff_t>(qsos.size()); it != normalized_.end(); ++it) {
    records.push_back(&*it);
    recoveredRecords_.insert(RecordHash(*it));
  }
  const std::int64_t lacking = Lacking(records, log.held);
  if (lacking == 0) return;
  bool made = false;
  if (std::optional<std::string> path = Keep(log, records, copy ? copy->header : LogHeader{}, false, !copy, made)) {
    Told(log, *path, static_cast<std::int64_t>(records.size()), lacking, !copy,
         std::string(copy ? "保存されていないQSO " : "ジャーナルにあったQSO ") + std::to_string(lacking) + "件を含む " +
             log.shown + (made ? " のコピーを保存しました: " : " は、前に保存したコピーのままです: ") + *path);
    for (const std::string* r : records) Hold(log.held, *r);
  }
}

void SeriesRecoverer::TellMadeBefore(bool journals) {
  for (const MadeEntry& e : made_.Entries()) {
    if (e.name.empty() || (e.kind == MadeKind::kJournal) != journals) continue;
    for (const std::string& folder : {p_.backupFolder, p_.programFolder}) {
      const std::string path = JoinPath(folder, e.name);
      if (toldPaths_.count(path) || NotPlainFileReason(path) != 0) continue;
      if (journals) {
        if (!FileExists(path)) continue;
        toldPaths_.insert(path);
        out_.notes.push_back("前回の中断された起動が保存したジャーナル " + e.logPath + " のコピー: " + path);
        continue;
      }
      const LogOnDisk* copy = files_.Get(path);
      if (!copy) continue;
      const bool partial = e.kind == MadeKind::kPartial;
      HeldQsos own;
      if (const LogOnDisk* file = files_.Get(NamedLogPath(p_, e.logPath)))
        for (const std::string& r : file->records) Hold(own, r);
      std::vector<const std::string*> records;
      for (const std::string& r : copy->records) records.push_back(&r);
      const std::int64_t lacking = Lacking(records, own);
      toldPaths_.insert(path);
      out_.kept.push_back({e.logPath, path, static_cast<std::int64_t>(records.size()), lacking, partial});
      out_.notes.push_back("前回の中断された起動が保存した " +
                           (e.logPath.empty() ? std::string(CQuelbrixDoc::kDefaultLogName) : e.logPath) + " のコピー" +
                           (partial ? std::string(" (一部)") : std::string()) + " (QSO " +
                           std::to_string(records.size()) + "件): " + path);
    }
  }
}

}  // namespace recovery

std::string MadeCopiesListName(std::string_view series) { return JournalName(series) + ".made"; }

SeriesRecovery RecoverSeries(const RecoveryPlaces& places, const std::string& series) {
  return recovery::SeriesRecoverer(places, series).Run();
}

}  // namespace qbx
