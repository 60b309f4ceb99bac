// The keeper of the log on disk: reading a journal at the start (whole frames, a damaged or
// hostile one that the reader has to resync through), recovering a killed run's journal made
// to hold the start (thousands of segments, one frame repeated for megabytes), and the work one
// change of a big log costs on the GUI thread before it shows (an append, an edit that has the
// log compared with the journal).
#include <benchmark/benchmark.h>

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/LogFile.h"
#include "app/LogRecordBytes.h"
#include "app/QuelbrixDoc.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "keeper/CrashRecovery.h"
#include "keeper/LogBackup.h"
#include "keeper/LogJournal.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

constexpr std::int64_t kStart = 1709629620;

CQsoData BenchQso(int i) {
  CQsoData q;
  q.SetCall(("JA" + std::to_string(i % 10) + "K" + std::to_string(i)).c_str());
  q.SetTime(kStart + i * 20);
  q.SetRcvd("59913");
  q.SetSent("59910");
  return q;
}

// A journal of that many bytes made of one frame repeated (or of zeros: no frame at all).
std::string RepeatedJournal(std::size_t bytes, const std::string& frame) {
  std::string journal;
  journal.reserve(bytes + frame.size());
  while (journal.size() < bytes) journal += frame.empty() ? std::string(4096, '\0') : frame;
  journal.resize(bytes);
  return journal;
}

void ReadJournal(benchmark::State& state, const std::string& frame) {
  const std::string journal = RepeatedJournal(static_cast<std::size_t>(state.range(0)) << 20, frame);
  for (auto _ : state) benchmark::DoNotOptimize(ReadJournalContents(journal));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(journal.size()));
}

// The journal of a run: identity, base, then one splice frame a QSO.
void BM_JournalReadQsos(benchmark::State& state) {
  std::string journal = JournalIdentityFrame("/logs/field.lg8") + JournalBaseFrame(LogStateId{});
  const std::size_t bytes = static_cast<std::size_t>(state.range(0)) << 20;
  for (std::uint32_t i = 0; journal.size() < bytes; ++i) {
    const std::vector<std::string> inserted{std::string(168, static_cast<char>('A' + i % 26))};
    // (The reader takes each frame's state as it stands; it is compared only with the files.)
    journal += JournalSpliceFrame(i, 0, inserted, LogStateId{});
  }
  for (auto _ : state) benchmark::DoNotOptimize(ReadJournalContents(journal));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(journal.size()));
}
BENCHMARK(BM_JournalReadQsos)->Arg(8)->Arg(64)->Unit(benchmark::kMillisecond);

// A hostile journal: the same identity frame over and over (each a segment of its own).
void BM_JournalReadRepeatedIdentities(benchmark::State& state) {
  ReadJournal(state, JournalIdentityFrame("/logs/field.lg8"));
}
BENCHMARK(BM_JournalReadRepeatedIdentities)->Arg(8)->Arg(64)->Unit(benchmark::kMillisecond);

// A journal of zeros (a file system that lost its data): no frame, the reader resyncs through.
void BM_JournalReadZeros(benchmark::State& state) { ReadJournal(state, std::string()); }
BENCHMARK(BM_JournalReadZeros)->Arg(8)->Arg(64)->Unit(benchmark::kMillisecond);

// The start's recovery of a journal (made for the log a.lg8 of the program folder, which
// holds one QSO): its segments, its crash copies (removed between iterations), its notes.
// (A plain function, not a template over the maker: GCC 12 fails inside such a template.)
using MakeJournal = std::function<std::string(const std::string& log, const std::vector<std::string>& base)>;
void RecoverJournal(benchmark::State& state, const MakeJournal& make) {
  TempFolder folder;
  QsoList pre(1);
  pre.front().SetCall("JA0PRE");
  WriteFileAtomic(folder.File("a.lg8"), *BuildLogFile(pre, LogHeader{}, '8'));
  const std::string journal = make(folder.File("a.lg8"), RecordsOf(pre));
  WriteFileAtomic(folder.File(JournalName("temp")), journal);
  const RecoveryPlaces places{folder.path(), folder.File("Backup"), LocalFields(kStart)};
  for (auto _ : state) {
    benchmark::DoNotOptimize(RecoverSeries(places, "temp"));
    state.PauseTiming();
    for (const DirEntry& e : ListFolder(folder.File("Backup"))) DeleteFileAt(folder.File("Backup/" + e.name));
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(journal.size()));
}

// That many segments of one QSO each (each its own state of the log): the recovery replays the
// last segments only and makes a bounded number of copies.
void BM_RecoverOneQsoSegments(benchmark::State& state) {
  RecoverJournal(state, [&](const std::string& log, const std::vector<std::string>& base) {
    std::string journal;
    for (int i = 0; i < state.range(0); ++i) {
      std::vector<std::string> records = base;
      records.push_back(LogRecordBytes::RecordOf(BenchQso(i)));
      journal += JournalIdentityFrame(log) + JournalBaseFrame(StateOfRecords(base)) +
                 JournalSpliceFrame(1, 0, {records.back()}, StateOfRecords(records));
    }
    return journal;
  });
}
BENCHMARK(BM_RecoverOneQsoSegments)->Arg(4000)->Arg(200000)->Unit(benchmark::kMillisecond);

// Megabytes of one identity frame repeated, then a segment of one QSO.
void BM_RecoverRepeatedIdentities(benchmark::State& state) {
  RecoverJournal(state, [&](const std::string& log, const std::vector<std::string>& base) {
    const std::string identity = JournalIdentityFrame(log);
    std::string journal = RepeatedJournal(static_cast<std::size_t>(state.range(0)) << 20, identity);
    journal.resize(journal.size() - journal.size() % identity.size());
    std::vector<std::string> records = base;
    records.push_back(LogRecordBytes::RecordOf(BenchQso(1)));
    return journal + identity + JournalBaseFrame(StateOfRecords(base)) +
           JournalSpliceFrame(1, 0, {records.back()}, StateOfRecords(records));
  });
}
BENCHMARK(BM_RecoverRepeatedIdentities)->Arg(60)->Unit(benchmark::kMillisecond);

// A running keeper over a log of that many QSOs, its copies off (no worker write is timed).
struct KeptLog {
  TempFolder folder;
  FakeLogHost host;
  IniStore settings{folder.File("quelbrix.ini")};
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  ManualClock clock{kStart};
  TestMessageQueue queue;
  CQuelbrixDoc doc{host, settings, box, dialog, clock, folder.path()};
  std::unique_ptr<LogBackup> backup;

  explicit KeptLog(int qsos) {
    for (int i = 0; i < qsos; ++i) doc.GetQsoList().push_back(BenchQso(i));
    backup = std::make_unique<LogBackup>(doc, clock, queue, folder.path());
    backup->RecoverAtStart();
  }
};

// One QSO appended and journaled (the registration's commit).
void BM_KeeperAppend(benchmark::State& state) {
  KeptLog log(static_cast<int>(state.range(0)));
  int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    log.doc.AppendQso(BenchQso(n++));
    benchmark::DoNotOptimize(log.backup->JournalNewQsos());
  }
}
BENCHMARK(BM_KeeperAppend)->Arg(60000)->Unit(benchmark::kMicrosecond);

// One QSO edited in the middle of the log: the log is compared with the journal once.
void BM_KeeperEdit(benchmark::State& state) {
  KeptLog log(static_cast<int>(state.range(0)));
  auto middle = std::next(log.doc.GetQsoList().begin(), static_cast<std::ptrdiff_t>(state.range(0) / 2));
  int n = 0;
  for (auto _ : state) {
    middle->SetRemarks(("edit" + std::to_string(n++ % 2)).c_str());
    log.doc.SetModifiedFlag(true);
  }
}
BENCHMARK(BM_KeeperEdit)->Arg(60000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qbx
