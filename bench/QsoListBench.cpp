// The QSO list on a full log: filling the list model from 65,000 QSOs, and one header sort.
#include <benchmark/benchmark.h>

#include <string>

#include "app/QsoData.h"
#include "app/QsoList.h"
#include "view/QsoListModel.h"

namespace {

qbx::QsoList MakeLog(int n) {
  qbx::QsoList log;
  for (int i = 0; i < n; ++i) {
    qbx::CQsoData q;
    // Calls spread over the alphabet so that a sort by call does real work.
    std::string call = "J";
    // For i = 27 the five steps give H, 7, N, B and A, so the call is JH7NBA. As 7 shares no
    // factor with 26, this letter runs through the whole alphabet every 26 QSOs.
    call += static_cast<char>('A' + (i * 7) % 26);
    call += static_cast<char>('0' + i % 10);
    call += static_cast<char>('A' + (i * 13) % 26);
    call += static_cast<char>('A' + (i / 26) % 26);
    call += static_cast<char>('A' + (i / 676) % 26);
    q.SetCall(call);
    q.SetTime(1710039600 + i * 17);
    q.SetBand(static_cast<qbx::BandCode>(i % 23));
    q.SetMode(static_cast<qbx::ModeCode>(i % 3));
    q.SetSent("599 " + std::to_string(i + 1));
    q.SetRcvd("599 " + std::to_string(i % 47 + 1) + "M");
    log.push_back(q);
  }
  return log;
}

// Both benchmarks share this log; it is built once, at the first call, before their timed loops.
const qbx::QsoList& Log65k() {
  static const qbx::QsoList log = MakeLog(65000);
  return log;
}

void BM_FillQsoList65k(benchmark::State& state) {
  const qbx::QsoList& log = Log65k();
  qbx::QsoListModel model;
  // The model outlives the iteration, so every fill but the first meets a model that has been
  // filled before.
  for (auto _ : state) {
    model.FillQsoList(log, {});
    benchmark::DoNotOptimize(model.RowCount());
  }
}
BENCHMARK(BM_FillQsoList65k)->Unit(benchmark::kMillisecond);

void BM_HeaderSort65k(benchmark::State& state) {
  const qbx::QsoList& log = Log65k();
  qbx::QsoListModel model;
  const int column = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // Each click must be the first one on rows in log order. Without the untimed reset and refill,
    // later iterations would start from the rows and sort state the previous click left.
    state.PauseTiming();
    model.ResetSortState();
    model.FillQsoList(log, {});
    state.ResumeTiming();
    model.OnQsoListColumnClick(column);
    benchmark::DoNotOptimize(model.Row(0));
  }
}
BENCHMARK(BM_HeaderSort65k)->Arg(3)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
