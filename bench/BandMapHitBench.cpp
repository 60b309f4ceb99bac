// A band map under the pointer: the hit test of one pointer move over 256 labels in two
// columns (tooltips must never lag), and one wheel step with the new snapshot and layout.
#include <benchmark/benchmark.h>

#include <string>

#include "cluster/BandMapHit.h"
#include "cluster/BandMapLayout.h"
#include "cluster/BandMapScroll.h"
#include "cluster/BandMapSnapshot.h"
#include "cluster/FreqListTable.h"
#include "platform/IniStore.h"
#include "BandMapBenchFixture.h"

namespace {

using namespace qbx;

struct Crowded {
  FreqListTable table{bench::FixedNow, FreqListSettings{}};
  BandMapSnapshot snap;
  BandMapLayoutInput in;
  Crowded() {
    bench::FillCrowdedBand(table, 256);
    in.geometry = bench::TallTwoColumns();
    in.snapshot = &snap;
  }
};

void BM_BandMapPointerHit(benchmark::State& state) {
  Crowded c;
  double vfo = 0;
  TakeBandMapSnapshot(c.table, 14.0, 14.1, BandMapSnapshotOptions{}, c.snap, vfo);
  const BandMapLayoutResult out = LayOutBandMap(c.in);
  int y = 0;
  for (auto _ : state) {
    y = (y + 7) % 900;
    benchmark::DoNotOptimize(HitTestBandMap(c.in.geometry, out.metrics, out.rows, 190, y, BandMapHitUse::kPointer));
  }
}
BENCHMARK(BM_BandMapPointerHit);

void BM_BandMapWheelStep(benchmark::State& state) {
  Crowded c;
  IniStore ini;
  BandMapRange range{14.0, 14.1};
  int direction = 1;
  for (auto _ : state) {
    if (range.high > 14.3 || range.low < 14.0) direction = -direction;
    direction > 0 ? ShiftRangeUp(ini, kBand14, range) : ShiftRangeDown(ini, kBand14, range);
    double vfo = 0;
    TakeBandMapSnapshot(c.table, range.low, range.high, BandMapSnapshotOptions{}, c.snap, vfo);
    c.in.geometry.lo = range.low;
    c.in.geometry.hi = range.high;
    benchmark::DoNotOptimize(LayOutBandMap(c.in));
  }
}
BENCHMARK(BM_BandMapWheelStep);

}  // namespace
