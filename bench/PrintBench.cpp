#include <benchmark/benchmark.h>

#include "PrintBench.h"
#include "fakes/RecordingCanvas.h"
#include "print/PrintLayout.h"
#include "print/PrintList.h"

namespace qbx {
namespace {

// Every page (2,000) of the log list or the dupe check list of 100,000 QSOs on the recording
// canvas, the order (and for the dupe check list the sort) built once per job as a job does.
void BM_PrintListAllPages(benchmark::State& state) {
  const QsoList& log = bench::PrintBenchLog();
  const int kind = static_cast<int>(state.range(0));
  PrintJobState job;
  job.xOffset = 176;
  job.yOffset = 154;
  job.header = "CQ TEST 2024";
  for (auto _ : state) {
    test::RecordingCanvas canvas;
    canvas.texts.reserve(900000);
    const std::vector<const CQsoData*> rows = PrintListOrder(log, kind);
    PrintListPageInput in;
    in.job = &job;
    in.dataFont = {"data", 60, 0, 400};
    in.formFont = {"form", 70, 0, 400};
    in.rows = rows;
    in.pageCount = ListPageCount(static_cast<std::int64_t>(rows.size()));
    for (int page = 1; page <= in.pageCount; ++page) {
      in.page = page;
      PrintListPage(canvas, in);
    }
    benchmark::DoNotOptimize(canvas.texts.size());
  }
}
BENCHMARK(BM_PrintListAllPages)->Arg(kPrintLogList)->Arg(kPrintDupeCheckList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qbx
