#include "view/CrashRecovery.h"

#include <cstdio>
#include <unistd.h>
#include <unordered_map>

#include "app/LogFile.h"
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

std::optional<QsoList> ReadLog(const std::string& path, char version) {
  if (!IsKnownLogVersion(version)) return std::nullopt;
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  ParsedLog parsed;
  if (ParseLogFile(*bytes, version, parsed) != LogParseResult::kOk) return std::nullopt;
  return std::move(parsed.qsos);
}

bool MoveFile(const std::string& from, const std::string& to) {
  if (RenameDurably(from, to)) return true;
  // Another disk: copy, and remove the original only once the copy is whole.
  return CopyFileTo(from, to, true) && DeleteFileAt(from);
}

}  // namespace

ReopenSource ChooseReopenSource(std::optional<std::int64_t> latestData, std::optional<std::int64_t> namedLog,
                                std::optional<std::int64_t> crashCopy) {
  // Every write is atomic: the named log is whole, and when it is at least as new as the
  // latest-data copy it is the better file.
  if (namedLog && (!latestData || *namedLog >= *latestData)) return ReopenSource::kNamedLog;
  if (crashCopy && (!latestData || *crashCopy > *latestData)) return ReopenSource::kCrashCopy;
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

std::optional<std::int64_t> CompleteCopyFromJournal(const std::string& copyPath, const QsoList& journal) {
  const std::optional<std::string> bytes = ReadWholeFile(copyPath);
  if (!bytes) return std::nullopt;
  ParsedLog parsed;
  if (ParseLogFile(*bytes, '8', parsed) != LogParseResult::kOk) return std::nullopt;
  QsoList missing = QsosMissingFrom(journal, parsed.qsos);
  const auto added = static_cast<std::int64_t>(missing.size());
  if (added == 0) return 0;
  parsed.qsos.splice(parsed.qsos.end(), missing);
  const std::optional<std::string> completed = BuildLogFile(parsed.qsos, parsed.header, '8');
  if (!completed || !WriteFileAtomic(copyPath, *completed)) return std::nullopt;
  return added;
}

std::int64_t QsosLacking(const QsoList& copy, const QsoList& log) {
  std::unordered_map<std::string, std::int64_t> held;
  for (const CQsoData& q : log) ++held[QsoKey(q)];
  std::int64_t lacking = 0;
  for (const CQsoData& q : copy) {
    auto it = held.find(QsoKey(q));
    if (it != held.end() && it->second > 0)
      --it->second;
    else
      ++lacking;
  }
  return lacking;
}

std::string CrashCopyName(const std::string& folder, const std::string& logStem, const TimeFields& now,
                          char version) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d", now.year, now.month, now.day, now.hour, now.minute);
  const std::string base = logStem + "_crash_" + stamp;
  const std::string ext = std::string(".lg") + version;
  std::string name = base + ext;
  for (int n = 2; FindFileNoCase(folder, name); ++n) name = base + "-" + std::to_string(n) + ext;
  return name;
}

namespace {

struct CrashCopyOnDisk {
  std::string path;
  std::int64_t modified = 0;
  QsoList qsos;
  bool told = false;  // told of at this start
};

// The crash copies in the backup folder that can be read, by name.
std::vector<CrashCopyOnDisk> ReadCrashCopies(const std::string& backupFolder) {
  std::vector<CrashCopyOnDisk> copies;
  for (const DirEntry& e : ListFolder(backupFolder, "*_crash_*.lg?")) {
    if (e.isDirectory) continue;
    const std::string path = JoinPath(backupFolder, e.name);
    std::optional<QsoList> qsos = ReadLog(path, LogVersionOf(e.name));
    const std::optional<std::int64_t> modified = FileModifiedNs(path);
    if (qsos && modified) copies.push_back({path, *modified, std::move(*qsos)});
  }
  return copies;
}

void Append(QsoList& to, const QsoList& qsos) { to.insert(to.end(), qsos.begin(), qsos.end()); }

bool InSeries(const CrashCopyOnDisk& copy, const std::string& logStem, std::optional<std::int64_t> since) {
  const std::string name = FileNameOf(copy.path);
  return since && copy.modified >= *since && LogVersionOf(name) == '8' && name.rfind(logStem + "_crash_", 0) == 0;
}

// The newest crash copy of the log kept since the series of killed runs began, if any.
CrashCopyOnDisk* SeriesCopy(std::vector<CrashCopyOnDisk>& copies, const std::string& logStem,
                            std::optional<std::int64_t> since) {
  CrashCopyOnDisk* newest = nullptr;
  for (CrashCopyOnDisk& copy : copies)
    if (InSeries(copy, logStem, since) && (!newest || copy.modified >= newest->modified)) newest = &copy;
  return newest;
}

}  // namespace

QsoList KeptCrashCopyQsos(const std::string& backupFolder) {
  QsoList all;
  for (const CrashCopyOnDisk& copy : ReadCrashCopies(backupFolder)) Append(all, copy.qsos);
  return all;
}

std::string SeriesCrashCopy(const std::string& backupFolder, const std::string& logStem,
                            std::optional<std::int64_t> since) {
  std::vector<CrashCopyOnDisk> copies = ReadCrashCopies(backupFolder);
  const CrashCopyOnDisk* copy = SeriesCopy(copies, logStem, since);
  return copy ? copy->path : std::string();
}

std::vector<KeptCrashCopy> RecoverCrashCopies(const CrashCopyScan& scan, const QsoList& opened) {
  struct Candidate {
    std::string path;
    char version;
    bool leftover;  // removed when not kept
    std::string stem;  // of the log it is a copy of
  };
  std::vector<Candidate> candidates;
  if (!scan.newestCopy.empty() && FileExists(scan.newestCopy))
    candidates.push_back({scan.newestCopy, LogVersionOf(FileNameOf(scan.newestCopy)), false,
                          scan.newestCopyStem.empty() ? scan.logStem : scan.newestCopyStem});
  const long self = static_cast<long>(::getpid());
  for (const DirEntry& e : ListFolder(scan.programFolder, "*.tmp")) {
    if (e.isDirectory) continue;
    const std::optional<long> pid = LeftoverWriterPid(e.name);
    if (!pid || *pid == self || ProcessRuns(*pid)) continue;
    candidates.push_back(
        {JoinPath(scan.programFolder, e.name), LogVersionOf(LeftoverTargetName(e.name)), true, scan.logStem});
  }

  if (candidates.empty() && !scan.killedSince) return {};  // a clean start with nothing left over

  // What is safe already: the opened log and the crash copies kept before.
  std::vector<CrashCopyOnDisk> copies = ReadCrashCopies(scan.backupFolder);
  QsoList held = opened;
  for (const CrashCopyOnDisk& copy : copies) Append(held, copy.qsos);

  for (const Candidate& c : candidates) {
    const std::optional<QsoList> qsos = ReadLog(c.path, c.version);
    // Only what no kept file holds is kept, and a series of kills keeps it in one copy per
    // log: added to the copy kept since the series began, else moved out as a new one.
    const std::int64_t beyond = qsos ? QsosLacking(*qsos, held) : 0;
    if (beyond > 0 && MakeFolder(scan.backupFolder)) {
      CrashCopyOnDisk* series = c.version == '8' ? SeriesCopy(copies, c.stem, scan.killedSince) : nullptr;
      if (series && CompleteCopyFromJournal(series->path, *qsos)) {
        Append(series->qsos, QsosMissingFrom(*qsos, series->qsos));
        series->told = true;
        DeleteFileAt(c.path);
        Append(held, *qsos);
        continue;
      }
      const std::string to = JoinPath(scan.backupFolder, CrashCopyName(scan.backupFolder, c.stem, scan.now, c.version));
      if (MoveFile(c.path, to)) {
        copies.push_back({to, FileModifiedNs(to).value_or(0), *qsos, true});
        Append(held, *qsos);
        continue;
      }
    }
    // Nothing in it that is not safe elsewhere (or it could not be kept: then it stays).
    if (c.leftover && beyond == 0) DeleteFileAt(c.path);
  }

  // Told: the copies kept now and those kept since the killed runs began (a start killed
  // before the operator read its message told no one), when they hold QSOs the log lacks.
  std::vector<KeptCrashCopy> kept;
  for (const CrashCopyOnDisk& copy : copies) {
    if (!copy.told && !(scan.killedSince && copy.modified >= *scan.killedSince)) continue;
    if (const std::int64_t lacking = QsosLacking(copy.qsos, opened); lacking > 0) kept.push_back({copy.path, lacking});
  }
  return kept;
}

}  // namespace qbx
