// The analysis tables on a 65,000-QSO log: every rebuild counts the whole log (a rebuild runs
// after every logged QSO while a window is open). Entity answers come from a table.
#include <benchmark/benchmark.h>

#include <string>

#include "app/ContestIds.h"
#include "fakes/FakeAnalysisHost.h"
#include "fakes/FakeLogSheetScoring.h"
#include "logio/LogSheet.h"
#include "tools/AnalysisWindows.h"
#include "tools/MultiAnalysis.h"

namespace {

qbx::FakeAnalysisHost& Host() {
  static qbx::FakeAnalysisHost* host = [] {
    auto* h = new qbx::FakeAnalysisHost;
    const char* prefixes[] = {"JA", "DL", "W", "VK", "PY", "UA9", "KC4", "QX"};
    for (int i = 0; i < 65000; ++i) {
      qbx::CQsoData q;
      q.SetCall(std::string(prefixes[i % 8]) + std::to_string(i % 10) + "A" + static_cast<char>('A' + i % 26));
      q.SetTime(1710039600 + i * 5);
      q.SetBand(static_cast<qbx::BandCode>(i % 12));
      q.SetMode(static_cast<qbx::ModeCode>(i % 26));
      q.SetRcvd("599" + std::to_string(i % 40 + 1));
      h->log.push_back(q);
    }
    h->contest = qbx::kContestCqWwDx;
    std::string sheet = "heading\n";
    for (int i = 0; i < 65000; ++i) sheet += std::string(48, ' ') + (i % 9 == 0 ? " 25 JA     " : "           ") + std::string(14, ' ') + "\n";
    h->sheet = std::move(sheet);
    return h;
  }();
  return *host;
}

void BM_AnalysisTable65k(benchmark::State& state) {
  qbx::FakeAnalysisHost& host = Host();
  const auto kind = static_cast<qbx::AnalysisKind>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(qbx::BuildAnalysisGrid(kind, host).rows.size());
}
BENCHMARK(BM_AnalysisTable65k)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The multiplier-count window's whole rebuild: the log sheet written in memory, then counted.
void BM_NewMultiWithSheet65k(benchmark::State& state) {
  qbx::FakeAnalysisHost& host = Host();
  qbx::FakeLogSheetScoring scoring;
  qbx::LogSheetOptions options;
  options.format = 0;
  for (auto _ : state) {
    const std::string sheet = qbx::WriteLogSheet(host.log, qbx::kContestCqWwDx, options, scoring);
    benchmark::DoNotOptimize(qbx::CountNewMultipliers(host.log, sheet).counter);
  }
}
BENCHMARK(BM_NewMultiWithSheet65k)->Unit(benchmark::kMillisecond);

}  // namespace
