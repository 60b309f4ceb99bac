/*
 * Times CutCp932 on full-width Japanese text followed by ASCII, with a limit of 29.
 */
#include <benchmark/benchmark.h>

#include "platform/Cp932.h"

static void BM_CutCp932(benchmark::State& state) {
  const std::string text = qbx::J("ＪＡ１ＡＢＣ　個人局　コンテスト") + "599013 25";
  for (auto _ : state) benchmark::DoNotOptimize(qbx::CutCp932(text, 29));
}
BENCHMARK(BM_CutCp932);
