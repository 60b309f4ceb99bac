// One repaint of the rate graph with 256 buckets: the log's 144 half hours (its 72-hour limit)
// and a loaded model of 256, bars and line (the window counts the log again at each one).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"
#include "support/TempFolder.h"
#include "tools/RefQsoData.h"
#include "tools/ui/DlgGraph.h"

namespace qbx {
namespace {

struct Graph {
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  QsoList log;
  int limit = 1;
  std::unique_ptr<CDlgGraph> window;
  Graph() {
    // 144 half hours of QSOs, 20 to 40 in each.
    for (int b = 0; b < 144; ++b) {
      for (int k = 0; k < 20 + b % 21; ++k) {
        CQsoData q;
        q.SetCall("JA1ABC");
        q.SetBand(7);
        q.SetTime(1773486000 + b * 1800 + k * 40);
        log.push_back(q);
      }
    }
    RateModel model;
    model.used = kRateBuckets;
    for (int i = 0; i < kRateBuckets; ++i) model.counts[i] = static_cast<std::uint16_t>(15 + i % 30);
    model.maximum = 44;
    model.total = 7500;
    model.title = "2025";
    WriteRateModelFile(dir.path(), model);
    WriteIntSetting(ini, "CurrentData", "GraphRef", 0);
    WriteIntSetting(ini, "CurrentData", "GraphTimepitch", kRatePitch30Min);
    GraphWindowLinks l;
    l.ini = &ini;
    l.programFolder = dir.path();
    l.log = [this] { return &log; };
    l.limitFlag = [this]() -> int& { return limit; };
    l.excluded = [](ModeCode, BandCode band) { return band > 22; };
    window = std::make_unique<CDlgGraph>(nullptr, std::move(l));
    window->resize(1200, 700);
  }
};

void BM_GraphRepaint(benchmark::State& state) {
  Graph g;
  g.window->SetStyle(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(g.window->Canvas()->grab());
  state.counters["buckets"] = g.window->Series().used;
}
BENCHMARK(BM_GraphRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qbx
