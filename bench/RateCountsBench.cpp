// The rate graph counts the whole log at every repaint: a 65,000-QSO log over 54 hours at each
// pitch with the output-limit test per QSO, and the model regrouped.
#include <benchmark/benchmark.h>

#include <array>

#include "tools/RateCounts.h"

namespace {

using namespace qbx;

QsoList RateLog(int size) {
  QsoList log;
  for (int i = 0; i < size; ++i) {
    CQsoData q;
    q.SetCall("JA1ABC");
    q.SetBand(static_cast<BandCode>(i % 9));
    q.SetMode(static_cast<ModeCode>(i % 3));
    q.SetTime(1773486000 + std::int64_t{i} * 3);
    log.push_back(q);
  }
  return log;
}

void BM_CountQsoRate(benchmark::State& state) {
  static const QsoList log = RateLog(65000);
  // As the output-limit switches are kept: one flag per mode and per band.
  std::array<int, 26> modeOn{};
  std::array<int, 23> bandOn{};
  modeOn.fill(1);
  bandOn.fill(1);
  bandOn[8] = 0;
  const RateExclusion excluded = [&](ModeCode mode, BandCode band) {
    return mode > 25 || band > 22 || modeOn[mode] == 0 || bandOn[band] == 0;
  };
  const int pitch = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(CountQsoRate(log, pitch, -3, excluded));
}
BENCHMARK(BM_CountQsoRate)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_RegroupRateModel(benchmark::State& state) {
  RateModel model;
  model.used = 256;
  for (int i = 0; i < 256; ++i) model.counts[i] = static_cast<std::uint16_t>(i % 50);
  model.maximum = 49;
  model.total = 6000;
  for (auto _ : state) benchmark::DoNotOptimize(RegroupRateModel(model, kRatePitch2Hours, 3));
}
BENCHMARK(BM_RegroupRateModel);

}  // namespace
