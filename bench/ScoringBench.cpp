// Scoring a logged QSO (the default row, and a row with a trivial rule) and the log counters
// on a 100,000-QSO log.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/Clock.h"
#include "platform/WindowServices.h"
#include "scoring/FakeScoringHost.h"
#include "scoring/LogCounters.h"
#include "scoring/ScoringComponent.h"

namespace {

void BM_ScoreLoggedQsoDefaultRow(benchmark::State& state) {
  qbx::FakeScoringHost host;
  host.contestNo = 9;
  qbx::ScoringComponent scoring(host, host.ini);
  const std::string rcvd = "59913", call = "JA1ABC", sent = "59910";
  for (auto _ : state) {
    benchmark::DoNotOptimize(scoring.ScoreLoggedQso(qbx::kModeSSB, qbx::kBand14, rcvd, call, sent));
  }
}
BENCHMARK(BM_ScoreLoggedQsoDefaultRow);

void BM_ScoreLoggedQsoTrivialRule(benchmark::State& state) {
  qbx::FakeScoringHost host;
  host.contestNo = 163;  // both exchanges without their reports, main text copied out
  qbx::ScoringComponent scoring(host, host.ini);
  scoring.SetEvaluator(163, [](qbx::ScoringContext&, qbx::EvaluatorInput& in, qbx::EvaluatorOutput& out) {
    out.points = static_cast<std::int64_t>(in.rcvd.size());
    out.mainText = "JA";
  });
  const std::string rcvd = "59913M", call = "JA1ABC", sent = "59910M";
  for (auto _ : state) {
    benchmark::DoNotOptimize(scoring.ScoreLoggedQso(qbx::kModeSSB, qbx::kBand14, rcvd, call, sent));
  }
}
BENCHMARK(BM_ScoreLoggedQsoTrivialRule);

const qbx::QsoList& Log100k() {
  static const qbx::QsoList log = [] {
    qbx::QsoList l;
    for (int i = 0; i < 100000; ++i) {
      qbx::CQsoData q;
      q.SetCall("JA1ABC");
      q.SetBand(static_cast<qbx::BandCode>(i % 23));
      q.SetMode(static_cast<qbx::ModeCode>(i % 26));
      q.SetDupeFlag(i % 50 == 0 ? 1 : 0);
      q.SetTime(1710039600 + i * 17);
      l.push_back(q);
    }
    return l;
  }();
  return log;
}

void BM_CountQsosPerBand100k(benchmark::State& state) {
  qbx::BandCounts all, counted;
  for (auto _ : state) {
    qbx::CountQsosPerBand(Log100k(), 250, all, counted);
    benchmark::DoNotOptimize(all);
  }
}
BENCHMARK(BM_CountQsosPerBand100k)->Unit(benchmark::kMicrosecond);

void BM_CountCwPhoneQsosPerBand100k(benchmark::State& state) {
  qbx::BandCounts cw, phone;
  for (auto _ : state) {
    qbx::CountCwPhoneQsosPerBand(Log100k(), cw, phone);
    benchmark::DoNotOptimize(cw);
  }
}
BENCHMARK(BM_CountCwPhoneQsosPerBand100k)->Unit(benchmark::kMicrosecond);

void BM_UpdateBandsModesInLog100k(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(qbx::UpdateBandsModesInLog(Log100k()));
}
BENCHMARK(BM_UpdateBandsModesInLog100k)->Unit(benchmark::kMicrosecond);

void BM_CountValidQsos100k(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(qbx::CountValidQsos(Log100k()));
}
BENCHMARK(BM_CountValidQsos100k)->Unit(benchmark::kMicrosecond);

void BM_GetBandsInLog100k(benchmark::State& state) {
  qbx::ScriptedMessageBox box;
  for (auto _ : state) benchmark::DoNotOptimize(qbx::GetBandsInLog(Log100k(), box));
}
BENCHMARK(BM_GetBandsInLog100k)->Unit(benchmark::kMicrosecond);

void BM_GetFirstQsoYear100k(benchmark::State& state) {
  qbx::ManualClock clock;
  for (auto _ : state) benchmark::DoNotOptimize(qbx::GetFirstQsoYear(Log100k(), clock));
}
BENCHMARK(BM_GetFirstQsoYear100k)->Unit(benchmark::kMicrosecond);

}  // namespace
