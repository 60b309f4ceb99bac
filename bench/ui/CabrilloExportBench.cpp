// The Cabrillo export of a 20,000-QSO CQ WW log through the whole program: the menu command,
// its dialog answered at once, the recount, the text and the file written.
#include <benchmark/benchmark.h>

#include <QDialog>
#include <QLineEdit>
#include <QTimer>

#include <chrono>

#include "ProgramBench.h"
#include "logio/ui/DlgGabrillo.h"
#include "support/MenuItems.h"
#include "view/ui/MainFrame.h"

namespace qbx {
namespace {

void OkTheDialogSoon() {
  QTimer::singleShot(0, [] {
    if (auto* cabrillo = qobject_cast<CDlgGabrillo*>(QApplication::activeModalWidget()))
      if (auto* name = qobject_cast<QLineEdit*>(cabrillo->Control(309)); name && name->text().isEmpty())
        name->setText("CQ-WW-CW");
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->accept();
  });
}

void BM_CabrilloExportOn20kLog(benchmark::State& state) {
  bench::BenchProgram p;
  if (!p.Prepare("[CurrentData]\r\nQSOdata24h=0\r\nNotepadMode=0\r\n[Gabrillo]\r\nCall=JA1ZZZ\r\n", 20000))
    return state.SkipWithError("the program folder could not be written");
  p.Build();
  p.Show();
  QAction* v3 = test::OutputMenuItem(p.program->Frame(), "Cabrilloﾌｧｲﾙ出力 (V3.0)");
  if (!v3) return state.SkipWithError("no Cabrillo command in the menu");
  const std::string path = p.folder.File("contest.log");
  for (auto _ : state) {
    p.dialog.Answer(path);
    OkTheDialogSoon();
    v3->trigger();
    QApplication::processEvents();
  }
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text || text->find("END-OF-LOG:") == std::string::npos) state.SkipWithError("no Cabrillo file was written");
  state.counters["goal_ms"] = 172;
  p.Stop();
}
BENCHMARK(BM_CabrilloExportOn20kLog)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qbx
