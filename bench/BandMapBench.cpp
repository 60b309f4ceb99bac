// A band map's paint without the window: the snapshot of a full frequency list with 256 rows
// in the window's range, sorted by frequency, and the layout of 256 spots in two columns.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "cluster/BandMapLayout.h"
#include "cluster/BandMapSnapshot.h"
#include "cluster/FreqListTable.h"
#include "BandMapBenchFixture.h"

namespace {

using namespace qbx;

// 2047 rows: 256 of them between 14.000 and 14.100, the rest on other bands.
struct FullTable {
  FreqListTable table{bench::FixedNow, FreqListSettings{}};
  FullTable() { bench::FillCrowdedBand(table, kFreqListMaxCount - 1); }
};

void BM_BandMapSnapshotAndSort(benchmark::State& state) {
  FullTable t;
  BandMapSnapshot snap;
  double vfo = 0;
  for (auto _ : state) {
    TakeBandMapSnapshot(t.table, 14.0, 14.1, BandMapSnapshotOptions{}, snap, vfo);
    std::vector<double> f;
    f.reserve(snap.spots.size());
    for (const BandMapSpot& s : snap.spots) f.push_back(s.frequency);
    benchmark::DoNotOptimize(SortSnapshotByFrequency(f));
  }
}
BENCHMARK(BM_BandMapSnapshotAndSort);

void BM_BandMapLayoutTwoColumns(benchmark::State& state) {
  FullTable t;
  BandMapSnapshot snap;
  double vfo = 0;
  TakeBandMapSnapshot(t.table, 14.0, 14.1, BandMapSnapshotOptions{}, snap, vfo);
  BandMapLayoutInput in;
  in.geometry = bench::TallTwoColumns();
  in.snapshot = &snap;
  in.rules.vfoFreq = 14.05;
  for (auto _ : state) benchmark::DoNotOptimize(LayOutBandMap(in));
}
BENCHMARK(BM_BandMapLayoutTwoColumns);

}  // namespace
