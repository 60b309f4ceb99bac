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

std::vector<KeptCrashCopy> RecoverCrashCopies(const CrashCopyScan& scan, const QsoList& opened) {
  struct Candidate {
    std::string path;
    char version;
    bool leftover;  // removed when not kept
  };
  std::vector<Candidate> candidates;
  if (!scan.newestCopy.empty() && FileExists(scan.newestCopy))
    candidates.push_back({scan.newestCopy, LogVersionOf(FileNameOf(scan.newestCopy)), false});
  const long self = static_cast<long>(::getpid());
  for (const DirEntry& e : ListFolder(scan.programFolder, "*.tmp")) {
    if (e.isDirectory) continue;
    const std::optional<long> pid = LeftoverWriterPid(e.name);
    if (!pid || *pid == self || ProcessRuns(*pid)) continue;
    candidates.push_back({JoinPath(scan.programFolder, e.name), LogVersionOf(LeftoverTargetName(e.name)), true});
  }

  std::vector<KeptCrashCopy> kept;
  for (const Candidate& c : candidates) {
    const std::optional<QsoList> qsos = ReadLog(c.path, c.version);
    const std::int64_t lacking = qsos ? QsosLacking(*qsos, opened) : 0;
    if (lacking > 0 && MakeFolder(scan.backupFolder)) {
      const std::string to = JoinPath(scan.backupFolder, CrashCopyName(scan.backupFolder, scan.logStem, scan.now, c.version));
      if (MoveFile(c.path, to)) {
        kept.push_back({to, lacking});
        continue;
      }
    }
    // Nothing in it that the log lacks (or it could not be moved: then it stays).
    if (c.leftover && lacking == 0) DeleteFileAt(c.path);
  }
  return kept;
}

}  // namespace qbx
