// Six band maps open (offscreen) while a cluster feeds 500 spots a second: every spot enters
// the frequency list and asks every band map for a refresh, as the spot intake does, and the
// event loop paints what the windows ask for. The feed runs for two seconds of real time; the
// figure is the CPU the process spent on it, per spot and as a share of one core, against the
// goal of at most 15 % of a core for 500 spots/s with six band maps, every spot taken.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "cluster/BandMapWindows.h"
#include "cluster/FreqListTable.h"
#include "cluster/ui/DlgBandMap.h"
#include "platform/IniStore.h"
#include "platform/ui/QtMessageQueue.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

constexpr int kSpotsPerSecond = 500;
constexpr int kFeedMs = 2000;
constexpr double kGoalCorePercent = 15.0;

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Counts the paint events the windows get.
struct PaintEvents : QObject {
  long count = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++count;
    return false;
  }
};

// Main on 21 MHz (the entry form's band) and Sub1-5 on 3.5, 7, 14, 28 and 21 MHz, CW, each
// window 200 x 900; the spots spread over the six bands' CW segments.
struct SixBandMaps {
  TempFolder folder;
  IniStore ini{folder.File("quelbrix.ini")};
  QtMessageQueue queue;
  FreqListTable table{[] { return std::int64_t{1'700'000'000}; }, FreqListSettings{}};
  std::shared_ptr<BandMapWindows> maps = std::make_shared<BandMapWindows>(BandMapWindowsLinks{});
  std::vector<std::unique_ptr<CDlgBandMap>> windows;
  PaintEvents paintEvents;
  long spots = 0;

  SixBandMaps() {
    table.Start(1);
    const BandCode subs[5] = {kBand3R5, kBand7, kBand14, kBand28, kBand21};
    for (int n = 1; n <= 5; ++n) {
      ini.WriteInt("BandMap", "DispBand" + std::to_string(n), subs[n - 1]);
      ini.WriteInt("BandMap", "DispMode" + std::to_string(n), kModeCW);
    }
    BandMapWindowsLinks links;
    links.ini = &ini;
    links.queue = &queue;
    links.table = &table;
    links.settings = [] {
      BandMapViewSettings s;
      s.entryBand = kBand21;
      s.entryMode = kModeCW;
      s.listOpen = true;
      return s;
    };
    maps->SetLinks(std::move(links));
    maps->Attach();
    for (int n = 0; n <= 5; ++n) {
      BandMapWindowLinks l;
      l.ini = &ini;
      auto w = std::make_unique<CDlgBandMap>(maps, n, l);
      w->resize(200, 900);
      w->show();
      w->installEventFilter(&paintEvents);
      windows.push_back(std::move(w));
    }
    // A full list to begin with.
    for (int i = 0; i < kFreqListMaxCount; ++i) AddSpot();
    QApplication::processEvents();
  }
  // The next spot: a new call on one of the six bands, 0.2 kHz steps through the CW segment.
  void AddSpot() {
    static const double kBase[6] = {3.500, 7.000, 14.000, 21.000, 28.000, 21.010};
    const long n = spots++;
    FreqListSpot s;
    s.call = "QQ" + std::to_string(n % 10) + "A" + std::to_string(n % 9973);
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", kBase[n % 6] + static_cast<double>((n / 6) % 150) * 0.0002);
    s.freqText = text;
    s.modeText = "CW";
    s.session = 0;
    table.Add(s);
    maps->RefreshBandMaps(-1);
  }
};

void BM_SixBandMapsAt500SpotsPerSecond(benchmark::State& state) {
  SixBandMaps m;
  for (auto _ : state) {
    std::vector<int> paints(m.windows.size());
    for (std::size_t i = 0; i < m.windows.size(); ++i) paints[i] = m.windows[i]->State()->paints;
    const long fed = m.spots;
    const long paintEvents = m.paintEvents.count;
    const double cpu0 = ProcessCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    long due = 0;
    // Every millisecond the spots that are due by now, as a node sends them.
    QTimer feed;
    feed.setTimerType(Qt::PreciseTimer);
    feed.setInterval(1);
    QObject::connect(&feed, &QTimer::timeout, [&] {
      const long target = clock.elapsed() * kSpotsPerSecond / 1000;
      for (; due < target; ++due) m.AddSpot();
    });
    feed.start();
    while (clock.elapsed() < kFeedMs) QApplication::processEvents(QEventLoop::AllEvents, 5);
    feed.stop();
    QApplication::processEvents();
    const double cpu = ProcessCpuSeconds() - cpu0;
    const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;
    const long taken = m.spots - fed;
    state.SetIterationTime(cpu);
    long painted = 0;
    for (std::size_t i = 0; i < m.windows.size(); ++i) painted += m.windows[i]->State()->paints - paints[i];
    const double corePercent = 100.0 * cpu / seconds;
    const double perSpotUs = 1e6 * cpu / static_cast<double>(taken);
    state.counters["spots"] = static_cast<double>(taken);
    state.counters["cpu_us_per_spot"] = perSpotUs;
    state.counters["core_percent"] = corePercent;
    const double layoutsPerWindow = static_cast<double>(painted) / 6.0 / seconds;
    const double paintsPerWindow = static_cast<double>(m.paintEvents.count - paintEvents) / 6.0 / seconds;
    state.counters["layouts_per_window_s"] = layoutsPerWindow;
    state.counters["paints_per_window_s"] = paintsPerWindow;
    std::printf("six band maps, %ld spots in %.2f s: %.1f us of CPU per spot, %.1f %% of a core "
                "(goal <= %.0f %% at %d spots/s, i.e. <= %.0f us per spot); per window and second "
                "%.0f layouts, %.0f paints\n",
                taken, seconds, perSpotUs, corePercent, kGoalCorePercent, kSpotsPerSecond,
                kGoalCorePercent / 100.0 * 1e6 / kSpotsPerSecond, layoutsPerWindow, paintsPerWindow);
  }
}
BENCHMARK(BM_SixBandMapsAt500SpotsPerSecond)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qbx
