// The recount of all bands on a 100,000-QSO log over 8 bands (contest 7: entity and zone;
// contest 6: the 2,000-line city list), and the score sheet on the same log with the log-wide
// counts it takes (days, bonus bands, valid QSOs, continents).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "BenchCalls.h"
#include "fakes/FakeContestTools.h"
#include "fakes/TableEntityLookup.h"
#include "scoring/FakeScoringHost.h"
#include "scoring/RecountAllBands.h"
#include "scoring/ScoringComponent.h"
#include "scoring/windows/ScoreSheetSource.h"
#include "ports/IMultiWindows.h"

namespace {

// The entity lookup of a small country table (the longest matching prefix, as the country
// file is searched), so the entity contests register real entities.
class LogHost : public qbx::FakeScoringHost {
 public:
  qbx::QsoList* LogRecords() override { return &log; }
  qbx::IEntityLookup& Entities() override { return table; }
  qbx::QsoList log;
  qbx::TableEntityLookup table = qbx::TableEntityLookup::Standard();
};

// Calls of the DX contests: a dozen countries, one in a hundred busted ("QX").
std::string RandomDxCall(std::mt19937& rng) {
  static const char* const prefixes[] = {"DL", "K", "G", "JA", "HL", "UA", "I", "EA", "OH", "SM", "PY", "VK"};
  std::uniform_int_distribution<int> pick(0, 11), digit(0, 9), letter(0, 25), busted(0, 99);
  std::string call = busted(rng) == 0 ? "QX" : prefixes[pick(rng)];
  call += static_cast<char>('0' + digit(rng));
  for (int k = 0; k < 3; ++k) call += static_cast<char>('A' + letter(rng));
  return call;
}

class CaptionWindows : public qbx::IMultiWindows {
 public:
  explicit CaptionWindows(qbx::ScoringComponent& scoring) : scoring_(scoring) {}
  void MultiCaptionDispatch(qbx::BandCode band) override { scoring_.MultiCaptionDispatch(band); }
  void RefreshAllWindows() override {}
  void OnViewPoints(bool) override {}
  int IsOtherBandWindowOpen() override { return 0; }
  void ShowExchangeInJccWindow(const std::string&) override {}

 private:
  qbx::ScoringComponent& scoring_;
};

void FillLog(qbx::QsoList& log, int contest) {
  std::mt19937 rng(47);
  std::vector<std::string> calls;
  for (int i = 0; i < 30000; ++i) calls.push_back(contest == 7 ? RandomDxCall(rng) : qbx::bench::RandomCall(rng, false));
  std::uniform_int_distribution<int> pickCall(0, 29999), band(0, 7), mode(0, 1), zone(1, 40), city(0, 2399);
  for (int i = 0; i < 100000; ++i) {
    qbx::CQsoData q;
    q.SetCall(calls[static_cast<std::size_t>(pickCall(rng))]);
    q.SetBand(static_cast<qbx::BandCode>(band(rng)));
    const bool ssb = mode(rng) == 1;
    q.SetMode(ssb ? qbx::kModeSSB : qbx::kModeCW);
    char rcvd[16];
    if (contest == 7) std::snprintf(rcvd, sizeof rcvd, "%s%02d", ssb ? "59" : "599", zone(rng));
    else std::snprintf(rcvd, sizeof rcvd, "%s%04dM", ssb ? "59" : "599", city(rng) + 100);
    q.SetRcvd(rcvd);
    q.SetSent("59925");
    q.SetDupeFlag(i % 50 == 0 ? 1 : 0);
    q.SetTime(1710039600 + i * 5);
    log.push_back(q);
  }
}

struct Bench {
  LogHost host;
  qbx::ScoringComponent scoring{host, host.ini};
  explicit Bench(int contest) {
    host.contestNo = contest;
    std::ofstream out(host.ListFolder() + "/ALLJA8.md", std::ios::binary);
    for (int i = 0; i < 2000; ++i) {
      char line[32];
      std::snprintf(line, sizeof line, "%04d City%d\r\n", i + 100, i);
      out << line;
    }
    out.close();
    FillLog(host.log, contest);
  }
};

void BM_RecountAllBands100k(benchmark::State& state) {
  Bench b(static_cast<int>(state.range(0)));
  CaptionWindows windows(b.scoring);
  qbx::BandCounts counts{};
  for (auto _ : state) qbx::RecountAllBands(b.scoring, windows, b.host.log, b.host.contestNo, counts);
  benchmark::DoNotOptimize(counts[0]);
}
BENCHMARK(BM_RecountAllBands100k)->Arg(7)->Arg(6)->Unit(benchmark::kMillisecond);

// The baseline: each band recounted on its own, every recount reading the whole log.
void BM_RecountAllBands100kBandByBand(benchmark::State& state) {
  Bench b(static_cast<int>(state.range(0)));
  CaptionWindows windows(b.scoring);
  for (auto _ : state)
    for (qbx::BandCode band = 0; band < qbx::kBandCount; ++band) {
      b.scoring.RecalcBandPoints(band);
      windows.MultiCaptionDispatch(band);
    }
  benchmark::DoNotOptimize(b.scoring.Totals().pointsOther[0]);
}
BENCHMARK(BM_RecountAllBands100kBandByBand)->Arg(7)->Arg(6)->Unit(benchmark::kMillisecond);

void BM_ScoreSheetWithLogCounts100k(benchmark::State& state) {
  Bench b(static_cast<int>(state.range(0)));
  qbx::FakeContestTools tools;
  for (auto _ : state) {
    const qbx::ScoreSheet sheet = qbx::BuildScoreSheetFromLog(b.scoring, b.host.log, tools);
    benchmark::DoNotOptimize(sheet.score);
  }
}
// Days (70), bonus bands (159), valid QSOs (168), continents (89), and a plain sheet (1).
BENCHMARK(BM_ScoreSheetWithLogCounts100k)->Arg(70)->Arg(159)->Arg(168)->Arg(89)->Arg(1)->Unit(
    benchmark::kMillisecond);

}  // namespace
