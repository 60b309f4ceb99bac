// The dupe check a contester waits on, in a 100,000-QSO log: the plain walk, the indexed
// search, the QSO-cache lookup, and rebuilding the cache and the index for that log.
#include <benchmark/benchmark.h>

#include <iterator>
#include <random>
#include <string>

#include "BenchCalls.h"
#include "dupe/DupeSearch.h"
#include "dupe/QsoCache.h"

namespace {

using namespace qbx;

constexpr int kLogSize = 100000;

struct BigLog {
  QsoList log;
  DupeIndex index;
  ScriptedMessageBox box;
  QsoCache cache{box};
  std::string worked;  // a call in the log (several times)

  explicit BigLog(int size) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> band(0, 8), mode(0, 3);
    for (int i = 0; i < size; ++i) {
      CQsoData q;
      q.SetCall(bench::RandomCall(rng, true));
      q.SetBand(static_cast<BandCode>(band(rng)));
      q.SetMode(static_cast<ModeCode>(mode(rng)));
      q.SetTime(1700000000 + i * 10);
      log.push_back(q);
    }
    worked = std::next(log.begin(), size / 2)->GetCall();
    index.Rebuild(log);
    cache.RebuildQsoCache(log);
  }
};

BigLog& Log() {
  static BigLog big(kLogSize);
  return big;
}

// A log small enough that the cache stays on with the classic placement of keys.
BigLog& CachedLog() {
  static BigLog big(20000);
  return big;
}

DupeQuery Query(const std::string& call) {
  DupeQuery q;
  q.call = call;
  q.band = kBand7;
  q.mode = kModeCW;
  q.dupeMode = 1;
  q.contest = 1;
  q.time = 1700000000 + kLogSize * 10;
  return q;
}

// Argument 0: a station not in the log (the whole log is examined); 1: a worked station.
const std::string& TypedCall(int worked) {
  static const std::string fresh = "JA1ZZZ/P";
  return worked ? Log().worked : fresh;
}

void BM_FindQsoWalk(benchmark::State& state) {
  BigLog& big = Log();
  const std::string call = TypedCall(static_cast<int>(state.range(0)));
  const DupeQuery q = Query(call);
  for (auto _ : state)
    benchmark::DoNotOptimize(FindQsoWalk(big.log, q, DupeSettings{}, big.log.end(), false));
}
BENCHMARK(BM_FindQsoWalk)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FindQsoIndexed(benchmark::State& state) {
  BigLog& big = Log();
  const std::string call = TypedCall(static_cast<int>(state.range(0)));
  const DupeQuery q = Query(call);
  for (auto _ : state)
    benchmark::DoNotOptimize(FindQso(big.log, q, DupeSettings{}, big.log.end(), false, &big.index));
}
BENCHMARK(BM_FindQsoIndexed)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FindQsoIndexedBackward(benchmark::State& state) {
  BigLog& big = Log();
  const DupeQuery q = Query(TypedCall(1));
  for (auto _ : state)
    benchmark::DoNotOptimize(FindQso(big.log, q, DupeSettings{}, big.log.end(), true, &big.index));
}
BENCHMARK(BM_FindQsoIndexedBackward)->Unit(benchmark::kMicrosecond);

// Argument: the log's size. With the classic placement of keys 100,000 QSOs of typical
// six-character calls overflow a bucket pair and the cache turns itself off (cacheOn=0:
// every lookup misses at once, and readers scan the log instead).
void BM_LookupQsoCache(benchmark::State& state) {
  BigLog& big = state.range(0) == kLogSize ? Log() : CachedLog();
  const std::string call = big.worked;
  for (auto _ : state) benchmark::DoNotOptimize(big.cache.LookupQsoCache(call, kBand7, kModeCW, 1, 1));
  state.counters["cacheOn"] = big.cache.Switch();
  state.counters["entries"] = big.cache.Count();
}
BENCHMARK(BM_LookupQsoCache)->Arg(20000)->Arg(kLogSize)->Unit(benchmark::kMicrosecond);

// The readers' answer when the cache cannot give one: a scan of the log's dupe keys.
void BM_ScanLogByBaseCall(benchmark::State& state) {
  BigLog& big = Log();
  const std::string call = TypedCall(0);
  for (auto _ : state) benchmark::DoNotOptimize(ScanLogByBaseCall(big.log, call, kBand7, kModeCW, 1, 1));
}
BENCHMARK(BM_ScanLogByBaseCall)->Unit(benchmark::kMicrosecond);

void BM_RebuildQsoCache(benchmark::State& state) {
  BigLog& big = Log();
  for (auto _ : state) big.cache.RebuildQsoCache(big.log);
}
BENCHMARK(BM_RebuildQsoCache)->Unit(benchmark::kMillisecond);

void BM_RebuildDupeIndex(benchmark::State& state) {
  BigLog& big = Log();
  for (auto _ : state) big.index.Rebuild(big.log);
}
BENCHMARK(BM_RebuildDupeIndex)->Unit(benchmark::kMillisecond);

// Appending one QSO to the log with the index and the cache kept in step, then taking it back.
void BM_AppendAndTakeBack(benchmark::State& state) {
  BigLog& big = Log();
  CQsoData q;
  q.SetCall("JA1ZZZ");
  for (auto _ : state) {
    big.log.push_back(q);
    const QsoPos last = std::prev(big.log.end());
    big.index.OnAppended(last);
    big.cache.OnQsoAppended(last);
    big.index.OnRemoving(last);
    big.cache.OnTakeBack(last);
    big.log.pop_back();
  }
  big.cache.RebuildQsoCache(big.log);  // the blanked entries go
}
BENCHMARK(BM_AppendAndTakeBack)->Unit(benchmark::kMicrosecond);

}  // namespace
