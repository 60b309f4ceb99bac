// The Japanese domestic rules on big logs: the recount of a 100,000-QSO band in the
// Yamanashi (101) and high-school (42) contests (20,000 distinct calls, CW and phone mixed),
// each QSO's earlier-QSO search through the call index, against the plain walk of one QSO as
// the baseline; and All JA8 over the whole log with a 2,000-line list kept in the list cache.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "BenchCalls.h"
#include "dupe/DupeSearchIndex.h"
#include "scoring/BandScoreTotals.h"
#include "scoring/FakeScoringHost.h"
#include "scoring/MultiListFiles.h"
#include "scoring/evaluators/DomesticListRules.h"
#include "scoring/evaluators/SameStationOnBand.h"

namespace {

struct BandLog {
  qbx::QsoList log;
  qbx::DupeIndex index;
};

// 100,000 QSOs on one band with 20,000 distinct calls, CW and SSB mixed.
BandLog& Log100k() {
  static BandLog* b = [] {
    auto* out = new BandLog;
    std::mt19937 rng(7);
    std::vector<std::string> calls;
    for (int i = 0; i < 20000; ++i) calls.push_back(qbx::bench::RandomCall(rng, true));
    std::uniform_int_distribution<int> pick(0, 19999), mode(0, 1);
    for (int i = 0; i < 100000; ++i) {
      qbx::CQsoData q;
      q.SetCall(calls[static_cast<std::size_t>(pick(rng))].c_str());
      q.SetBand(qbx::kBand144);
      q.SetMode(mode(rng) == 0 ? qbx::kModeCW : qbx::kModeSSB);
      out->log.push_back(q);
    }
    out->index.Rebuild(out->log);
    return out;
  }();
  return *b;
}

void BM_DomesticPlainWalkOneQso(benchmark::State& state) {
  BandLog& b = Log100k();
  const qbx::CQsoData& q = b.log.back();
  for (auto _ : state)
    benchmark::DoNotOptimize(qbx::WorkedInOtherModeOnBandWalk(b.log, q.GetCall(), q.GetBand(), qbx::kModeSSB));
}
BENCHMARK(BM_DomesticPlainWalkOneQso)->Unit(benchmark::kMicrosecond);

// The recount of the band: every QSO scored again with the whole log behind it.
void RecountBand(benchmark::State& state, int contest) {
  BandLog& b = Log100k();
  qbx::FakeScoringHost host;
  host.contestNo = contest;
  host.log = &b.log;
  host.callIndex = &b.index;
  qbx::MultiListFiles lists(host);
  qbx::BandScoreTotals totals;
  qbx::ScoringContext ctx{host, lists, totals};
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (const qbx::CQsoData& q : b.log) {
      int points = 0, flag = 0;
      if (contest == 42) {
        qbx::ScoreQsoHighSchoolPoints(ctx, points, q.GetMode(), q.GetBand(), q.GetCall(), flag);
      } else {
        qbx::ScoreQsoYamanashiPoints(ctx, contest, points, q.GetMode(), q.GetBand(), q.GetCall(), flag, "1901");
      }
      sum += points;
    }
    benchmark::DoNotOptimize(sum);
  }
}
void BM_DomesticRecountYamanashi100kIndexed(benchmark::State& state) { RecountBand(state, 101); }
void BM_DomesticRecountHighSchool100kIndexed(benchmark::State& state) { RecountBand(state, 42); }
BENCHMARK(BM_DomesticRecountYamanashi100kIndexed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DomesticRecountHighSchool100kIndexed)->Unit(benchmark::kMillisecond);

// All JA8 over the whole log, the 2,000-line list read once and kept.
void BM_DomesticAllJa8WholeLog(benchmark::State& state) {
  qbx::FakeScoringHost host;
  host.contestNo = 6;
  {
    std::ofstream out(host.ListFolder() + "/ALLJA8.md", std::ios::binary);
    for (int i = 0; i < 2000; ++i) {
      char line[32];
      std::snprintf(line, sizeof line, "%04d City%d\r\n", i + 100, i);
      out << line;
    }
  }
  qbx::MultiListFiles lists(host);
  qbx::BandScoreTotals totals;
  qbx::ScoringContext ctx{host, lists, totals};
  std::vector<std::string> exchanges;
  for (int i = 0; i < 100000; ++i) {
    char e[16];
    std::snprintf(e, sizeof e, "%04d%c", (i * 7) % 2400 + 100, "ABCDEFGHIJMXY"[i % 13]);
    exchanges.emplace_back(e);
  }
  for (auto _ : state) {
    qbx::MultiListFiles::Operation once(lists);
    std::int64_t sum = 0;
    std::string name, code;
    int points = 0;
    for (const std::string& e : exchanges) {
      qbx::ScoreQsoAllJa8(ctx, 6, e, name, points, code);
      sum += points;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_DomesticAllJa8WholeLog)->Unit(benchmark::kMillisecond);

}  // namespace
