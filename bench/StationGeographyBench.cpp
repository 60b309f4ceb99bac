// The bearing and distance of a 6-character locator from the own position, and a rotator plot
// of a 10,000-QSO log from the JCC/JCG file to a controller that takes every message.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "app/ModeCode.h"
#include "app/QsoList.h"
#include "platform/CompanionWindow.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "station/RotatorLink.h"
#include "station/StationGeography.h"
#include "support/TempFolder.h"

namespace {

using namespace qbx;

void BM_GridBearingDistance6(benchmark::State& state) {
  ScriptedMessageBox box;
  StationGeography geo(box);
  geo.SetStationLocator("PM95VQ");
  std::uint32_t bearing = 0;
  double distance = 0;
  for (auto _ : state) {
    // Made anew in each pass, so a pass starts from the same lower-case locator whatever the call
    // does with its argument.
    std::string text = "fn42ab";
    geo.GridBearingDistance(text, bearing, distance);
    benchmark::DoNotOptimize(bearing);
    benchmark::DoNotOptimize(distance);
  }
}
BENCHMARK(BM_GridBearingDistance6)->Unit(benchmark::kNanosecond);

// A controller that is always there and drops what it is sent.
class DiscardingController : public ICompanionWindow {
 public:
  bool Exists(std::string_view, int index) override { return index == 0; }
  bool Send(std::string_view, int index, const std::string& text) override {
    // Counted before the index is looked at, so text for another index adds to the sum although
    // the call then returns false.
    bytes += text.size();
    return index == 0;
  }
  std::size_t bytes = 0;
};

// The file has one row for each number from 1001 to 1999, while the log's 10,000 QSOs draw theirs
// from 1001 to 2100. The 101 numbers from 2000 up have no row, so the log mixes numbers that the
// file holds with some that it lacks.
struct PlotSetup {
  TempFolder folder;
  QsoList log;
  PlotSetup() {
    std::mt19937 rng(9);
    std::string file;
    for (int n = 1001; n <= 1999; ++n) {
      char line[64];
      std::snprintf(line, sizeof line, "%d City%d %c%c%d%d%c%c\r\n", n, n, 'P', 'M', static_cast<int>(rng() % 10),
                    static_cast<int>(rng() % 10), 'A' + static_cast<int>(rng() % 24), 'A' + static_cast<int>(rng() % 24));
      file += line;
    }
    WriteFileAtomic(folder.File("GL_JCCJCG.txt"), file);
    for (int i = 0; i < 10000; ++i) {
      CQsoData q;
      q.SetCall("JA1AAA");
      // A draw of 0 gives 5991001M, a draw of 1099 gives 5992100M.
      q.SetRcvd("599" + std::to_string(1001 + static_cast<int>(rng() % 1100)) + "M");
      q.SetRemarks(i % 7 == 0 ? "xtext2" : "");
      q.SetMode(kModeCW);
      log.push_back(q);
    }
  }
};

void BM_RotatorPlotFromJccFile(benchmark::State& state) {
  // Static, because the library may call this function several times while it settles the number
  // of iterations: the file and the log are built once, and the folder lasts until the program
  // ends.
  static PlotSetup setup;
  ScriptedMessageBox box;
  IniStore ini(setup.folder.File("q.ini"));
  StationGeography geo(box);
  geo.SetStationLocator("PM95VQ");
  DiscardingController controller;
  RotatorLink link(controller, ini, box, geo);
  for (auto _ : state) {
    link.PlotRotatorMapFromJccFile(setup.log, setup.folder.path(), true);
    benchmark::DoNotOptimize(controller.bytes);
  }
}
BENCHMARK(BM_RotatorPlotFromJccFile)->Unit(benchmark::kMillisecond);

}  // namespace
