// A cluster node feeding the whole program 500 spots a second: the telnet session's bytes come
// in as the node sends them (every millisecond the lines due by then, in one packet), through
// the program's own intake (the telnet window's text, line reading, spot parsing, the filters,
// the frequency list and its window, the marks of each spot) to the band maps, with the event
// loop running frames. The feed runs for two seconds of real time; the figure is the CPU the
// process spent on it, per spot and as a share of one core, against the goal of at most 15 % of
// a core for 500 spots/s with six band maps open. The case without band maps shows the intake's
// own share.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "cluster/BandMapWindows.h"
#include "cluster/FreqListComponent.h"
#include "cluster/FreqListTable.h"
#include "fakes/ScriptedTcpClient.h"
#include "ui/ProgramBench.h"
#include "view/ui/MainFrame.h"
#include "program/wiring/BandMapWiring.h"
#include "view/EntryViewHosts.h"
#include "program/wiring/TelnetWiring.h"

namespace qbx {
namespace {

constexpr int kSpotsPerSecond = 500;
constexpr int kFeedMs = 2000;
constexpr double kGoalCorePercent = 15.0;
constexpr int kShowFreqListCommand = 32971;

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The program on a log of 1,000 QSOs with the frequency list and the Main telnet window open, the
// session connected to a scripted node; with band maps, Main (on the log's 18 MHz) and Sub1-5 on
// 3.5, 7, 14, 28 and 21 MHz CW. The spots spread over the open band maps' ranges (else over the
// same bands). Spot intake takes the 18 MHz spots too: out of the box its band switches pass
// only the contest bands, and a spot on a band switched off is (rightly) not taken, so every
// sixth spot would be fed for nothing and the check of the last one would fail whenever it
// falls on 18 MHz.
struct FedProgram {
  bench::BenchProgram b;
  ScriptedTcpClientFactory sockets;
  std::vector<std::pair<double, double>> ranges;  // kHz
  long spots = 0;

  bool Start(bool bandMaps) {
    std::string settings = "[TelnetSetting]\r\nFLIST=1\r\n[RIGCTL]\r\nONOFF=1\r\n[FreqModeTelnet]\r\n";
    settings += std::string(BandIniKey(kBand18)) + "=1\r\n[BandMap]\r\n";
    const BandCode subs[5] = {kBand3R5, kBand7, kBand14, kBand28, kBand21};
    for (int n = 1; n <= 5; ++n) {
      settings += "DispBand" + std::to_string(n) + "=" + std::to_string(subs[n - 1]) + "\r\n";
      settings += "DispMode" + std::to_string(n) + "=" + std::to_string(kModeCW) + "\r\n";
    }
    if (!b.Prepare(settings, 1000)) return false;
    b.sockets = &sockets;
    b.Build();
    b.Show();
    QuelbrixProgram& p = *b.program;
    p.Frame().MenuAction(kShowFreqListCommand)->trigger();
    if (bandMaps) {
      p.Frame().MenuAction(kCmdBandMapMain)->trigger();
      for (int n = 1; n <= 5; ++n) p.Frame().MenuAction(kCmdBandMapSub[n - 1])->trigger();
      for (int n = 0; n <= 5; ++n) {
        double lo = 0, hi = 0;
        if (p.BandMaps().Maps().Range(n, lo, hi)) ranges.emplace_back(lo * 1000, hi * 1000);
      }
    }
    if (ranges.empty()) {
      for (double k : {3500.0, 7000.0, 14000.0, 28000.0, 21000.0, 18068.0}) ranges.emplace_back(k, k + 40);
    }
    p.FrameView().OnCommand(kCmdShowTelnet);
    p.Telnet().ConnectTelnet(0, "192.0.2.1", "23", "QQ1NODE");
    if (sockets.connections.empty()) return false;
    sockets.last().Accept();
    // Every place taken to begin with.
    std::string lines;
    for (std::size_t i = 0; i < 150 * ranges.size(); ++i) lines += NextSpot();
    sockets.last().Receive(lines);
    QApplication::processEvents();
    return true;
  }
  // The next spot line: a new call on the next range's next place, 0.2-kHz steps through up
  // to 30 kHz of its lower part; once round, each spot takes the place of an earlier one.
  std::string NextSpot() {
    const long n = spots++;
    const auto& [lo, hi] = ranges[static_cast<std::size_t>(n) % ranges.size()];
    const long places = std::clamp(static_cast<long>((hi - lo - 1) / 0.2), 1L, 150L);
    const double khz = lo + 0.5 + static_cast<double>((n / static_cast<long>(ranges.size())) % places) * 0.2;
    char line[128];
    std::snprintf(line, sizeof line, "DX de QQ1ABC:    %7.1f  QQ%ldA%ld       CW 25 dB 28 WPM CQ            1234Z\r\n",
                  khz, n % 10, n % 99991);
    return line;
  }
  std::string LastCall() const {
    const long n = spots - 1;
    return "QQ" + std::to_string(n % 10) + "A" + std::to_string(n % 99991);
  }
  bool Holds(const std::string& call) const {
    const FreqListTable& t = b.program->FreqList().Table();
    for (int i = 0; i < t.Count(); ++i)
      if (t.Entry(i).call == call) return true;
    return false;
  }
};

void Feed(benchmark::State& state, bool bandMaps) {
  FedProgram m;
  if (!m.Start(bandMaps)) {
    state.SkipWithError("the program did not start");
    return;
  }
  for (auto _ : state) {
    const long fed = m.spots;
    const double cpu0 = ProcessCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    long due = 0;
    // Every millisecond the spots that are due by now, in one packet, as a node sends them.
    QTimer feed;
    feed.setTimerType(Qt::PreciseTimer);
    feed.setInterval(1);
    QObject::connect(&feed, &QTimer::timeout, [&] {
      const long target = clock.elapsed() * kSpotsPerSecond / 1000;
      std::string packet;
      for (; due < target; ++due) packet += m.NextSpot();
      if (!packet.empty()) m.sockets.last().Receive(packet);
    });
    feed.start();
    // The event loop waits for events as the program's does (a loop of processEvents() would
    // spin a whole core of its own).
    QEventLoop loop;
    QTimer::singleShot(kFeedMs, &loop, &QEventLoop::quit);
    loop.exec();
    feed.stop();
    QApplication::processEvents();
    const double cpu = ProcessCpuSeconds() - cpu0;
    const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;
    const long taken = m.spots - fed;
    state.SetIterationTime(cpu);
    if (!m.Holds(m.LastCall())) state.SkipWithError("the last spot is not in the frequency list");
    const double corePercent = 100.0 * cpu / seconds;
    const double perSpotUs = 1e6 * cpu / static_cast<double>(taken);
    state.counters["spots"] = static_cast<double>(taken);
    state.counters["cpu_us_per_spot"] = perSpotUs;
    state.counters["core_percent"] = corePercent;
    std::printf("%s, %ld spots in %.2f s: %.1f us of CPU per spot, %.1f %% of a core "
                "(goal <= %.0f %% at %d spots/s with six band maps, i.e. <= %.0f us per spot)\n",
                bandMaps ? "six band maps" : "no band map", taken, seconds, perSpotUs, corePercent, kGoalCorePercent,
                kSpotsPerSecond, kGoalCorePercent / 100.0 * 1e6 / kSpotsPerSecond);
  }
  m.b.program->Telnet().CloseTelnetSession(0, true);
  m.b.Stop();
}

void BM_SixBandMapsAt500SpotsPerSecond(benchmark::State& state) { Feed(state, true); }
void BM_NoBandMapAt500SpotsPerSecond(benchmark::State& state) { Feed(state, false); }
BENCHMARK(BM_SixBandMapsAt500SpotsPerSecond)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoBandMapAt500SpotsPerSecond)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qbx
