// The start-up's recovery of a killed run: a journal rebuilt from what the reader makes of the
// bytes (its logs named a.lg8, b.lg8 or none, in a folder of two logs and a temporary copy; a
// segment's base now and then the named log's own state), or (the first byte odd) the bytes
// themselves, damaged frames and all; recovered twice as a start killed during its recovery
// would. Never a crash; every crash copy told of is there and reads as a log; every log said
// to be held whole by a file is held by it; the second recovery of a journal the first was done
// with keeps no copy the first did not.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/LogFile.h"
#include "keeper/CrashRecovery.h"
#include "keeper/LogJournal.h"
#include "platform/Clock.h"
#include "platform/Files.h"

namespace {

namespace fs = std::filesystem;

const std::string& Folder() {
  static const std::string folder = [] {
    std::string pattern = (fs::temp_directory_path() / "qbx-fuzz-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
  }();
  return folder;
}

qbx::QsoList Qsos(const char* prefix, int n) {
  qbx::QsoList qsos(static_cast<std::size_t>(n));
  int i = 0;
  for (qbx::CQsoData& q : qsos) {
    q.SetCall((std::string(prefix) + static_cast<char>('A' + i)).c_str());
    q.SetTime(1709629620 + i++);
  }
  return qsos;
}

std::size_t CrashCopiesIn(const std::string& folder) {
  std::size_t n = 0;
  for (const std::string& where : {folder, folder + "/Backup"})
    n += qbx::ListFolder(where, "*_crash_*.lg8").size();
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& folder = Folder();
  if (folder.empty()) return 0;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) fs::remove_all(e.path(), ec);
  const qbx::QsoList a = Qsos("JA1AA", 2), b = Qsos("JH1BB", 1), temp = Qsos("JA1AA", 3);
  for (const auto& [name, qsos] : {std::pair{"a.lg8", a}, std::pair{"b.lg8", b}, std::pair{"temp.lg8", temp}})
    if (!qbx::WriteFileAtomic(folder + "/" + name, *qbx::BuildLogFile(qsos, qbx::LogHeader{}, '8'))) return 0;

  // The journal: the bytes as they are, or the reader's segments, each naming one of the
  // folder's logs.
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const bool raw = data[0] % 2 == 1;
  const qbx::JournalContents read = qbx::ReadJournalContents(bytes);
  std::string journal = raw ? std::string(bytes) : std::string();
  for (const qbx::JournalSegment& segment : raw ? std::vector<qbx::JournalSegment>{} : read.segments) {
    const std::size_t pick = segment.logPath.size() % 3;
    const std::string log = pick == 0 ? folder + "/a.lg8" : pick == 1 ? folder + "/b.lg8" : std::string();
    journal += qbx::JournalIdentityFrame(log);
    if (segment.base) {
      qbx::LogStateId base = *segment.base;
      if (base.count % 2 == 0) base = qbx::StateOfRecords(qbx::RecordsOf(pick == 0 ? a : pick == 1 ? b : temp));
      journal += qbx::JournalBaseFrame(base);
    }
    for (const qbx::JournalSplice& change : segment.changes)
      if (change.after) journal += qbx::JournalSpliceFrame(change.at, change.removed, change.inserted, *change.after);
  }
  if (!qbx::WriteFileAtomic(folder + "/" + qbx::JournalName("temp"), journal)) return 0;

  const qbx::RecoveryPlaces places{folder, folder + "/Backup", qbx::LocalFields(1709629620)};
  const qbx::SeriesRecovery first = qbx::RecoverSeries(places, "temp");
  for (const qbx::KeptCrashCopy& kept : first.kept) {
    const std::optional<std::string> bytes = qbx::ReadWholeFile(kept.path);
    qbx::ParsedLog parsed;
    if (!bytes || qbx::ParseLogFile(*bytes, '8', parsed) != qbx::LogParseResult::kOk) std::abort();
  }
  for (const qbx::RecoveredLog& log : first.logs) {
    if (log.holder.empty()) continue;
    if (!log.partial && qbx::FileHoldingState({log.holder}, log.state) != log.holder) std::abort();
  }
  const std::size_t copies = CrashCopiesIn(folder);
  const qbx::SeriesRecovery again = qbx::RecoverSeries(places, "temp");
  if (first.done && CrashCopiesIn(folder) != copies) std::abort();
  (void)again;
  return 0;
}
