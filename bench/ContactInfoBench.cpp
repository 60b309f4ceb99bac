// The UDP contact datagram of one QSO, and one WSJT-X datagram handled into a log of 10,000
// QSOs (the parse, the "already in the log" walk, the append).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "logio/WsjtxImport.h"
#include "net/ContactInfoDatagram.h"
#include "platform/Clock.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"

namespace {

void BM_ContactInfoDatagram(benchmark::State& state) {
  qbx::CQsoData q;
  q.SetCall("K1ABC");
  q.SetSent("59913");
  q.SetRcvd("59925");
  q.SetBand(qbx::kBand14);
  q.SetTime(1709600523);
  const qbx::ContactInfoContext c{"JA1ZZZ", true, 14.025, false};
  for (auto _ : state) benchmark::DoNotOptimize(qbx::ContactInfoDatagram(q, c));
}
BENCHMARK(BM_ContactInfoDatagram);

// Keeps the log as a real list, so the walk and the append work on actual records, while the
// after-import callbacks and the distance text do nothing and add next to nothing to the timing.
class BenchTarget : public qbx::IWsjtxLogTarget {
 public:
  qbx::QsoList log;
  const qbx::QsoList& Log() const override { return log; }
  bool AppendImportedQso(const qbx::CQsoData& qso) override {
    log.push_back(qso);
    return true;
  }
  void AfterOneQsoImported(const qbx::CQsoData&) override {}
  void AfterQsosImported() override {}
  std::string DistanceText(int, qbx::ModeCode, const std::string&, const std::string&) override { return {}; }
};

void BM_WsjtxDatagramInto10000Qsos(benchmark::State& state) {
  BenchTarget target;
  // Calls JA10 to JA19999, a minute apart. None equals the K1ABC sent below, and the last, at
  // 1709599940, lies 583 seconds before the clock.
  for (int i = 0; i < 10000; ++i) {
    qbx::CQsoData q;
    q.SetCall("JA1" + std::to_string(i));
    q.SetTime(1709000000 + i * 60);
    target.log.push_back(q);
  }
  qbx::IniStore ini("/nonexistent-quelbrix-bench/quelbrix.ini");
  qbx::ScriptedMessageBox box;
  qbx::ManualClock clock{1709600523};
  qbx::WsjtxInput input(qbx::WsjtxInputContext{ini, box, clock, target, {}, [] { return 0; }, {}, {}});
  int n = 0;
  for (auto _ : state) {
    char time[16];
    // Moves on one second per iteration, so a datagram differs from the one before it: n = 3661
    // gives 110101. The hour stays within 10 to 19, so the times come round again after 36,000
    // iterations.
    std::snprintf(time, sizeof time, "%02d%02d%02d", 10 + n / 3600 % 10, n / 60 % 60, n % 60);
    const std::string d = "<call:5>K1ABC <gridsquare:4>FN42 <mode:3>FT8 <rst_sent:3>-10 <rst_rcvd:3>-12 "
                          "<qso_date:8>20240305 <time_on:6>" + std::string(time) +
                          " <band:3>20m <freq:9>14.075000 <my_gridsquare:4>PM95 <eor>";
    benchmark::DoNotOptimize(input.OnWsjtxDatagram(d));
    state.PauseTiming();
    // Taken off outside the timing, so the next walk meets 10,000 records again; the size test
    // spares the filled log when nothing was appended.
    if (target.log.size() > 10000) target.log.pop_back();
    ++n;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WsjtxDatagramInto10000Qsos);

}  // namespace
