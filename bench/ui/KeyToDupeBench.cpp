// The Space after a call that is already in a 20,000-QSO log, to the dupe status on the entry
// form: the key's handling, the dupe look-up and the repaint the key causes.
#include <benchmark/benchmark.h>

#include <iterator>

#include "ProgramBench.h"
#include "view/EntryView.h"

namespace qbx {
namespace {

constexpr int kLogQsos = 20000;

void BM_KeyToDupeStatusOn20kLog(benchmark::State& state) {
  bench::BenchProgram p;
  // The log keeps band 5 and CW current: the QSO 8 of the log is on them.
  if (!p.Prepare("[CurrentData]\r\nQSOdata24h=0\r\nSpaceKeyMode=1\r\nFrequency=5\r\nMode=0\r\n", kLogQsos))
    return state.SkipWithError("the program folder could not be written");
  p.Build();
  p.Show();
  const QsoList log = bench::ContestLog(kLogQsos);
  const std::string stored = std::next(log.begin(), 8)->GetCall();
  const QString call = QString::fromStdString(stored);
  bool shown = true;
  for (auto _ : state) {
    state.PauseTiming();
    p.program->View().FocusCallBox();
    for (int i = 0; i < 12; ++i) bench::BenchProgram::Key(Qt::Key_Backspace);
    bench::BenchProgram::Type(call);
    state.ResumeTiming();
    bench::BenchProgram::Key(Qt::Key_Space, " ");
    QApplication::processEvents();
    state.PauseTiming();
    shown = shown && p.program->View().StatusShowsDupe() != 0;
    state.ResumeTiming();
  }
  if (!shown) state.SkipWithError("the dupe status was not shown");
  state.counters["peer_ms"] = 10.5;
  p.Stop();
}
BENCHMARK(BM_KeyToDupeStatusOn20kLog)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qbx
