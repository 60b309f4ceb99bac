// The summary sheet's preparation on a 100,000-QSO log with the form answered at once: the
// counting and the tables with a scoring stand-in, and with the recount of contest 0 through
// the scoring component.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "PrintBench.h"
#include "fakes/FakeCabrilloScoring.h"
#include "logio/LogCabrilloScoring.h"
#include "platform/Clock.h"
#include "platform/IniStore.h"
#include "print/SummarySheet.h"
#include "scoring/FakeScoringHost.h"
#include "scoring/ScoringComponent.h"

namespace {

// Hands out its own list as the log, so a recount through the scoring component works on the QSOs
// put into it.
class LogHost : public qbx::FakeScoringHost {
 public:
  qbx::QsoList* LogRecords() override { return &log; }
  qbx::QsoList log;
};

// Accepts the form without touching its data, so a pass goes on with the values the sheet prepared
// and waits for nobody.
class AlwaysOk : public qbx::ISummaryDialog {
 public:
  int Run(qbx::SummaryFormData&) override { return qbx::kSummaryOk; }
};

std::string BenchIni() {
  return std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/qbx_summary_bench.ini";
}

// The links hold addresses, and the log function captures a reference, so each argument must
// outlive the sheet built from them. The recount link is not set here; a caller that wants it adds
// it before handing the links over.
qbx::SummarySheetLinks Links(qbx::IniStore& ini, const qbx::IClock& clock, qbx::ICabrilloScoring& scoring,
                             qbx::ISummaryDialog& dialog, const qbx::QsoList& log) {
  qbx::SummarySheetLinks l;
  l.ini = &ini;
  l.clock = &clock;
  l.scoring = &scoring;
  l.dialog = &dialog;
  l.contest = [] { return 0; };
  l.log = [&log]() -> const qbx::QsoList& { return log; };
  return l;
}

void BM_SummaryPrepareCounting(benchmark::State& state) {
  qbx::IniStore ini(BenchIni());
  qbx::ManualClock clock(1714780800);
  qbx::FakeCabrilloScoring scoring;
  AlwaysOk dialog;
  qbx::SummarySheet sheet(Links(ini, clock, scoring, dialog, qbx::bench::PrintBenchLog()));
  for (auto _ : state) benchmark::DoNotOptimize(sheet.PrepareSummarySheet());
  // Removed so that the next run, which uses the same path, starts without stored values.
  std::remove(BenchIni().c_str());
}
BENCHMARK(BM_SummaryPrepareCounting)->Unit(benchmark::kMillisecond);

void BM_SummaryPrepareWithRecount(benchmark::State& state) {
  LogHost host;
  host.contestNo = 0;
  // The scoring component, the totals and the sheet all reach this one list, so the recount and
  // the sheet work on the same QSOs.
  host.log = qbx::bench::PrintBenchLog();
  qbx::ScoringComponent scoring(host, host.ini);
  qbx::LogCabrilloScoring totals([&host]() -> const qbx::QsoList& { return host.log; }, &scoring);
  qbx::IniStore ini(BenchIni());
  qbx::ManualClock clock(1714780800);
  AlwaysOk dialog;
  qbx::SummarySheetLinks links = Links(ini, clock, totals, dialog, host.log);
  links.recountAllBands = [&totals] { totals.RecalcEveryBand({}, {}); };
  qbx::SummarySheet sheet(std::move(links));
  for (auto _ : state) benchmark::DoNotOptimize(sheet.PrepareSummarySheet());
  std::remove(BenchIni().c_str());
}
BENCHMARK(BM_SummaryPrepareWithRecount)->Unit(benchmark::kMillisecond);

}  // namespace
