#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/LogFile.h"
#include "app/QuelbrixDoc.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

constexpr int kQsos = 65000;

// The entry view's stand-in with the QSO cache off, so only the log file's work is measured.
struct BenchHost : FakeLogHost {
  BenchHost() { cacheOn = false; }
  void SetQsoCacheOn(bool) override {}
};

struct BenchLog {
  TempFolder folder;
  BenchHost host;
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  RealClock clock;
  IniStore settings;
  CQuelbrixDoc doc;

  BenchLog() : settings(folder.File("quelbrix.ini")), doc(host, settings, box, dialog, clock, folder.path()) {
    for (int i = 0; i < kQsos; ++i) {
      CQsoData q;
      q.SetCall(("JA" + std::to_string(i % 10) + "A" + std::to_string(i)).c_str());
      q.SetTime(1709629620 + i * 20);
      q.SetSent("599 100");
      q.SetRcvd(("599 " + std::to_string(i % 50 + 1) + "M").c_str());
      q.SetMode(i % 3 == 0 ? kModeSSB : kModeCW);
      q.SetBand(i % 9);
      q.SetOperator("JA1ZZZ");
      doc.AppendQso(q);
    }
    doc.SetPathName(folder.File("bench.lg8"), false);
  }
};

void BM_SaveLog65000(benchmark::State& state) {
  BenchLog log;
  for (auto _ : state) benchmark::DoNotOptimize(log.doc.OnFileSave());
  state.SetItemsProcessed(state.iterations() * kQsos);
}
BENCHMARK(BM_SaveLog65000)->Unit(benchmark::kMillisecond);

void BM_LoadLog65000(benchmark::State& state) {
  BenchLog log;
  log.doc.OnFileSave();
  const std::string path = log.doc.GetPathName();
  for (auto _ : state) benchmark::DoNotOptimize(log.doc.LoadLogFile(path));
  state.SetItemsProcessed(state.iterations() * kQsos);
}
BENCHMARK(BM_LoadLog65000)->Unit(benchmark::kMillisecond);

// The snapshot the backup worker gets: built on the GUI thread at every registration.
void BM_BuildSnapshot65000(benchmark::State& state) {
  BenchLog log;
  for (auto _ : state) benchmark::DoNotOptimize(log.doc.BuildFileBytes('8'));
}
BENCHMARK(BM_BuildSnapshot65000)->Unit(benchmark::kMillisecond);

// The whole log serialised from the list, as each registration did before the document kept
// its records.
void BM_SerializeWholeLog65000(benchmark::State& state) {
  BenchLog log;
  for (auto _ : state) benchmark::DoNotOptimize(BuildLogFile(log.doc.GetQsoList(), LogHeader{}, '8'));
}
BENCHMARK(BM_SerializeWholeLog65000)->Unit(benchmark::kMillisecond);

// One QSO appended and the copy's bytes with its journal record taken: the GUI thread's share
// of the temporary copies at each registration.
void BM_CopyBytesAfterOneQso65000(benchmark::State& state) {
  BenchLog log;
  std::vector<std::string> appended;
  log.doc.BuildCopyBytes(appended);
  CQsoData q = log.doc.GetQsoList().back();
  for (auto _ : state) {
    log.doc.AppendQso(q);
    benchmark::DoNotOptimize(log.doc.BuildCopyBytes(appended));
  }
}
BENCHMARK(BM_CopyBytesAfterOneQso65000)->Iterations(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qbx
