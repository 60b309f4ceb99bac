#include "keeper/StartLog.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <utility>

#include "app/QuelbrixDoc.h"
#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {
namespace {

constexpr char kOwedName[] = "reopen.owed";
constexpr std::int64_t kSmallFileMaxBytes = 64 * 1024;  // the owed log, a kept name
constexpr std::size_t kCloseNameMaxBytes = 259;  // what the settings file keeps of a name

// Each file read once, when first asked about.
class LogReads {
 public:
  const std::optional<ParsedLog>& Of(const std::string& path) {
    auto it = read_.find(path);
    if (it == read_.end()) it = read_.emplace(path, ReadLogFile(path)).first;
    return it->second;
  }
  // The QSOs of from that in lacks (all of them when in cannot be read).
  std::int64_t Lacking(const std::string& from, const std::string& in) {
    const std::optional<ParsedLog>& a = Of(from);
    const std::optional<ParsedLog>& b = Of(in);
    if (!a) return 0;
    return b ? QsosLacking(a->qsos, b->qsos) : static_cast<std::int64_t>(a->qsos.size());
  }

 private:
  std::map<std::string, std::optional<ParsedLog>> read_;
};

std::string LogName(const std::string& programFolder, const std::string& logPath) {
  return logPath.empty() ? JoinPath(programFolder, CQuelbrixDoc::kDefaultLogName) : logPath;
}

// The file that holds the state r records of the named log; nullopt when no whole file does.
std::optional<ReopenFile> FileHoldingRecovered(const StartLogFacts& facts, const std::string& namedLog,
                                               const RecoveredLog& r, LogReads& reads) {
  // (A log a damaged change is missing from is held by its copy without that change: the best
  // there is.)
  if (r.holder.empty() || !FileExists(r.holder)) return std::nullopt;
  const bool latestThere = FileExists(facts.latestData);
  if (SameFile(r.holder, namedLog)) {
    // Its own file; the latest-data copy only when it holds just the same QSOs.
    if (latestThere && reads.Lacking(namedLog, facts.latestData) == 0 &&
        reads.Lacking(facts.latestData, namedLog) == 0)
      return ReopenFile{ReopenSource::kLatestData, facts.latestData};
    return ReopenFile{ReopenSource::kNamedLog, namedLog};
  }
  if (SameFile(r.holder, facts.latestData)) {
    // Its own file written since by another run holds more: never saved over.
    if (FileExists(namedLog) && reads.Lacking(namedLog, facts.latestData) > 0)
      return ReopenFile{ReopenSource::kNamedLog, namedLog};
    return ReopenFile{ReopenSource::kLatestData, facts.latestData};
  }
  return ReopenFile{ReopenSource::kCrashCopy, r.holder};
}

// The newest whole crash copy this start kept of the named log.
std::optional<ReopenFile> KeptCopyOf(const StartLogFacts& facts, const std::string& namedLog) {
  for (auto it = facts.kept.rbegin(); it != facts.kept.rend(); ++it) {
    if (it->partial || !SameFile(LogName(facts.programFolder, it->logPath), namedLog)) continue;
    if (FileExists(it->path)) return ReopenFile{ReopenSource::kCrashCopy, it->path};
  }
  return std::nullopt;
}

StartLogAnswer Answer(const ReopenFile& file, const std::string& name, const StartLogFacts& facts,
                      const StartLogQuestion& q) {
  StartLogAnswer a;
  a.reopen = true;
  a.source = file.source;
  a.load = file.path;
  a.name = name;
  switch (file.source) {
    case ReopenSource::kLatestData:
      // The settings as the previous run left them: the log header was stored meanwhile.
      a.modified = q.closeModified;
      break;
    case ReopenSource::kNamedLog:
      a.modified = false;
      if (FileExists(facts.latestData)) a.note = "最新データのコピーより新しいログファイルを開きました: " + name;
      break;
    case ReopenSource::kCrashCopy:
      // The killed run's log goes on under its own name, not yet saved there.
      a.modified = true;
      a.note = "コピー " + file.path + " の内容を " + name + " として開きました (保存されていません)";
      break;
  }
  return a;
}

// The exact name the last clean exit left, when it is the log the settings file names.
std::string CleanExitName(const StartLogFacts& facts, const std::string& closeName) {
  if (const std::optional<std::string> exact = ReadRegularFile(LatestDataNamePath(facts.latestData), kSmallFileMaxBytes)) {
    std::string cut = Utf8ToCp932(*exact);
    if (cut.size() > kCloseNameMaxBytes) cut.resize(SjisSafeCutLength(cut, kCloseNameMaxBytes));
    if (!exact->empty() && Cp932ToUtf8(cut) == closeName) return *exact;
  }
  return closeName;
}

}  // namespace

std::string OwedLogPath(const std::string& programFolder) { return JoinPath(programFolder, kOwedName); }

std::string LatestDataNamePath(const std::string& latestData) { return latestData + ".name"; }

// The file: three lines (LF) — the log's name, the holder, "<count> <hash>".
std::optional<OwedLog> ReadOwedLog(const std::string& programFolder) {
  const std::optional<std::string> bytes = ReadRegularFile(OwedLogPath(programFolder), kSmallFileMaxBytes);
  if (!bytes) return std::nullopt;
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < bytes->size() && lines.size() < 3) {
    std::size_t end = bytes->find('\n', at);
    if (end == std::string::npos) end = bytes->size();
    lines.push_back(bytes->substr(at, end - at));
    at = end + 1;
  }
  if (lines.size() != 3 || lines[1].empty()) return std::nullopt;
  OwedLog owed;
  owed.logPath = lines[0];
  owed.holder = lines[1];
  unsigned long long count = 0, hash = 0;
  if (std::sscanf(lines[2].c_str(), "%llu %llu", &count, &hash) != 2 || count > UINT32_MAX) return std::nullopt;
  owed.state = {static_cast<std::uint32_t>(count), static_cast<std::uint64_t>(hash)};
  return owed;
}

bool WriteOwedLog(const std::string& programFolder, const OwedLog& owed) {
  if (owed.logPath.find('\n') != std::string::npos || owed.holder.find('\n') != std::string::npos) return false;
  return WriteFileAtomic(OwedLogPath(programFolder), owed.logPath + "\n" + owed.holder + "\n" +
                                                         std::to_string(owed.state.count) + " " +
                                                         std::to_string(owed.state.hash) + "\n");
}

ReopenFile ChooseReopenFile(const StartLogFacts& facts, const std::string& namedLog, bool previousRunKilled) {
  LogReads reads;
  // The state a killed run left that log in, by the journal: the file that holds it.
  for (auto it = facts.recovered.rbegin(); it != facts.recovered.rend(); ++it) {
    if (it->unknown || !SameFile(LogName(facts.programFolder, it->logPath), namedLog)) continue;
    if (std::optional<ReopenFile> file = FileHoldingRecovered(facts, namedLog, *it, reads)) return *file;
    break;
  }
  // No state of it by the journal: the newest whole crash copy this start kept of it.
  if (std::optional<ReopenFile> kept = KeptCopyOf(facts, namedLog)) return *kept;
  if (!FileExists(facts.latestData)) return {ReopenSource::kNamedLog, namedLog};
  if (!previousRunKilled || !FileExists(namedLog)) return {ReopenSource::kLatestData, facts.latestData};
  // A killed run that left no state of it: the log's file when it holds QSOs the latest-data
  // copy of the clean exit before lacks (never a copy saved over a fuller file).
  if (reads.Lacking(namedLog, facts.latestData) > 0) return {ReopenSource::kNamedLog, namedLog};
  return {ReopenSource::kLatestData, facts.latestData};
}

StartLogAnswer DecideStartLog(const StartLogFacts& facts, const StartLogQuestion& q, std::optional<OwedLog>& owe) {
  owe = facts.owed;
  // The killed run that changed a log, the one whose journal was written last.
  const KilledRun* last = nullptr;
  for (const KilledRun& run : facts.killed)
    if (!last || std::pair(run.changed, run.journalNs) > std::pair(last->changed, last->journalNs)) last = &run;
  // What the start owes the operator: a log owed by an earlier start comes first, unless a
  // killed run went on with that same log since.
  std::optional<RecoveredLog> target;
  bool fromOwed = false;
  if (facts.owed) {
    RecoveredLog owed;
    owed.logPath = facts.owed->logPath;
    owed.holder = facts.owed->holder;
    owed.state = facts.owed->state;
    target = owed;
    fromOwed = true;
  }
  if (last && (!target || SameFile(LogName(facts.programFolder, last->last.logPath),
                                   LogName(facts.programFolder, target->logPath)))) {
    target = last->last;
    fromOwed = false;
  }
  if (target && target->unknown) target.reset();  // no name to go on under

  if (q.logOnCommandLine) {
    // The start's log is the one named; the killed run's stays owed to the next start.
    if (!owe && target && !target->holder.empty() && !target->partial)
      owe = OwedLog{target->logPath, target->holder, target->state};
    return {};
  }
  if (!q.reopenLogs) {
    owe.reset();  // the crash copies are named; nothing is reopened by such starts
    return {};
  }
  if (target) {
    owe.reset();  // discharged once the operator was told and the log is in the journal
    const std::string name = LogName(facts.programFolder, target->logPath);
    LogReads reads;
    std::optional<ReopenFile> file;
    // An owed state is held only while its file still holds it.
    if (fromOwed) {
      const std::optional<ParsedLog>& held = reads.Of(target->holder);
      if (!held || StateOfRecords(RecordsOf(held->qsos)) != target->state) target->holder.clear();
    }
    file = FileHoldingRecovered(facts, name, *target, reads);
    if (!file) file = KeptCopyOf(facts, name);
    if (!file && FileExists(name)) file = ReopenFile{ReopenSource::kNamedLog, name};
    if (!file) return {};  // an unnamed log left empty: the start's own empty log is it
    return Answer(*file, name, facts, q);
  }
  if (!q.cleanExitRecent) return {};
  const std::string name = LogName(facts.programFolder, CleanExitName(facts, q.closeName));
  return Answer(ChooseReopenFile(facts, name, !facts.killed.empty()), name, facts, q);
}

}  // namespace qbx
