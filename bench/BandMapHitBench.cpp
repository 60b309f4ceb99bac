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

namespace {

using namespace qbx;

struct Crowded {
  FreqListTable table{[] { return std::int64_t{1'700'000'000}; }, FreqListSettings{}};
  BandMapSnapshot snap;
  BandMapLayoutInput in;
  Crowded() {
    table.Start(1);
    for (int i = 1; i <= 256; ++i) {
      FreqListEntry e;
      e.call = "QQ" + std::to_string(i);
      e.frequency = 14.0 + (i * 37 % 256) * 0.00039;
      table.AppendLoaded(e);
    }
    in.geometry.charHeight = 15;
    in.geometry.lineTenths = 8;
    in.geometry.width = 200;
    in.geometry.height = 900;
    in.geometry.lo = 14.0;
    in.geometry.hi = 14.1;
    in.geometry.twoColumns = true;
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
