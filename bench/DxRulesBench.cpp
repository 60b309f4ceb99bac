// The DX contest rules: the TOEC recount of one band on a 100,000-QSO log with 5% mobile
// stations (the plain walk from the first QSO, and through the call index), and CQ WW scoring
// with the entity cache warm.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "BenchCalls.h"
#include "dupe/CtyDatConvert.h"
#include "dupe/DupeSearchIndex.h"
#include "dupe/DxccMdTable.h"
#include "dupe/EntityLookup.h"
#include "fakes/TableEntityLookup.h"
#include "platform/Files.h"
#include "scoring/BandScoreTotals.h"
#include "scoring/FakeScoringHost.h"
#include "scoring/MultiListFiles.h"
#include "scoring/evaluators/WorldwideRules.h"

namespace {

class BenchHost : public qbx::FakeScoringHost {
 public:
  explicit BenchHost(qbx::IEntityLookup& e) : e_(e) {
    settings.myLoc.ENTITY = "JA";
    settings.myLoc.CONTINENT = "AS";
  }
  qbx::IEntityLookup& Entities() override { return e_; }
  const qbx::QsoList* LoggedQsos() const override { return log; }
  const qbx::DupeIndex* CallIndex() const override { return index; }
  const qbx::QsoList* log = nullptr;
  const qbx::DupeIndex* index = nullptr;

 private:
  qbx::IEntityLookup& e_;
};

// 100,000 QSOs on bands 0-8, one in twenty with a "/M" call, each with a grid exchange.
const qbx::QsoList& ToecLog() {
  static const qbx::QsoList log = [] {
    std::mt19937 rng(63);
    std::uniform_int_distribution<int> band(0, 8), mobile(0, 19), field(0, 17), square(0, 99);
    qbx::QsoList l;
    for (int i = 0; i < 100000; ++i) {
      qbx::CQsoData q;
      std::string call = qbx::bench::RandomCall(rng, false);
      if (mobile(rng) == 0) call = call.substr(0, call.find('/')) + "/M";
      q.SetCall(call);
      q.SetBand(static_cast<qbx::BandCode>(band(rng)));
      q.SetMode(qbx::kModeCW);
      std::string rcvd = "599";
      rcvd += static_cast<char>('A' + field(rng));
      rcvd += static_cast<char>('A' + field(rng));
      const int s = square(rng);
      rcvd += static_cast<char>('0' + s / 10);
      rcvd += static_cast<char>('0' + s % 10);
      q.SetRcvd(rcvd);
      l.push_back(q);
    }
    return l;
  }();
  return log;
}

// One iteration scores every QSO of 14 MHz again, as the recount of that band does.
void RecountToecBand(benchmark::State& state, bool indexed) {
  qbx::TableEntityLookup entities = qbx::TableEntityLookup::Standard();
  BenchHost host(entities);
  qbx::MultiListFiles lists(host);
  qbx::BandScoreTotals totals;
  qbx::QsoList& log = const_cast<qbx::QsoList&>(ToecLog());
  qbx::DupeIndex index;
  index.Rebuild(log);
  host.log = &log;
  host.index = indexed ? &index : nullptr;
  qbx::ScoringContext ctx{host, lists, totals};
  for (auto _ : state) {
    std::int64_t points = 0;
    for (const qbx::CQsoData& q : log) {
      if (q.GetBand() != qbx::kBand14) continue;
      qbx::EvaluatorInput in;
      in.call = q.GetCall();
      in.band = q.GetBand();
      in.mode = q.GetMode();
      in.contestNo = 63;
      in.rcvd = std::string(q.GetRcvd()).substr(3);
      qbx::EvaluatorOutput out;
      qbx::ScoreQsoToecGrid(ctx, in, out);
      points += out.points;
    }
    benchmark::DoNotOptimize(points);
  }
}
void BM_ToecRecountBandPlainWalk(benchmark::State& state) { RecountToecBand(state, false); }
void BM_ToecRecountBandIndexed(benchmark::State& state) { RecountToecBand(state, true); }
BENCHMARK(BM_ToecRecountBandPlainWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToecRecountBandIndexed)->Unit(benchmark::kMillisecond);

// CQ WW on calls of the country file, every call looked up once before the timing.
void BM_ScoreQsoCqWwWarmCache(benchmark::State& state) {
  const auto cty = qbx::ReadWholeFile("/usr/share/hamradio-files/cty.dat");
  if (!cty) {
    state.SkipWithError("cty.dat is not installed");
    return;
  }
  qbx::EntityLookup entities;
  entities.SetTable(std::make_shared<const qbx::DxccMdTable>(
      qbx::DxccMdTable::FromText(qbx::ConvertCtyDatText(*cty, qbx::kCtyAllEntries, false).output)));
  const std::vector<std::string> calls = {"DL1ABC", "W1AW", "HL1ABC", "VE3ABC", "G4ABC", "JA1ABC",
                                          "UA9ABC", "PY1ABC", "VK3ABC", "TA1ABC", "BY1AA", "K1ABC"};
  BenchHost host(entities);
  qbx::MultiListFiles lists(host);
  qbx::BandScoreTotals totals;
  qbx::ScoringContext ctx{host, lists, totals};
  qbx::EvaluatorInput in;
  in.contestNo = 7;
  qbx::EvaluatorOutput out;
  for (const std::string& c : calls) {
    in.call = c;
    qbx::ScoreQsoCqWw(ctx, in, out);
  }
  std::size_t i = 0;
  for (auto _ : state) {
    in.call = calls[i++ % calls.size()];
    qbx::ScoreQsoCqWw(ctx, in, out);
    benchmark::DoNotOptimize(out.points);
  }
}
BENCHMARK(BM_ScoreQsoCqWwWarmCache);

}  // namespace
