// Logging one QSO on a 60,000-QSO log, the whole path an Enter key takes: the registration, the
// QSO list, the journal and the snapshot for the temporary copies, the repaint. The copy the
// worker writes afterwards is timed apart (copy_ms): it is off the key.
#include <benchmark/benchmark.h>

#include <chrono>

#include "ProgramBench.h"
#include "keeper/LogBackup.h"

namespace qbx {
namespace {

constexpr int kLogQsos = 60000;
const std::string kSettings = "[CurrentData]\r\nSpaceKeyMode=1\r\nDupeRecDlg=0\r\nQSOdata24h=0\r\nFrequency=5\r\n";

QString CallOf(int n) {
  return QString("ZZ%1%2%3%4").arg(n % 10).arg(QChar('A' + n / 10 % 26)).arg(QChar('A' + n / 260 % 26)).arg(n / 6760);
}

double MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Later QSOs of the session: the log is open, the first QSO was logged.
void BM_LogQsoOn60kLog(benchmark::State& state) {
  bench::BenchProgram p;
  if (!p.Prepare(kSettings, kLogQsos)) return state.SkipWithError("the program folder could not be written");
  p.Build();
  p.Show();
  int n = 0;
  bench::BenchProgram::Type(CallOf(n++) + " 25");
  bench::BenchProgram::Key(Qt::Key_Return, "\r");
  QApplication::processEvents();
  p.program->Backup().WaitIdle();
  double copyMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bench::BenchProgram::Type(CallOf(n++) + " 25");
    state.ResumeTiming();
    bench::BenchProgram::Key(Qt::Key_Return, "\r");
    QApplication::processEvents();
    state.PauseTiming();
    const auto start = std::chrono::steady_clock::now();
    p.program->Backup().WaitIdle();
    copyMs += MsSince(start);
    state.ResumeTiming();
  }
  if (p.program->Doc().GetQsoList().size() != static_cast<std::size_t>(kLogQsos + n))
    state.SkipWithError("a QSO was not logged");
  state.counters["copy_ms"] = copyMs / static_cast<double>(state.iterations());
  state.counters["goal_ms"] = 20;
  p.Stop();
}
BENCHMARK(BM_LogQsoOn60kLog)->Iterations(200)->Unit(benchmark::kMillisecond);

// The first QSO of a session on the same log.
void BM_FirstQsoOfSessionOn60kLog(benchmark::State& state) {
  bench::BenchProgram p;
  if (!p.Prepare(kSettings, kLogQsos)) return state.SkipWithError("the program folder could not be written");
  for (auto _ : state) {
    state.PauseTiming();
    p.Build();
    p.Show();
    bench::BenchProgram::Type(CallOf(0) + " 25");
    state.ResumeTiming();
    bench::BenchProgram::Key(Qt::Key_Return, "\r");
    QApplication::processEvents();
    state.PauseTiming();
    if (p.program->Doc().GetQsoList().size() != kLogQsos + 1u) state.SkipWithError("the QSO was not logged");
    p.Stop();
    state.ResumeTiming();
  }
  state.counters["goal_ms"] = 50;
}
BENCHMARK(BM_FirstQsoOfSessionOn60kLog)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qbx
