// The per-band recount on a 50,000-QSO log (8 bands, CW and SSB, 20,000 distinct calls): one
// band and all 23 bands in contest 1 (a stand-in prefecture registrar that inserts the
// exchange's number), and all bands in contest 149, which inserts every call of the log per
// band.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "BenchCalls.h"
#include "scoring/FakeScoringHost.h"
#include "scoring/ScoringComponent.h"

namespace {

// Overrides the log access so that the scoring component works on the list held here, which
// FillLog fills directly.
class LogHost : public qbx::FakeScoringHost {
 public:
  qbx::QsoList* LogRecords() override { return &log; }
  qbx::QsoList log;
};

void FillLog(qbx::QsoList& log) {
  std::mt19937 rng(31);
  std::vector<std::string> calls;
  for (int i = 0; i < 20000; ++i) calls.push_back(qbx::bench::RandomCall(rng, false));
  std::uniform_int_distribution<int> pickCall(0, 19999), band(0, 7), mode(0, 1), number(2, 50);
  for (int i = 0; i < 50000; ++i) {
    qbx::CQsoData q;
    q.SetCall(calls[static_cast<std::size_t>(pickCall(rng))]);
    q.SetBand(static_cast<qbx::BandCode>(band(rng)));
    const bool ssb = mode(rng) == 1;
    q.SetMode(ssb ? qbx::kModeSSB : qbx::kModeCW);
    q.SetRcvd((ssb ? "59" : "599") + std::to_string(number(rng)) + "M");
    q.SetSent("59910M");
    q.SetTime(1710039600 + i * 17);
    log.push_back(q);
  }
}

// The host is declared before the scoring component because members are built in that order and
// the component's constructor takes the host and its ini. The log is filled and the registrar set
// here, so neither is part of the timing.
struct Recount {
  LogHost host;
  qbx::ScoringComponent scoring{host, host.ini};
  explicit Recount(int contest) {
    host.contestNo = contest;
    FillLog(host.log);
    scoring.SetRegistrar("RegisterMultiJaNumber", [](qbx::RegistrarContext& ctx, qbx::RegistrarInput& in,
                                                     std::int64_t&) {
      std::string digits;
      // Keeps just the digits and registers what follows the first three: 59912M becomes 59912 and
      // adds 12. The length test leaves out exchanges with nothing after the third digit.
      for (char c : in.rcvd)
        if (c >= '0' && c <= '9') digits += c;
      if (digits.size() > 3) ctx.worked.list.AddWorkedMulti(digits.substr(3));
      return 0;
    });
  }
};

void BM_RecalcOneBandContest1(benchmark::State& state) {
  Recount r(1);
  // The totals are not cleared between iterations, so each recount runs on the state the one
  // before it left.
  for (auto _ : state) r.scoring.RecalcBandPoints(qbx::kBand7);
  benchmark::DoNotOptimize(r.scoring.Totals().pointsOther[qbx::kBand7]);
}
BENCHMARK(BM_RecalcOneBandContest1)->Unit(benchmark::kMillisecond);

void BM_RecalcAllBands(benchmark::State& state) {
  Recount r(static_cast<int>(state.range(0)));
  for (auto _ : state)
    for (qbx::BandCode b = 0; b < qbx::kBandCount; ++b) r.scoring.RecalcBandPoints(b);
  benchmark::DoNotOptimize(r.scoring.Worked().list.Count());
}
BENCHMARK(BM_RecalcAllBands)->Arg(1)->Arg(149)->Unit(benchmark::kMillisecond);

}  // namespace
