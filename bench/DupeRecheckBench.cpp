// The whole log judged again: the re-check in both forms over a 50,000-QSO log of 20,000
// distinct calls (8 bands, CW and SSB), under the default rule (0) and the UTC-date rule
// (122), with the call index. Each iteration starts from the unmarked log. The walk of the
// other-band window over the same log.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "BenchCalls.h"
#include "dupe/DupeRecheck.h"
#include "scoring/LogScans.h"

namespace {

using namespace qbx;

const QsoList& UnmarkedLog() {
  static const QsoList log = [] {
    std::mt19937 rng(11);
    std::vector<std::string> calls;
    for (int i = 0; i < 20000; ++i) calls.push_back(bench::RandomCall(rng, true));
    std::uniform_int_distribution<int> pick(0, 19999), band(0, 7), mode(0, 1);
    QsoList l;
    for (int i = 0; i < 50000; ++i) {
      CQsoData q;
      q.SetCall(calls[static_cast<std::size_t>(pick(rng))]);
      q.SetBand(static_cast<BandCode>(band(rng)));
      q.SetMode(mode(rng) == 0 ? kModeCW : kModeSSB);
      q.SetRcvd("59913");
      q.SetTime(1700000000 + i * 5);
      l.push_back(q);
    }
    return l;
  }();
  return log;
}

// Arguments: the contest, 1 for the last-QSO-valid form.
void BM_RecheckDupes(benchmark::State& state) {
  const int contest = static_cast<int>(state.range(0));
  const bool last = state.range(1) == 1;
  for (auto _ : state) {
    state.PauseTiming();
    QsoList log = UnmarkedLog();
    DupeIndex index;
    index.Rebuild(log);
    state.ResumeTiming();
    benchmark::DoNotOptimize(RecheckDupes(log, DupeSettings{}, 0, contest, last, &index));
  }
}
BENCHMARK(BM_RecheckDupes)->Args({0, 0})->Args({0, 1})->Args({122, 0})->Args({122, 1})->Unit(benchmark::kMillisecond);

// The other-band window's walk over the same log: the bands a prefecture number was worked on.
void BM_MarkBandsWorkedForExchange(benchmark::State& state) {
  const QsoList& log = UnmarkedLog();
  ExchangeWorkedBands bands{};
  for (auto _ : state) {
    MarkBandsWorkedForExchange(log, 1, "59913", kModeCW, bands);
    benchmark::DoNotOptimize(bands);
  }
}
BENCHMARK(BM_MarkBandsWorkedForExchange)->Unit(benchmark::kMillisecond);

}  // namespace
