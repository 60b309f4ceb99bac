// The JARL electronic log on a 100,000-QSO log (8 bands, CW and SSB): the log sheet band by
// band in log order and the all-band walk with a scoring stand-in, and the whole R2.1 export
// with the recount of contest 0 through the scoring component.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "BenchCalls.h"
#include "fakes/FakeLogSheetScoring.h"
#include "fakes/ScriptedFileDialog.h"
#include "logio/ELogWriter.h"
#include "logio/LogCabrilloScoring.h"
#include "logio/LogSheetScoring.h"
#include "platform/Files.h"
#include "platform/WindowServices.h"
#include "scoring/FakeScoringHost.h"
#include "scoring/LogCounters.h"
#include "scoring/ScoringComponent.h"

namespace {

// Hands out its own list for changing, so the scoring works on the same records that the export
// reads through env.log.
class LogHost : public qbx::FakeScoringHost {
 public:
  qbx::QsoList* LogRecords() override { return &log; }
  qbx::QsoList log;
};

// The fixed seed makes the log the same in each run. Drawing from 20,000 calls gives about five
// QSOs per call at 100,000, so repeats are plentiful.
void FillLog(qbx::QsoList& log, int count) {
  std::mt19937 rng(47);
  std::vector<std::string> calls;
  for (int i = 0; i < 20000; ++i) calls.push_back(qbx::bench::RandomCall(rng, false));
  std::uniform_int_distribution<int> pickCall(0, 19999), band(0, 7), mode(0, 1), number(2, 50);
  for (int i = 0; i < count; ++i) {
    qbx::CQsoData q;
    q.SetCall(calls[static_cast<std::size_t>(pickCall(rng))]);
    q.SetBand(static_cast<qbx::BandCode>(band(rng)));
    const bool ssb = mode(rng) == 1;
    q.SetMode(ssb ? qbx::kModeSSB : qbx::kModeCW);
    // The report's length follows the mode: number 13 is received as 59913M on CW and as 5913M on
    // SSB.
    q.SetRcvd((ssb ? "59" : "599") + std::to_string(number(rng)) + "M");
    q.SetSent(ssb ? "5910M" : "59910M");
    q.SetTime(1710039600 + i * 7);
    log.push_back(q);
  }
}

// Built on the first call and then shared; it is const, so one benchmark cannot change the log for
// the next.
const qbx::QsoList& BigLog() {
  static const qbx::QsoList log = [] {
    qbx::QsoList l;
    FillLog(l, 100000);
    return l;
  }();
  return log;
}

void BM_LogSheetPerBandLogOrder(benchmark::State& state) {
  qbx::FakeLogSheetScoring scoring;
  qbx::LogSheetOptions o;
  for (auto _ : state) benchmark::DoNotOptimize(qbx::WriteLogSheet(BigLog(), 0, o, scoring));
}
BENCHMARK(BM_LogSheetPerBandLogOrder)->Unit(benchmark::kMillisecond);

void BM_LogSheetAllBand(benchmark::State& state) {
  qbx::FakeLogSheetScoring scoring;
  qbx::LogSheetOptions o;
  // Differs from the per-band benchmark only in the contest number, 10 instead of 0, which selects
  // the all-band walk.
  for (auto _ : state) benchmark::DoNotOptimize(qbx::WriteLogSheet(BigLog(), 10, o, scoring));
}
BENCHMARK(BM_LogSheetAllBand)->Unit(benchmark::kMillisecond);

// Accepts at once and leaves the dialog state as it was given, so the export runs unattended.
class AlwaysOk : public qbx::IELogDialog {
 public:
  int Run(qbx::ELogDialogState&) override { return qbx::kELogOk; }
};

void BM_ExportR21WithRecount(benchmark::State& state) {
  LogHost host;
  host.contestNo = 0;
  // A copy, because the host gives out a pointer through which the records can be changed; it is
  // made before the timing starts.
  host.log = BigLog();
  qbx::ScoringComponent scoring(host, host.ini);
  qbx::LogCabrilloScoring totals([&host]() -> const qbx::QsoList& { return host.log; }, &scoring);
  qbx::LogSheetScoring sheet(scoring);
  AlwaysOk dialog;
  qbx::ScriptedMessageBox box;
  qbx::ScriptedFileDialog files;
  const std::string path = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/qbx_elog_bench.txt";
  qbx::ELogCommandEnv env;
  env.files.ini = &host.ini;
  env.files.dialog = &files;
  env.files.box = &box;
  // Really writes the file, so the disk's share is part of the measured time.
  env.files.writer = [](const std::string& p, std::string_view data) { return qbx::WriteFileAtomic(p, data); };
  env.totals = &totals;
  env.sheet = &sheet;
  env.dialog = &dialog;
  env.log = [&host]() -> const qbx::QsoList& { return host.log; };
  env.contest = [] { return 0; };
  // Rescores each band first, then counts the log's QSOs. Only the first of the two tallies, all,
  // goes back to the caller; counted is dropped.
  env.recountAllBands = [&](qbx::BandCounts& counts) {
    for (qbx::BandCode b = 0; b < qbx::kBandCount; ++b) totals.RecalcBandPoints(b);
    qbx::BandCounts all{}, counted{};
    qbx::CountQsosPerBand(host.log, 0, all, counted);
    counts = all;
  };
  // A fixed time, 2024-05-04 00:00 UTC, keeps the export independent of the day it runs.
  env.now = [] { return std::int64_t{1714780800}; };
  for (auto _ : state) {
    // The file name is scripted again before each export, so the iterations all write to one path,
    // which is removed after the loop.
    files.Answer(path);
    qbx::WriteJarlELog(3, env);
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_ExportR21WithRecount)->Unit(benchmark::kMillisecond);

}  // namespace
