#include "keeper/CrashRecovery.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>
#include <tuple>
#include <unistd.h>
#include <unordered_map>

#include "app/LogFile.h"
#include "app/LogRecordBytes.h"
#include "app/QuelbrixDoc.h"
#include "keeper/LogJournal.h"
#include "platform/FileRecovery.h"
#include "platform/Files.h"

namespace qbx {
namespace {

std::string QsoKey(const CQsoData& q) {
  std::string key = std::to_string(q.GetTime());
  for (const char* field : {q.GetCall(), q.GetSent(), q.GetRcvd(), q.GetOperator(), q.GetRemarks()}) {
    key += '\0';
    key += field;
  }
  key += '\0' + std::to_string(q.GetBand()) + '/' + std::to_string(q.GetMode()) + '/' + std::to_string(q.GetDupeFlag());
  return key;
}

// A whole log file read: its QSOs, records, header and state.
struct LogOnDisk {
  ParsedLog parsed;
  std::vector<std::string> records;
  LogStateId state;
  std::optional<std::int64_t> modified;
};

std::optional<LogOnDisk> ReadLog(const std::string& path, char version) {
  if (!IsKnownLogVersion(version) || NotPlainFileReason(path) != 0) return std::nullopt;
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  LogOnDisk log;
  if (ParseLogFile(*bytes, version, log.parsed) != LogParseResult::kOk) return std::nullopt;
  log.records = RecordsOf(log.parsed.qsos);
  log.state = StateOfRecords(log.records);
  log.modified = FileModifiedNs(path);
  return log;
}

std::optional<LogOnDisk> ReadLog(const std::string& path) { return ReadLog(path, LogVersionOf(FileNameOf(path))); }

std::string CrashStamp(const TimeFields& now) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d", now.year, now.month, now.day, now.hour, now.minute);
  return stamp;
}

// The files that may hold a segment's state, read once each.
class Candidates {
 public:
  const LogOnDisk* Get(const std::string& path) {
    auto it = read_.find(path);
    if (it == read_.end()) it = read_.emplace(path, ReadLog(path)).first;
    return it->second ? &*it->second : nullptr;
  }

 private:
  std::map<std::string, std::optional<LogOnDisk>> read_;
};

// The log file a journal's identity names (an unnamed log: the default log of the folder).
std::string NamedLogPath(const RecoveryPlaces& places, const std::string& logPath) {
  if (logPath.empty()) return JoinPath(places.programFolder, CQuelbrixDoc::kDefaultLogName);
  return logPath;
}

// Where a crash copy stands among the copies of its log: by the time it was made; made in the
// same clock tick, the later name (-2, -3 ...) after.
using CopyOrder = std::tuple<std::int64_t, std::size_t, std::string>;
CopyOrder OrderOf(const std::string& path) { return {FileModifiedNs(path).value_or(0), path.size(), path}; }

// The crash copies of the stem in the backup folder and the program folder, newest first.
std::vector<std::string> CrashCopiesOf(const RecoveryPlaces& places, const std::string& stem) {
  std::vector<CopyOrder> found;
  for (const std::string& folder : {places.backupFolder, places.programFolder})
    for (const DirEntry& e : ListFolder(folder, stem + "_crash_*.lg8"))
      if (!e.isDirectory) found.push_back(OrderOf(JoinPath(folder, e.name)));
  std::sort(found.begin(), found.end(), std::greater<>());
  std::vector<std::string> paths;
  for (auto& f : found) paths.push_back(std::move(std::get<2>(f)));
  return paths;
}

QsoList QsosOf(const std::vector<std::string>& records) {
  QsoList qsos;
  for (const std::string& r : records)
    if (std::optional<CQsoData> q = QsoOfRecord(r)) qsos.push_back(std::move(*q));
  return qsos;
}

// Puts bytes as a new crash copy of the stem where crash copies go, else (said in notes) in the
// program folder; nullopt when neither took it.
std::optional<std::string> PlaceCrashCopy(const RecoveryPlaces& places, const std::string& stem, std::string_view bytes,
                                          std::vector<std::string>& notes) {
  if (MakeFolder(places.backupFolder))
    if (std::optional<std::string> path = WriteCrashCopy(places.backupFolder, stem, places.now, bytes)) return path;
  std::optional<std::string> path = WriteCrashCopy(places.programFolder, stem, places.now, bytes);
  if (path)
    notes.push_back("バックアップフォルダ " + places.backupFolder + " に保存できないためプログラムフォルダに保存しました: " + *path);
  return path;
}

class SeriesRecoverer {
 public:
  SeriesRecoverer(const RecoveryPlaces& places, std::string series) : p_(places), series_(std::move(series)) {}

  SeriesRecovery Run();

 private:
  bool RecoverSegment(const JournalSegment& segment, bool legacy, bool last);
  // Keeps the QSOs as the log's newest crash copy: one of its crash copies (newest first) that
  // a start killed during this same recovery made already, else a new one.
  bool Keep(const std::string& logPath, const QsoList& qsos, const LogHeader& header, std::int64_t lacking,
            bool partial, const std::vector<std::string>& crashCopies);
  // The log's newest crash copy holds its last state already (a reopened copy the run did not
  // change): it is named again, and the reopen takes it.
  void NameAgain(const std::string& logPath, const std::string& path, std::int64_t qsos, std::int64_t lacking);
  std::vector<std::string> CandidatePaths(const JournalSegment& segment, const std::vector<std::string>& crashCopies) const;

  // The run's newest copy, when it holds changes the journal never got (its appends failed, the
  // copy worked, the run was killed before the journal started anew from it): which log it is a
  // copy of is not known, so it is kept under the series' own name, never added to a log's.
  bool KeepNewerCopy();

  const RecoveryPlaces& p_;
  std::string series_;
  std::vector<std::string> recovered_;  // the records of every state recovered
  std::optional<LogStateId> lastState_;
  std::string journal_;
  std::optional<std::int64_t> journalWritten_;
  Candidates files_;
  // The crash copy this recovery kept or named last of each log (by stem): a later segment of
  // the same log (the run left it and opened it again) is kept after it.
  std::map<std::string, std::string> lastKept_;
  SeriesRecovery out_;
};

std::vector<std::string> SeriesRecoverer::CandidatePaths(const JournalSegment& segment,
                                                         const std::vector<std::string>& crashCopies) const {
  std::vector<std::string> paths;
  for (int n = 0; n <= 9; ++n)
    paths.push_back(JoinPath(p_.programFolder, series_ + (n ? "-" + std::to_string(n) : "") + ".lg8"));
  paths.push_back(NamedLogPath(p_, segment.logPath));
  for (const DirEntry& e : ListFolder(p_.programFolder, "latestdata*.lg8"))
    if (!e.isDirectory) paths.push_back(JoinPath(p_.programFolder, e.name));
  for (std::size_t i = 0; i < crashCopies.size() && i < 6; ++i) paths.push_back(crashCopies[i]);
  return paths;
}

SeriesRecovery SeriesRecoverer::Run() {
  journal_ = JoinPath(p_.programFolder, JournalName(series_));
  // Something else than a plain file at the journal's path is never read, followed nor removed.
  if (NotPlainFileReason(journal_) != 0) {
    out_.notes.push_back("ジャーナル " + journal_ + " を読まずに残しました (通常のファイルではありません)");
    return std::move(out_);
  }
  const int tooLarge = RegularFileRefusal(journal_, kMaxJournalBytes);
  if (tooLarge == EFBIG) {
    out_.notes.push_back("ジャーナル " + journal_ + " は大きすぎるため読まずに残しました。中身を確かめてから移動してください");
    return std::move(out_);
  }
  const std::optional<std::string> bytes = ReadRegularFile(journal_, kMaxJournalBytes);
  if (!bytes) {
    out_.notes.push_back("ジャーナル " + journal_ + " を読めないため残しました");
    return std::move(out_);
  }
  journalWritten_ = FileModifiedNs(journal_);
  const JournalContents contents = ReadJournalContents(*bytes);
  if (contents.skippedBytes > 0)
    out_.notes.push_back("ジャーナル " + journal_ + " の壊れた部分 " + std::to_string(contents.skippedBytes) +
                         "バイトを読み飛ばしました");
  bool done = true;
  for (std::size_t i = 0; i < contents.segments.size(); ++i) {
    const JournalSegment& segment = contents.segments[i];
    done = RecoverSegment(segment, !segment.base, i + 1 == contents.segments.size()) && done;
  }
  done = KeepNewerCopy() && done;
  out_.done = done;
  return std::move(out_);
}

bool SeriesRecoverer::RecoverSegment(const JournalSegment& segment, bool legacy, bool last) {
  const std::string named = NamedLogPath(p_, segment.logPath);
  const LogOnDisk* own = files_.Get(named);
  const QsoList noQsos;
  const QsoList& ownQsos = own ? own->parsed.qsos : noQsos;
  const std::string stem = CrashCopyStem(segment.logPath);

  if (legacy) {
    // An older run's journal: its records were appended to its newest copy.
    const LogOnDisk* copy = files_.Get(JoinPath(p_.programFolder, series_ + ".lg8"));
    QsoList log = copy ? copy->parsed.qsos : QsoList{};
    QsoList appended;
    for (const JournalSplice& change : segment.changes)
      for (const std::string& record : change.inserted)
        if (std::optional<CQsoData> q = QsoOfRecord(record)) appended.push_back(std::move(*q));
    QsoList missing = QsosMissingFrom(appended, log);
    log.splice(log.end(), missing);
    for (const std::string& r : RecordsOf(log)) recovered_.push_back(r);
    const std::int64_t lacking = QsosLacking(log, ownQsos);
    if (lacking == 0) return true;
    return Keep(segment.logPath, log, copy ? copy->parsed.header : LogHeader{}, lacking, !copy,
                CrashCopiesOf(p_, stem));
  }

  // The points of the segment: its base, then the state after each change.
  std::vector<LogStateId> points{*segment.base};
  for (const JournalSplice& change : segment.changes) points.push_back(change.after.value_or(LogStateId{}));
  const std::vector<std::string> crashCopies = CrashCopiesOf(p_, stem);
  const LogOnDisk* from = nullptr;
  std::size_t fromPoint = 0;
  for (const std::string& path : CandidatePaths(segment, crashCopies)) {
    const LogOnDisk* file = files_.Get(path);
    if (!file) continue;
    for (std::size_t k = points.size(); k-- > 0;) {
      if (points[k] != file->state) continue;
      if (!from || k > fromPoint) {
        from = file;
        fromPoint = k;
      }
      break;
    }
  }
  ReplayedLog log;
  if (from) {
    log.assign(from->records.begin(), from->records.end());
  } else if (segment.base->count <= kMaxLogQsos) {
    fromPoint = 0;
    log.resize(segment.base->count);  // no file holds the base: stand-ins for its QSOs
  } else {
    // More QSOs than a log can hold: a damaged base, never a reason to fill the memory.
    out_.notes.push_back("ジャーナル " + journal_ + " の基準 (QSO " + std::to_string(segment.base->count) +
                         "件) はログに合わないため、変更だけを読みました");
  }
  std::size_t failed = 0;
  for (std::size_t i = from ? fromPoint : 0; i < segment.changes.size(); ++i)
    if (!ApplySplice(log, segment.changes[i])) ++failed;
  if (failed > 0)
    out_.notes.push_back("ジャーナル " + journal_ + " の変更 " + std::to_string(failed) + " 件はログに合わないため適用しませんでした");

  std::vector<std::string> known;
  for (const auto& record : log)
    if (record) known.push_back(*record);
  const bool partial = known.size() != log.size();
  if (last) lastState_ = StateOfRecords(known);
  for (const std::string& r : known) recovered_.push_back(r);
  const LogStateId finalState = StateOfRecords(known);
  // A copy of this log that an earlier segment kept is newer than the log's file: the state the
  // run left the log in must then come after it.
  const bool keptBefore = lastKept_.count(stem) > 0;
  if (!partial && own && own->state == finalState && !keptBefore) return true;  // the log's file holds it
  QsoList qsos = QsosOf(known);
  const std::int64_t lacking = QsosLacking(qsos, ownQsos);
  if (!partial && !crashCopies.empty()) {
    // (Listed after the earlier segments: the copies this recovery made are among them.) Only
    // a copy newer than the log's file: the reopen takes the newer of the two.
    const LogOnDisk* file = files_.Get(crashCopies.front());
    if (file && file->state == finalState &&
        (!own || !own->modified || (file->modified && *file->modified > *own->modified))) {
      NameAgain(segment.logPath, crashCopies.front(), static_cast<std::int64_t>(qsos.size()), lacking);
      return true;
    }
  }
  if (partial && lacking == 0) return true;  // nothing the journal knows is missing from the log
  if (!partial && !own && qsos.empty()) return true;  // an empty log that was never saved
  const LogHeader header = from ? from->parsed.header : own ? own->parsed.header : LogHeader{};
  return Keep(segment.logPath, qsos, header, lacking, partial, crashCopies);
}

void SeriesRecoverer::NameAgain(const std::string& logPath, const std::string& path, std::int64_t qsos,
                                std::int64_t lacking) {
  lastKept_[CrashCopyStem(logPath)] = path;
  for (const KeptCrashCopy& kept : out_.kept)
    if (kept.path == path) return;  // kept by this recovery: told of already
  out_.kept.push_back({logPath, path, qsos, lacking, false});
  const std::string shown = logPath.empty() ? std::string(CQuelbrixDoc::kDefaultLogName) : logPath;
  out_.notes.push_back("保存されていないQSO " + std::to_string(lacking) + "件を含む " + shown +
                       " は、前に保存したコピーのままです: " + path);
}

bool SeriesRecoverer::KeepNewerCopy() {
  const std::string newest = JoinPath(p_.programFolder, series_ + ".lg8");
  const LogOnDisk* copy = files_.Get(newest);
  if (!copy || !copy->modified || !journalWritten_ || *copy->modified < *journalWritten_) return true;
  if (lastState_ && *lastState_ == copy->state) return true;
  const std::int64_t lacking = QsosLacking(copy->parsed.qsos, QsosOf(recovered_));
  if (lacking == 0) return true;
  // Kept already by a start killed during its recovery.
  for (const std::string& existing : CrashCopiesOf(p_, series_))
    if (const LogOnDisk* file = files_.Get(existing); file && file->state == copy->state) return true;
  const std::optional<std::string> bytes = ReadWholeFile(newest);
  const std::optional<std::string> path = bytes ? PlaceCrashCopy(p_, series_, *bytes, out_.notes) : std::nullopt;
  if (!path) return false;
  out_.kept.push_back({"", *path, static_cast<std::int64_t>(copy->parsed.qsos.size()), lacking, true});
  out_.notes.push_back("ジャーナルにない変更 (QSO " + std::to_string(lacking) +
                       "件) を含む一時コピーを保存しました。どのログのものか確かめてください: " + *path);
  return true;
}

bool SeriesRecoverer::Keep(const std::string& logPath, const QsoList& qsos, const LogHeader& header,
                           std::int64_t lacking, bool partial, const std::vector<std::string>& crashCopies) {
  const std::optional<std::string> bytes = BuildLogFile(qsos, header, '8');
  const std::string stem = CrashCopyStem(logPath);
  const std::string shown = logPath.empty() ? std::string(CQuelbrixDoc::kDefaultLogName) : logPath;
  if (stem != FileStemOf(shown.empty() ? "quelbr" : shown) && !logPath.empty())
    out_.notes.push_back("ジャーナルのログ名はファイル名に使えないため " + stem + " としました");
  std::optional<std::string> path;
  if (bytes) {
    // A start killed during its recovery made this copy already: it is not made twice. Only a
    // copy made after the journal's last write and after the copy this recovery kept last of
    // the log counts, the oldest first, so that the copies keep the order of the segments.
    const LogStateId state = StateOfRecords(RecordsOf(qsos));
    const auto last = lastKept_.find(stem);
    const std::optional<CopyOrder> after =
        last == lastKept_.end() ? std::nullopt : std::optional<CopyOrder>(OrderOf(last->second));
    for (auto it = crashCopies.rbegin(); it != crashCopies.rend() && !path; ++it) {
      const CopyOrder order = OrderOf(*it);
      if ((journalWritten_ && std::get<0>(order) < *journalWritten_) || (after && order <= *after)) continue;
      if (const LogOnDisk* file = files_.Get(*it); file && file->state == state) path = *it;
    }
    if (!path) path = PlaceCrashCopy(p_, stem, *bytes, out_.notes);
  }
  if (!path) {
    out_.notes.push_back("保存されていないQSO " + std::to_string(lacking) + "件がジャーナル " + journal_ +
                         " に残っています。空き容量を確かめてください (次の起動で再び保存します)");
    return false;
  }
  lastKept_[stem] = *path;
  out_.kept.push_back({logPath, *path, static_cast<std::int64_t>(qsos.size()), lacking, partial});
  out_.notes.push_back(std::string(partial ? "ジャーナルにあったQSO " : "保存されていないQSO ") + std::to_string(lacking) +
                       "件を含む " + shown + " のコピーを保存しました: " + *path);
  return true;
}

}  // namespace

ReopenSource ChooseReopenSource(std::optional<std::int64_t> latestData, std::optional<std::int64_t> namedLog,
                                std::optional<std::int64_t> crashCopy) {
  // A crash copy holds what the killed run had and the log's file lacks: it is the better file.
  if (crashCopy && (!namedLog || *crashCopy > *namedLog) && (!latestData || *crashCopy > *latestData))
    return ReopenSource::kCrashCopy;
  if (namedLog && (!latestData || *namedLog >= *latestData)) return ReopenSource::kNamedLog;
  return ReopenSource::kLatestData;
}

QsoList QsosMissingFrom(const QsoList& journal, const QsoList& base) {
  std::unordered_map<std::string, std::int64_t> held;
  for (const CQsoData& q : base) ++held[QsoKey(q)];
  QsoList missing;
  for (const CQsoData& q : journal) {
    auto it = held.find(QsoKey(q));
    if (it != held.end() && it->second > 0)
      --it->second;
    else
      missing.push_back(q);
  }
  return missing;
}

std::int64_t QsosLacking(const QsoList& copy, const QsoList& log) {
  return static_cast<std::int64_t>(QsosMissingFrom(copy, log).size());
}

std::string CrashCopyStem(std::string_view logPath) {
  std::string stem = FileStemOf(FileNameOf(logPath));
  const bool safe = !stem.empty() && stem.size() <= 200 && stem != "." && stem != ".." &&
                    std::all_of(stem.begin(), stem.end(), [](char c) {
                      const auto u = static_cast<unsigned char>(c);
                      return u >= 0x20 && u != 0x7F && c != '/' && c != '\\' && c != ':' && c != '*' && c != '?' &&
                             c != '"' && c != '<' && c != '>' && c != '|';
                    });
  return safe && stem[0] != '.' ? stem : std::string("quelbr");
}

std::optional<std::string> WriteCrashCopy(const std::string& folder, const std::string& stem, const TimeFields& now,
                                          std::string_view bytes) {
  const std::string base = stem + "_crash_" + CrashStamp(now);
  const std::string staged = StagingPathFor(JoinPath(folder, base + ".lg8"));
  if (!WriteNewFile(staged, bytes)) return std::nullopt;
  for (int n = 1; n < 1000; ++n) {
    const std::string path = JoinPath(folder, n == 1 ? base + ".lg8" : base + "-" + std::to_string(n) + ".lg8");
    if (FindFileNoCase(folder, FileNameOf(path))) continue;
    // A second name given in one step never replaces a file that got the name meanwhile.
    if (::link(staged.c_str(), path.c_str()) == 0) {
      ::unlink(staged.c_str());
      RenameDurably(path, path);  // flushes the folder
      return path;
    }
    if (errno == EEXIST) continue;
    // No hard links here: the new name is made exclusively and written whole.
    if (WriteNewFile(path, bytes)) {
      ::unlink(staged.c_str());
      return path;
    }
    if (errno == EEXIST) continue;
    break;
  }
  const int error = errno;
  ::unlink(staged.c_str());
  errno = error;
  return std::nullopt;
}

std::vector<std::string> RecoverLeftoverWrites(const RecoveryPlaces& places, std::vector<KeptCrashCopy>& kept) {
  std::vector<std::string> notes;
  const long self = static_cast<long>(::getpid());
  for (const DirEntry& e : ListFolder(places.programFolder, "*.tmp")) {
    if (e.isDirectory) continue;
    const std::optional<long> pid = LeftoverWriterPid(e.name);
    if (!pid || *pid == self || ProcessRuns(*pid)) continue;
    const std::string path = JoinPath(places.programFolder, e.name);
    const std::string target = LeftoverTargetName(e.name);
    // A staged temporary copy: its run's journal brings its QSOs back.
    const bool isCopy = LowerFileName(target).rfind("temp", 0) == 0;
    const char version = LogVersionOf(target);
    if (!isCopy && IsKnownLogVersion(version)) {
      if (const std::optional<LogOnDisk> left = ReadLog(path, version)) {
        const std::optional<LogOnDisk> own = ReadLog(JoinPath(places.programFolder, target));
        const std::int64_t lacking = QsosLacking(left->parsed.qsos, own ? own->parsed.qsos : QsoList{});
        if (lacking > 0) {
          const std::optional<std::string> bytes = ReadWholeFile(path);
          const std::optional<std::string> to =
              bytes ? PlaceCrashCopy(places, CrashCopyStem(target), *bytes, notes) : std::nullopt;
          if (!to) {
            notes.push_back("中断された書き込みのファイル " + path + " にQSO " + std::to_string(lacking) + "件が残っています");
            continue;
          }
          kept.push_back({JoinPath(places.programFolder, target), *to, static_cast<std::int64_t>(left->parsed.qsos.size()),
                          lacking, false});
          notes.push_back("保存されていないQSO " + std::to_string(lacking) + "件を含むコピーを保存しました: " + *to);
        }
      }
    }
    DeleteFileAt(path);
  }
  return notes;
}

SeriesRecovery RecoverSeries(const RecoveryPlaces& places, const std::string& series) {
  return SeriesRecoverer(places, series).Run();
}

}  // namespace qbx
