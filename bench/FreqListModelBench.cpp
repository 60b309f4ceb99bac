// The frequency-list window's rows under a busy cluster feed: one appended spot placed in a
// full, kept-sorted list (AutoSort 1), and the full rebuild and sort a header click makes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>

#include "BenchCalls.h"
#include "cluster/FreqListComponent.h"

namespace {

using namespace qbx;

// Fills a frequency list up to its last counted slot, with a fixed seed and the list reported as
// open, then times two ways its rows get ordered. The append benchmark uses AutoSort 1 and puts
// the table back before each timed call; the header benchmark uses AutoSort 0 and keeps clicking
// on one list.
struct ShownList {
  std::int64_t now = 1'700'000'000;
  FreqListComponent list{[this] { return now; }, FreqListSettings{}};
  explicit ShownList(int autoSort) {
    FreqListLinks links;
    links.listOpen = [] { return 1; };
    list.SetLinks(std::move(links));
    FreqListView v;
    v.autoSort = autoSort;
    list.Model().SetView(v);
    std::mt19937 rng(11);
    for (int i = 1; i < kFreqListMaxCount; ++i) {
      FreqListSpot s;
      s.call = bench::RandomCall(rng, false);
      char text[32];
      // Scatters the spots in steps of 1.5 kHz instead of adding them in rising order: i = 1 gives
      // 1781 and 4.4715 MHz, i = 2 gives 1516 and 4.074 MHz.
      std::snprintf(text, sizeof text, "%.6f", 1.8 + ((i * 7919) % 2046) * 0.0015);
      s.freqText = text;
      s.modeText = "CW";
      s.rig = 1;
      s.remark = "CW 25 dB 28 WPM CQ";
      s.spotter = "QQ1ABC";
      list.AddSpot(s);
    }
    list.FreqListShown(true);
  }
};

void BM_FreqListRows_AppendSorted(benchmark::State& state) {
  ShownList f(1);
  FreqListTable& table = f.list.Table();
  // A copy, since the loop cuts this entry off the table and appends it again.
  const FreqListEntry last = table.Entry(kFreqListMaxCount - 1);
  FreqListModel& model = f.list.Model();
  for (auto _ : state) {
    state.PauseTiming();
    // The rows are rebuilt while the entry is absent, so the timed call has exactly one new row to
    // place.
    table.TruncateTo(kFreqListMaxCount - 1);
    model.Rebuild(false);
    table.AppendLoaded(last);
    state.ResumeTiming();
    model.FreqListRowAppended(kFreqListMaxCount - 1);
  }
  benchmark::DoNotOptimize(model.RowCount());
}
BENCHMARK(BM_FreqListRows_AppendSorted);

void BM_FreqListRows_HeaderClickRebuild(benchmark::State& state) {
  ShownList f(0);
  int column = kFreqListColCall;
  for (auto _ : state) {
    f.list.Model().HeaderClicked(column);
    // Switching between the two columns makes each click ask for a different order from the one
    // before.
    column = column == kFreqListColCall ? kFreqListColFreq : kFreqListColCall;
  }
}
BENCHMARK(BM_FreqListRows_HeaderClickRebuild);

}  // namespace
