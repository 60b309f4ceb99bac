// The telnet soak: ten sessions on Qt sockets, each fed by a node on 127.0.0.1, 5,000 spots a
// minute in all with one node bursting at 500 lines a second, every line numbered; a typist
// puts a character into a line box every 100 ms. Reports lines lost, the lateness of a 1-ms
// heartbeat (GUI stalls), the typed-character latency, CPU time and memory at start and end.
// Usage: qbx_telnet_soak [seconds] (default 60). Offscreen: QT_QPA_PLATFORM=offscreen.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "cluster/TelnetSession.h"
#include "platform/ui/ModuleNet.h"
#include "support/FakeClusterServer.h"

namespace {

using qbx::test::FakeClusterServer;

struct Counter : qbx::ITelnetLineSink {
  void TakeTelnetLine(std::string_view line, int session) override {
    // "DX de QQ1ABC: 14025.0 QQ<session>A<seq> CW ... <seq>": the number after "#".
    const std::size_t hash = line.find('#');
    if (hash == std::string_view::npos) return;
    const long seq = std::strtol(std::string(line.substr(hash + 1)).c_str(), nullptr, 10);
    long& last = next[session];
    if (seq != last) ++outOfOrder;
    last = seq + 1;
    ++taken;
  }
  std::map<int, long> next;
  long taken = 0;
  long outOfOrder = 0;
};

long RssKb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> value;
      return value;
    }
    status.ignore(4096, '\n');
  }
  return 0;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

std::string Spot(int session, long seq) {
  char line[160];
  std::snprintf(line, sizeof line, "DX de QQ1ABC: %.1f QQ%dA%ld       CW 25 dB 28 WPM CQ #%ld       1234Z\r\n",
                14000.0 + static_cast<double>(seq % 900) / 10.0, session, seq, seq);
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;

  qbx::ModuleTcpClientFactory sockets;
  Counter counter;
  qbx::ITelnetSessionHooks hooks;
  std::vector<std::unique_ptr<FakeClusterServer>> nodes;
  std::vector<std::unique_ptr<qbx::TelnetSession>> sessions;
  for (int n = 0; n < qbx::kTelnetSessionCount; ++n) {
    nodes.push_back(std::make_unique<FakeClusterServer>());
    sessions.push_back(std::make_unique<qbx::TelnetSession>(n, sockets, counter, hooks));
    sessions.back()->SetWindowOpen(true);
    sessions.back()->ConnectTelnet("127.0.0.1", std::to_string(nodes.back()->port()), "SOAK");
  }
  QElapsedTimer wait;
  wait.start();
  while (wait.elapsed() < 5000) {
    bool all = true;
    for (std::size_t n = 0; n < nodes.size(); ++n) all = all && nodes[n]->clientCount() == 1 && sessions[n]->connected();
    if (all) break;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }

  const long rssStart = RssKb();
  const std::clock_t cpuStart = std::clock();
  std::vector<long> sent(nodes.size(), 0);
  // Session 0 bursts at 500 lines a second; the other nine share the rest of 5,000 a minute.
  QTimer feed;
  feed.setInterval(100);
  long tick = 0;
  QObject::connect(&feed, &QTimer::timeout, [&] {
    ++tick;
    std::string burst;
    for (int i = 0; i < 50; ++i) burst += Spot(0, sent[0]++);
    nodes[0]->Send(burst);
    // 5,000 a minute is about 8.3 lines per 100 ms for the other nine in turn.
    for (int i = 0; i < 8 + (tick % 3 == 0 ? 1 : 0); ++i) {
      const std::size_t n = 1 + static_cast<std::size_t>((tick * 9 + i) % 9);
      nodes[n]->Send(Spot(static_cast<int>(n), sent[n]++));
    }
  });
  feed.start();

  // The heartbeat: how late a 1-ms timer fires.
  std::vector<double> lateness;
  QElapsedTimer clock;
  clock.start();
  qint64 lastBeat = clock.nsecsElapsed();
  QTimer heartbeat;
  heartbeat.setTimerType(Qt::PreciseTimer);
  heartbeat.setInterval(1);
  QObject::connect(&heartbeat, &QTimer::timeout, [&] {
    const qint64 now = clock.nsecsElapsed();
    lateness.push_back(std::max(0.0, static_cast<double>(now - lastBeat) / 1e6 - 1.0));
    lastBeat = now;
  });
  heartbeat.start();

  // The typist: a character every 100 ms into a line box; the latency until it shows.
  QLineEdit box;
  std::vector<double> typed;
  qint64 typedAt = 0;
  QObject::connect(&box, &QLineEdit::textChanged, [&] {
    typed.push_back(static_cast<double>(clock.nsecsElapsed() - typedAt) / 1e6);
    if (box.text().size() > 100) box.clear();
  });
  QTimer typist;
  typist.setInterval(100);
  QObject::connect(&typist, &QTimer::timeout, [&] {
    typedAt = clock.nsecsElapsed();
    QApplication::postEvent(&box, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
  });
  typist.start();

  QTimer::singleShot(seconds * 1000, [&] {
    feed.stop();
    // Let the last lines arrive.
    QTimer::singleShot(2000, &app, &QApplication::quit);
  });
  app.exec();

  long total = 0;
  for (long s : sent) total += s;
  const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  std::printf("lines sent %ld, handed %ld, lost %ld, out of order %ld\n", total, counter.taken, total - counter.taken,
              counter.outOfOrder);
  std::printf("heartbeat lateness ms: p99 %.2f max %.2f (p99 under 16, max under 50)\n", Percentile(lateness, 0.99),
              lateness.empty() ? 0.0 : *std::max_element(lateness.begin(), lateness.end()));
  std::printf("typed-character latency ms: p99 %.2f (under 30)\n", Percentile(typed, 0.99));
  std::printf("CPU %.1f s over %d s; memory %ld kB at start, %ld kB at end\n", cpu, seconds, rssStart, RssKb());
  return total == counter.taken ? 0 : 1;
}
