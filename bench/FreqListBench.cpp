// The frequency list under a busy cluster feed: a spot added to a full table (merged into an
// entry, or kept in the uncounted last slot), the worked marks of every spot after a logged
// QSO against a 10,000-QSO log with the QSO cache on and off, and the timers' expiry and
// freshness pass over a full table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "BenchCalls.h"
#include "cluster/FreqListComponent.h"
#include "dupe/QsoCache.h"
#include "platform/WindowServices.h"

namespace {

using namespace qbx;

constexpr int kLogSize = 10000;

std::string MhzText(double mhz) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6f", mhz);
  return text;
}

// A full table of spots 1.5 kHz apart from 1.8 MHz up, their calls drawn as the log's.
struct FullList {
  std::int64_t now = 1'700'000'000;
  FreqListComponent list{[this] { return now; }, FreqListSettings{}};
  std::vector<FreqListSpot> spots;
  FullList() {
    std::mt19937 rng(11);
    for (int i = 1; i < kFreqListMaxCount; ++i) {
      FreqListSpot s;
      s.call = bench::RandomCall(rng, false);
      s.freqText = MhzText(1.8 + i * 0.0015);
      s.modeText = "CW";
      s.rig = 1;
      s.exchange = "599";
      s.remark = "CW 25 dB 28 WPM CQ";
      s.spotter = "QQ1ABC";
      spots.push_back(s);
      list.AddSpot(s);
    }
  }
};

void BM_AddToFullFreqList_Merge(benchmark::State& state) {
  FullList f;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f.list.AddSpot(f.spots[i]));
    i = (i + 97) % f.spots.size();
  }
}
BENCHMARK(BM_AddToFullFreqList_Merge);

void BM_AddToFullFreqList_New(benchmark::State& state) {
  FullList f;
  FreqListSpot s = f.spots.front();
  s.freqText = "50.100000";
  for (auto _ : state) benchmark::DoNotOptimize(f.list.AddSpot(s));
}
BENCHMARK(BM_AddToFullFreqList_New);

struct MarkedList : FullList {
  QsoList log;
  ScriptedMessageBox box;
  QsoCache cache;
  explicit MarkedList(bool cacheOn) : cache(box, cacheOn ? 1 : 0) {
    std::mt19937 rng(11);  // the same calls as the spots: some are worked
    std::uniform_int_distribution<int> band(0, 8);
    for (int i = 0; i < kLogSize; ++i) {
      CQsoData q;
      q.SetCall(bench::RandomCall(rng, false));
      q.SetBand(static_cast<BandCode>(band(rng)));
      q.SetMode(kModeCW);
      log.push_back(q);
    }
    cache.RebuildQsoCache(log);
    FreqListLinks links;
    links.cache = &cache;
    links.log = [this] { return &log; };
    list.SetLinks(links);
  }
};

void BM_UpdateSpotWorkedStatus(benchmark::State& state) {
  MarkedList f(state.range(0) == 1);
  for (auto _ : state) f.list.UpdateSpotWorkedStatus();
}
BENCHMARK(BM_UpdateSpotWorkedStatus)->Arg(1)->Arg(0)->ArgName("cache")->Unit(benchmark::kMillisecond);

void BM_ExpiryAndFreshnessPass(benchmark::State& state) {
  FullList f;
  for (auto _ : state) {
    f.now += 60;  // nothing old enough yet: the whole table is walked each time
    f.list.ExpireFreqListEntries();
    f.list.AgeFreqListFlags();
    f.now -= 60;
  }
}
BENCHMARK(BM_ExpiryAndFreshnessPass)->Unit(benchmark::kMicrosecond);

}  // namespace
