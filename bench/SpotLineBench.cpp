// The spot parse, the mode decision and the speed parse on the usual node layouts and on a
// skimmer line; the whole cluster network averages some tens of spots a second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "cluster/SpotLine.h"
#include "settings/catalogue/SettingsLoad.h"

namespace {

void SpotLineParse(benchmark::State& state) {
  qbx::ClusterSettings settings = qbx::DefaultViewSettings().cluster;
  settings.telnetSetting.FLIST = 1;
  const std::vector<std::string> lines = {
      "DX de QQ1ABC: 14025.0 QQ9ZZ       CW 25 dB 28 WPM CQ            1234Z",
      "DX de QQ1AB:     14025.0  QQ9ZZ        CW 25 dB 28 WPM CQ             1234Z",
      "DX de QQ1AB-#:    14025.0  QQ9ZZ        CW    19 dB  18 WPM  CQ      1234Z",
      "DX de QQ2XYZ:    21295.0  QQ8AA        up 5 tnx qso                   0815Z",
  };
  std::size_t i = 0;
  for (auto _ : state) {
    std::string line = lines[i++ % lines.size()];
    qbx::SpotParse out;
    benchmark::DoNotOptimize(qbx::ParseSpotLine(line, settings, 0, nullptr, out));
    benchmark::DoNotOptimize(qbx::SpotModeFromComment(settings, line, out.mhz));
    benchmark::DoNotOptimize(qbx::WpmFromSpotComment(out.comment));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SpotLineParse);

}  // namespace
