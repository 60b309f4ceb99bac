/*
 * Times the print-to-PDF command on a log sheet, with scripted dialogs and choosers in place of
 * ones a person would answer. The setup stays outside the timed loop; each pass queues a selection
 * and a file name, then runs the command.
 */
#include <benchmark/benchmark.h>

#include "PrintBench.h"
#include "fakes/FakeLogSheetScoring.h"
#include "fakes/ScriptedFileDialog.h"
#include "fakes/ScriptedPrintDialogs.h"
#include "platform/Clock.h"
#include "platform/IniStore.h"
#include "print/JarlSheetTestSupport.h"
#include "print/ui/QtPrintCommands.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// A per-band log sheet of 100,000 QSOs (2,000 pages) written to a PDF file.
void BM_JarlSheetToPdf(benchmark::State& state) {
  TempFolder dir;
  IniStore ini(dir.File("quelbrix.ini"));
  ScriptedMessageBox box;
  ManualClock clock;
  ScriptedFileDialog dialog;
  test::ScriptedPrintSelection selection;
  test::ScriptedPrintChoosers choosers;
  test::ScriptedJarlDialogs dialogs;
  FakeLogSheetScoring scoring;
  // Fetched before the loop, so the cost of this call is not in the figure.
  const QsoList& log = bench::PrintBenchLog();
  PrintingContext context{ini, box, clock, selection, choosers, [&]() -> const QsoList& { return log; },
                          [] { return 1; }, [] { return false; }, [](int) { return 1; }, dir.path(), nullptr};
  context.jarlDialogs = &dialogs;
  context.sheetScoring = [&]() -> ILogSheetScoring* { return &scoring; };
  // The context is moved from here, so its dialogs and scoring have to be set above.
  Printing printing{std::move(context)};
  QtPrintCommands commands{printing, dialog, box, nullptr, [] { return std::string(); }, [] { return nullptr; }};
  for (auto _ : state) {
    // Queued inside the loop, ahead of the command, so each pass has its own answers.
    selection.script.push_back({nullptr, {}, kPrSelLogSheet});
    dialog.Answer(dir.File("sheet.pdf"));
    commands.OnPrintToPdf();
  }
}
BENCHMARK(BM_JarlSheetToPdf)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace qbx
