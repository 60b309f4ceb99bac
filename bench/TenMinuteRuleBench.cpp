// The two-transmitter log check over a 65,000-QSO log (TX:0 and TX:1 alternating, a band
// change every 40 QSOs of a transmitter, one QSO a few seconds): each iteration starts from the
// unmarked log.
#include <benchmark/benchmark.h>

#include "tools/TenMinuteRuleCheck.h"

namespace {

using namespace qbx;

const QsoList& UnmarkedLog() {
  static const QsoList log = [] {
    QsoList l;
    for (int i = 0; i < 65000; ++i) {
      CQsoData q;
      q.SetCall("JA1ABC");
      const int tx = i % 2;
      q.SetBand(static_cast<BandCode>(3 + (i / 80 + tx) % 5));
      q.SetTime(1700000000 + i * 7);
      q.SetRemarks(tx == 0 ? "TX:0 QRP" : "TX:1 QRP");
      l.push_back(q);
    }
    return l;
  }();
  return log;
}

void BM_CheckTenMinuteRule(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    QsoList log = UnmarkedLog();
    state.ResumeTiming();
    benchmark::DoNotOptimize(MarkTenMinuteViolations(log).changed);
  }
}
BENCHMARK(BM_CheckTenMinuteRule)->Unit(benchmark::kMillisecond);

}  // namespace
