// The analog S-meter's needle table for both rigs, built at every resize of the window.
#include <benchmark/benchmark.h>

#include "station/SmeterGeometry.h"

namespace {

using namespace qbx;

void BM_BuildNeedleTable(benchmark::State& state) {
  const SmeterRigSettings rig1{30, 66, 4, 280, 380, 21, 9, 92, {}, {}};
  const SmeterRigSettings rig2{512, 66, 4, 280, 380, 19, 8, 94, {}, {}};
  NeedleTable table;
  for (auto _ : state) {
    BuildNeedleTable(table, rig1, PictureSize{640, 430}, rig2, PictureSize{640, 430}, 300);
    benchmark::DoNotOptimize(table);
  }
}
BENCHMARK(BM_BuildNeedleTable)->Unit(benchmark::kMicrosecond);

}  // namespace
