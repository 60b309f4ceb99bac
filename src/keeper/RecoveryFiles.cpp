// The files a recovery reads and the crash copies it writes. Rules:
// - a log file is read whole or not at all, its records taken as the program writes them;
// - one recovery lists each folder once, reads each file at most once, and reads a bounded
//   number of files in a search for a state (RecoveryFiles);
// - a crash copy is <log stem>_crash_<YYYYMMDD-hhmm>[-n].lg8, made under a name no other file
//   has, in one step (a hard link of a staged file, else a file made exclusively), in the
//   backup folder, else (said) in the program folder; it is never replaced; it can be listed
//   under that exact name before it is made there (MadeCopies);
// - what killed writers left in the program folder (<name>.<pid>.tmp) is removed, or kept like
//   a crash copy when it is a whole log with QSOs its own file lacks.
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <set>
#include <unistd.h>

#include "app/LogRecordBytes.h"
#include "app/QuelbrixDoc.h"
#include "keeper/RecoveryFiles.h"
#include "keeper/RunSeries.h"
#include "platform/FileRecovery.h"

namespace qbx {
namespace recovery {

std::string QsoKey(const CQsoData& q) {
  std::string key = std::to_string(q.GetTime());
  for (const char* field : {q.GetCall(), q.GetSent(), q.GetRcvd(), q.GetOperator(), q.GetRemarks()}) {
    key += '\0';
    key += field;
  }
  key += '\0' + std::to_string(q.GetBand()) + '/' + std::to_string(q.GetMode()) + '/' + std::to_string(q.GetDupeFlag());
  return key;
}

LogOnDisk LogOfRecords(std::vector<std::string> records, const LogHeader& header) {
  LogOnDisk log;
  log.records = std::move(records);
  log.hashes.reserve(log.records.size());
  for (const std::string& r : log.records) log.hashes.push_back(RecordHash(r));
  log.state = StateOfHashes(log.hashes);
  log.header = header;
  return log;
}

std::optional<LogOnDisk> ReadLog(const std::string& path, char version) {
  const std::optional<ParsedLog> parsed = ReadLogFile(path, version);
  if (!parsed) return std::nullopt;
  return LogOfRecords(RecordsOf(parsed->qsos), parsed->header);
}

std::optional<LogOnDisk> ReadLog(const std::string& path) { return ReadLog(path, LogVersionOf(FileNameOf(path))); }

std::string CrashStamp(const TimeFields& now) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d", now.year, now.month, now.day, now.hour, now.minute);
  return stamp;
}

bool SizeMayHold(std::int64_t size, std::uint64_t least, std::uint64_t most) {
  static const auto sizes = [] {
    QsoList qsos;
    const auto empty = static_cast<std::int64_t>(BuildLogFile(qsos, LogHeader{}, '8')->size());
    qsos.emplace_back();
    const auto one = static_cast<std::int64_t>(BuildLogFile(qsos, LogHeader{}, '8')->size());
    qsos.emplace_back();
    const auto two = static_cast<std::int64_t>(BuildLogFile(qsos, LogHeader{}, '8')->size());
    return std::array<std::int64_t, 3>{empty, one - empty, two - one};
  }();
  auto bytesOf = [&](std::uint64_t count) -> long double {
    return static_cast<long double>(sizes[0]) +
           (count == 0 ? 0.0L : static_cast<long double>(sizes[1]) + static_cast<long double>(count - 1) * sizes[2]);
  };
  const long double at = static_cast<long double>(size);
  return at >= bytesOf(least) && at <= bytesOf(most) + static_cast<long double>(kUserContestPathMax);
}

std::string NamedLogPath(const RecoveryPlaces& places, const std::string& logPath) {
  if (logPath.empty()) return JoinPath(places.programFolder, CQuelbrixDoc::kDefaultLogName);
  return logPath;
}

bool IsTemporaryCopyName(std::string_view name) {
  for (const std::string& series : RunSeries::Names())
    for (int n = 0; n <= 9; ++n)
      if (FileNameEqualNoCase(name, series + (n ? "-" + std::to_string(n) : "") + ".lg8")) return true;
  return false;
}

bool IsLatestDataName(std::string_view name) { return WildcardMatch("latestdata*.lg8", name); }

QsoList QsosOf(const std::vector<std::string>& records) {
  QsoList qsos;
  for (const std::string& r : records)
    if (std::optional<CQsoData> q = QsoOfRecord(r)) qsos.push_back(std::move(*q));
  return qsos;
}

std::optional<std::string> PlaceCrashCopy(const RecoveryPlaces& places, const std::string& stem, std::string_view bytes,
                                          std::vector<std::string>& notes,
                                          const std::function<bool(const std::string& path)>& naming) {
  if (MakeFolder(places.backupFolder))
    if (std::optional<std::string> path = WriteCrashCopy(places.backupFolder, stem, places.now, bytes, ".lg8", naming))
      return path;
  std::optional<std::string> path = WriteCrashCopy(places.programFolder, stem, places.now, bytes, ".lg8", naming);
  if (path)
    notes.push_back("バックアップフォルダ " + places.backupFolder +
                    " に保存できないためプログラムフォルダに保存しました: " + *path);
  return path;
}

void Hold(HeldQsos& held, const std::string& record) {
  if (std::optional<CQsoData> q = QsoOfRecord(record)) ++held[QsoKey(*q)];
}
std::int64_t Lacking(const std::vector<const std::string*>& records, HeldQsos held) {
  std::int64_t lacking = 0;
  for (const std::string* r : records)
    if (std::optional<CQsoData> q = QsoOfRecord(*r)) {
      auto it = held.find(QsoKey(*q));
      if (it != held.end() && it->second > 0)
        --it->second;
      else
        ++lacking;
    }
  return lacking;
}

LogStateId StateOfRecordPointers(const std::vector<const std::string*>& records) {
  std::uint64_t h = kEmptyStateHash;
  for (const std::string* r : records) h = StateHashAfter(h, RecordHash(*r));
  return LogStateId{static_cast<std::uint32_t>(records.size()), h};
}

void MadeCopies::Read(std::string path) {
  path_ = std::move(path);
  entries_.clear();
  const std::optional<std::string> bytes = ReadRegularFile(path_, std::int64_t{1} << 20);
  if (!bytes) return;
  // Lines "<kind> <base length> <log length> <name length> <base><log><name>": the lengths
  // keep any bytes of a path; a line that does not read so is passed over.
  for (std::size_t at = 0; at < bytes->size();) {
    const std::size_t end = bytes->find("\r\n", at);
    if (end == std::string::npos) break;
    unsigned kind = 0;
    std::size_t baseLength = 0, logLength = 0, nameLength = 0;
    int used = 0;
    const std::string line = bytes->substr(at, end - at);
    at = end + 2;
    if (std::sscanf(line.c_str(), "%u %zu %zu %zu %n", &kind, &baseLength, &logLength, &nameLength, &used) != 4 ||
        used <= 0 || kind > static_cast<unsigned>(Kind::kJournal))
      continue;
    const auto head = static_cast<std::size_t>(used);
    if (head + baseLength + logLength + nameLength != line.size()) continue;  // (a path holding CR LF: passed over)
    entries_.push_back({static_cast<Kind>(kind), line.substr(head, baseLength), line.substr(head + baseLength, logLength),
                     line.substr(head + baseLength + logLength, nameLength)});
  }
}

bool MadeCopies::List(std::optional<std::size_t>& at, Entry entry) {
  // The same copy listed by a killed start: one entry.
  for (std::size_t i = 0; i < entries_.size() && !at; ++i)
    if (entries_[i].kind == entry.kind && entries_[i].logPath == entry.logPath && entries_[i].name == entry.name) at = i;
  if (at) {
    entries_[*at] = std::move(entry);
  } else {
    at = entries_.size();
    entries_.push_back(std::move(entry));
  }
  return Write();
}

void MadeCopies::Unlist(std::size_t at) {
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
  Write();
}

bool MadeCopies::Write() const {
  std::string list;
  for (const Entry& e : entries_) {
    list += std::to_string(static_cast<unsigned>(e.kind)) + " " + std::to_string(e.base.size()) + " " +
            std::to_string(e.logPath.size()) + " " + std::to_string(e.name.size()) + " " + e.base + e.logPath + e.name +
            "\r\n";
  }
  return WriteFileAtomic(path_, list);
}

}  // namespace recovery

std::optional<std::string> FileHoldingState(const std::vector<std::string>& paths, const LogStateId& state) {
  for (const std::string& path : paths)
    if (const std::optional<recovery::LogOnDisk> log = recovery::ReadLog(path); log && log->state == state) return path;
  return std::nullopt;
}

std::optional<ParsedLog> ReadLogFile(const std::string& path, char version) {
  if (!IsKnownLogVersion(version) || NotPlainFileReason(path) != 0) return std::nullopt;
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  ParsedLog parsed;
  if (ParseLogFile(*bytes, version, parsed) != LogParseResult::kOk) return std::nullopt;
  return parsed;
}

std::optional<ParsedLog> ReadLogFile(const std::string& path) { return ReadLogFile(path, LogVersionOf(FileNameOf(path))); }

QsoList QsosMissingFrom(const QsoList& journal, const QsoList& base) {
  std::unordered_map<std::string, std::int64_t> held;
  for (const CQsoData& q : base) ++held[recovery::QsoKey(q)];
  QsoList missing;
  for (const CQsoData& q : journal) {
    auto it = held.find(recovery::QsoKey(q));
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
                                          std::string_view bytes, std::string_view extension) {
  return WriteCrashCopy(folder, stem, now, bytes, extension, {});
}

std::optional<std::string> WriteCrashCopy(const std::string& folder, const std::string& stem, const TimeFields& now,
                                          std::string_view bytes, std::string_view extension,
                                          const std::function<bool(const std::string& path)>& naming) {
  const std::string base = stem + "_crash_" + recovery::CrashStamp(now);
  const std::string ext(extension);
  const std::string staged = StagingPathFor(JoinPath(folder, base + ext));
  if (!WriteNewFile(staged, bytes)) return std::nullopt;
  for (int n = 1; n < 1000; ++n) {
    const std::string path = JoinPath(folder, n == 1 ? base + ext : base + "-" + std::to_string(n) + ext);
    if (FindFileNoCase(folder, FileNameOf(path))) continue;
    if (naming && !naming(path)) {
      errno = EIO;
      break;
    }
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

namespace {

// A leftover of a killed process's atomic write: its name, and the process no longer runs.
bool LeftByKilledWriter(const DirEntry& e) {
  if (e.isDirectory) return false;
  const std::optional<long> pid = LeftoverWriterPid(e.name);
  return pid && *pid != static_cast<long>(::getpid()) && !ProcessRuns(*pid);
}

}  // namespace

std::vector<std::string> RecoverLeftoverWrites(const RecoveryPlaces& places, std::vector<KeptCrashCopy>& kept) {
  return RecoverLeftoverWrites(places, kept, {});
}

std::vector<std::string> RecoverLeftoverWrites(const RecoveryPlaces& places, std::vector<KeptCrashCopy>& kept,
                                               const std::vector<std::string>& listIn) {
  std::vector<std::string> notes;
  std::vector<recovery::MadeCopies> lists(listIn.size());
  for (std::size_t i = 0; i < listIn.size(); ++i)
    lists[i].Read(JoinPath(places.programFolder, MadeCopiesListName(listIn[i])));
  // Crash copies and exit backups staged in the backup folder by a killed start or exit: a
  // crash copy is made again from the journal that is still there, an exit backup's log is in
  // its file or the temporary copies.
  std::set<std::string> backupFolders{places.backupFolder, JoinPath(places.programFolder, "Backup")};
  for (const std::string& folder : backupFolders)
    for (const DirEntry& e : ListFolder(folder, "*.tmp"))
      if (LeftByKilledWriter(e)) DeleteFileAt(JoinPath(folder, e.name));
  for (const DirEntry& e : ListFolder(places.programFolder, "*.tmp")) {
    if (!LeftByKilledWriter(e)) continue;
    const std::string path = JoinPath(places.programFolder, e.name);
    const std::string target = LeftoverTargetName(e.name);
    // A staged temporary copy: its run's journal brings its QSOs back.
    const bool isCopy = recovery::IsTemporaryCopyName(target);
    const char version = LogVersionOf(target);
    if (!isCopy && IsKnownLogVersion(version)) {
      if (const std::optional<recovery::LogOnDisk> left = recovery::ReadLog(path, version)) {
        const std::optional<recovery::LogOnDisk> own = recovery::ReadLog(JoinPath(places.programFolder, target));
        const std::int64_t lacking =
            QsosLacking(recovery::QsosOf(left->records), own ? recovery::QsosOf(own->records) : QsoList{});
        if (lacking > 0) {
          const std::optional<std::string> bytes = ReadWholeFile(path);
          const std::string stem = CrashCopyStem(target);
          const std::string logPath = JoinPath(places.programFolder, target);
          // A copy of it a start killed before it removed the leftover listed: taken again.
          std::optional<std::string> to;
          for (const recovery::MadeCopies& list : lists)
            for (const recovery::MadeCopies::Entry& listed : list.Entries())
              for (const std::string& folder : {places.backupFolder, places.programFolder})
                if (!to && bytes && !listed.name.empty() && listed.logPath == logPath &&
                    ReadWholeFile(JoinPath(folder, listed.name)) == bytes)
                  to = JoinPath(folder, listed.name);
          // Else a new one, listed under the name it takes before it is made there.
          std::vector<std::optional<std::size_t>> at(lists.size());
          const auto naming = [&](const std::string& name) {
            for (std::size_t i = 0; i < lists.size(); ++i)
              if (!lists[i].List(at[i], {recovery::MadeCopies::Kind::kWhole,
                                         stem + "_crash_" + recovery::CrashStamp(places.now), logPath, FileNameOf(name)}))
                return false;
            return true;
          };
          if (!to && bytes) {
            to = recovery::PlaceCrashCopy(places, stem, *bytes, notes, naming);
            for (std::size_t i = 0; i < lists.size() && !to; ++i)
              if (at[i]) lists[i].Unlist(*at[i]);
          }
          if (!to) {
            notes.push_back("中断された書き込みのファイル " + path + " にQSO " + std::to_string(lacking) +
                            "件が残っています");
            continue;
          }
          kept.push_back({JoinPath(places.programFolder, target), *to, static_cast<std::int64_t>(left->records.size()),
                          lacking, false});
          notes.push_back("保存されていないQSO " + std::to_string(lacking) + "件を含むコピーを保存しました: " + *to);
        }
      }
    }
    DeleteFileAt(path);
  }
  return notes;
}

}  // namespace qbx
