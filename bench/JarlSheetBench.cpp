#include <benchmark/benchmark.h>

#include "PrintBench.h"
#include "fakes/FakeLogSheetScoring.h"
#include "fakes/RecordingCanvas.h"
#include "print/JarlSheetForm.h"
#include "print/JarlSheetLines.h"
#include "print/PrintLayout.h"

namespace qbx {
namespace {

// Every page (2,000) of an all-band log sheet of 100,000 QSOs on the recording canvas: the
// run scored once per job, then each page's lines, headings and form.
void BM_JarlSheetAllPages(benchmark::State& state) {
  const QsoList& log = bench::PrintBenchLog();
  PrintJobState job;
  job.xOffset = 8;
  job.yOffset = 7;
  ApplyPrintUnits(job, 93, 600, 600);
  job.paperType = kJarlPaperNewA4;
  job.linesPerPage = 50;
  job.timeRight = 1;
  job.sheetQsoCount = static_cast<std::int64_t>(log.size());
  for (auto _ : state) {
    FakeLogSheetScoring scoring;
    test::RecordingCanvas canvas;
    canvas.texts.reserve(2200000);
    const JarlSheetRun run = BuildJarlSheetRun(log, 0, job, 1, scoring);
    JarlSheetPageInput in;
    in.job = &job;
    in.allBandLogSheet = 1;
    in.dataFont = {"data", 70, 0, 400};
    in.formFont = {"form", 70, 0, 400};
    in.pageCount = run.Sheets();
    for (int page = 1; page <= in.pageCount; ++page) {
      in.page = page;
      PrintJarlSheetLines(canvas, in, run);
      PrintJarlSheetHeadings(canvas, in);
      DrawJarlSheetGrid(canvas, in);
    }
    benchmark::DoNotOptimize(canvas.texts.size());
  }
}
BENCHMARK(BM_JarlSheetAllPages)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qbx
