// The start-up on a 20,000-QSO log: the work before the first window (the program built on the
// log: settings, tables, the log read, the view's first update) and the window shown.
// build_ms is the part before the window is shown.
#include <benchmark/benchmark.h>

#include <chrono>

#include "ProgramBench.h"

namespace qbx {
namespace {

void BM_StartupOn20kLog(benchmark::State& state) {
  bench::BenchProgram p;
  if (!p.Prepare("[CurrentData]\r\nQSOdata24h=0\r\n", 20000))
    return state.SkipWithError("the program folder could not be written");
  double buildMs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    p.Build();
    buildMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    p.Show();
    state.PauseTiming();
    if (p.program->Doc().GetQsoList().size() != 20000u) state.SkipWithError("the log was not read");
    p.Stop();
    state.ResumeTiming();
  }
  state.counters["build_ms"] = buildMs / static_cast<double>(state.iterations());
  state.counters["goal_ms"] = 500;
}
BENCHMARK(BM_StartupOn20kLog)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qbx
