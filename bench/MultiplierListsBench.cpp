// The new-multiplier lists: CheckNewMultipliers of three texts against full 3,200-text lists
// (target: above 5 million checks a second), and RebuildMultiplierLists of a 100,000-QSO log
// in contests 7 (per band) and 10 (one list for all bands), target under 50 ms, beside the
// recount of the current band it ends with, measured alone, and a plain walk that scans the
// run lists entry by entry as a baseline.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "BenchCalls.h"
#include "fakes/TableEntityLookup.h"
#include "scoring/FakeScoringHost.h"
#include "scoring/ScoringComponent.h"

namespace {

class ListHost : public qbx::FakeScoringHost {
 public:
  ListHost() { settings.freqModeLim.Switch.fill(1); }
  qbx::QsoList* LogRecords() override { return &log; }
  qbx::IEntityLookup& Entities() override { return table; }
  qbx::QsoList log;
  qbx::TableEntityLookup table = qbx::TableEntityLookup::Standard();
};

const char* const kPrefixes[] = {"DL", "K", "G", "JA", "HL", "UA", "I", "EA", "OH", "SM", "PY", "VK"};

void FillLog(qbx::QsoList& log, int n) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> prefix(0, 11), digit(0, 9), band(0, 7), zone(1, 40), letter(0, 25);
  for (int i = 0; i < n; ++i) {
    qbx::CQsoData q;
    std::string call = kPrefixes[prefix(rng)];
    call += static_cast<char>('0' + digit(rng));
    for (int k = 0; k < 3; ++k) call += static_cast<char>('A' + letter(rng));
    q.SetCall(call);
    q.SetBand(static_cast<qbx::BandCode>(band(rng)));
    q.SetMode(qbx::kModeCW);
    q.SetRcvd("599" + std::to_string(zone(rng)));
    q.SetSent("59925");
    q.SetTime(1710039600 + i * 7);
    log.push_back(q);
  }
}

void BM_CheckNewMultipliersFullLists(benchmark::State& state) {
  ListHost host;
  qbx::ScoringComponent scoring(host, host.ini);
  host.contestNo = 149;  // the call as text: any number of distinct texts
  for (int i = 0; i < qbx::BandMultiLists::kCapacity; ++i) {
    qbx::CQsoData q;
    q.SetCall("K" + std::to_string(100000 + i));
    q.SetRcvd("599");
    q.SetBand(qbx::kBand14);
    q.SetTime(1710039600);
    host.log.push_back(q);
    scoring.RegisterNewMultipliers();
  }
  const qbx::MultiplierTexts texts{"K100017", "K999999", "K103199"};
  std::int64_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(scoring.CheckNewMultipliers(qbx::kBand14, texts));
    ++n;
  }
  state.SetItemsProcessed(n);
}
BENCHMARK(BM_CheckNewMultipliersFullLists);

void BM_Rebuild(benchmark::State& state) {
  ListHost host;
  qbx::ScoringComponent scoring(host, host.ini);
  host.contestNo = static_cast<int>(state.range(0));
  FillLog(host.log, 100000);
  for (auto _ : state) scoring.RebuildMultiplierLists();
}
BENCHMARK(BM_Rebuild)->Arg(7)->Arg(10)->Unit(benchmark::kMillisecond);

// The recount of the current band the rebuild ends with, alone: the rest of BM_Rebuild is the
// walk that builds the lists.
void BM_RebuildRecountPart(benchmark::State& state) {
  ListHost host;
  qbx::ScoringComponent scoring(host, host.ini);
  host.contestNo = static_cast<int>(state.range(0));
  FillLog(host.log, 100000);
  for (auto _ : state) scoring.RecalcBandPoints(host.CurrentBand());
}
BENCHMARK(BM_RebuildRecountPart)->Arg(7)->Arg(10)->Unit(benchmark::kMillisecond);

// The baseline: the same texts, with each run list scanned entry by entry.
void BM_RebuildPlainWalk(benchmark::State& state) {
  ListHost host;
  qbx::ScoringComponent scoring(host, host.ini);
  host.contestNo = static_cast<int>(state.range(0));
  FillLog(host.log, 100000);
  for (auto _ : state) {
    std::vector<std::string> first, second;
    for (const qbx::CQsoData& q : host.log) {
      const int type = scoring.SelectMultiplierType(q.GetBand());
      const qbx::MultiplierTexts t = scoring.GetQsoMultiplierText(q, type, 0);
      if (!t.text2.empty() && std::find(second.begin(), second.end(), t.text2) == second.end())
        second.push_back(t.text2);
      if (!t.text1.empty() && std::find(first.begin(), first.end(), t.text1) == first.end()) first.push_back(t.text1);
    }
    benchmark::DoNotOptimize(first.size());
  }
}
BENCHMARK(BM_RebuildPlainWalk)->Arg(7)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
