/*
 * Times one print-to-PDF command run without a user: a print selection and a file name are queued
 * in scripted dialogs before the command is called. The log, settings and output folder are built
 * outside the timed loop, and main creates the QApplication before the benchmarks run.
 */
#include <QApplication>
#include <benchmark/benchmark.h>

#include "PrintBench.h"
#include "fakes/ScriptedFileDialog.h"
#include "fakes/ScriptedPrintDialogs.h"
#include "platform/Clock.h"
#include "platform/IniStore.h"
#include "print/ui/QtPrintCommands.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// The dupe check list of 100,000 QSOs (2,000 pages) written to a PDF file.
void BM_PrintListToPdf(benchmark::State& state) {
  TempFolder dir;
  IniStore ini(dir.File("quelbrix.ini"));
  ScriptedMessageBox box;
  ManualClock clock;
  ScriptedFileDialog dialog;
  test::ScriptedPrintSelection selection;
  test::ScriptedPrintChoosers choosers;
  const QsoList& log = bench::PrintBenchLog();
  // The explicit return type keeps the reference; with plain deduction the lambda would return a
  // copy of the whole list.
  Printing printing{PrintingContext{ini, box, clock, selection, choosers, [&]() -> const QsoList& { return log; },
                                    [] { return 0; }, [] { return false; }, [](int) { return 1; }, dir.path(), nullptr}};
  QtPrintCommands commands{printing, dialog, box, nullptr, [] { return std::string(); }, [] { return nullptr; }};
  for (auto _ : state) {
    selection.script.push_back({nullptr, {}, kPrSelDupeList});
    dialog.Answer(dir.File("list.pdf"));
    commands.OnPrintToPdf();
  }
}
BENCHMARK(BM_PrintListToPdf)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace qbx

int main(int argc, char** argv) {
  // QApplication keeps a reference to argc, so argc and argv must outlive it.
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
