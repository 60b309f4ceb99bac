// The Hamlog-family exports of 100,000 QSOs: the V5 file without past data, the V5 file with
// past data over a 200,000-record dump (the index built once per run), and the K3, TXT and
// LOGCSW files.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "BenchCalls.h"
#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "logio/HamlogOldFormats.h"
#include "logio/HamlogV5.h"

namespace {

using namespace qbx;

// Times the export of one generated log to each Hamlog-family format. The log is built on first
// use and shared, so the formats are compared on the same QSOs. The V5 and past-data runs build
// their text record by record, while the K3, TXT and LOGCSW runs get the whole text from a single
// call. The past-data run also needs a dump, which is generated before its loop.
constexpr int kQsos = 100000;
constexpr int kDumpRecords = 200000;

QsoList BigLog() {
  std::mt19937 rng(7);
  QsoList log;
  for (int i = 0; i < kQsos; ++i) {
    CQsoData q;
    q.SetCall(bench::RandomCall(rng, true));
    q.SetMode(i % 3 == 0 ? kModeSSB : kModeCW);
    // Bands go round the codes 0 to 9 while every third QSO is SSB, so the two mix: QSO 3 is SSB
    // with band code 3, and QSO 13 is CW with the same band code.
    q.SetBand(static_cast<BandCode>(i % 10));
    q.SetTime(1714700000 + i * 7);
    q.SetSent("599100");
    q.SetRcvd("5991001M");
    // Odd QSOs carry a frequency in the remarks and even ones have none, so both kinds of remark
    // are exported.
    q.SetRemarks(i % 2 ? " 7.012MHz" : "");
    log.push_back(q);
  }
  return log;
}

const QsoList& Log() {
  static const QsoList log = BigLog();
  return log;
}

std::string Dump() {
  std::mt19937 rng(11);
  // The first line holds the record count in its third field, with the first two empty; the
  // records follow it. The seed differs from the log's, so the dump's calls are a separate draw.
  std::string dump = "\"\",\"\",\"" + std::to_string(kDumpRecords) + "\"\r\n";
  for (int i = 0; i < kDumpRecords; ++i)
    dump += "\"" + bench::RandomCall(rng, true) + "\",\"100110\",\"Taro\",\"Tokyo\",\"PM95\",\"7.012\",\"CW\",\"JNE\"\r\n";
  return dump;
}

void BM_HamlogV5WithoutPastData(benchmark::State& state) {
  HamlogV5Options o;
  for (auto _ : state) {
    std::string text;
    text.reserve(Log().size() * 96);
    for (const CQsoData& q : Log()) text += HamlogV5Record(o, q, {}, nullptr);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_HamlogV5WithoutPastData)->Unit(benchmark::kMillisecond);

void BM_HamlogV5WithPastData(benchmark::State& state) {
  const std::string dump = Dump();
  HamlogV5Options o;
  o.dialog.dataImport = 1;
  o.dialog.qslSel = 2;
  for (auto _ : state) {
    // Built inside the loop, so its cost is part of each iteration, while making the dump text is
    // not.
    const HamlogPastIndex index = HamlogPastIndex::FromDump(dump);
    std::string text;
    text.reserve(Log().size() * 110);
    HamlogPastFacts past;
    for (const CQsoData& q : Log()) {
      // Both facts are assigned again for each QSO, so nothing found for one call is carried to
      // the next.
      past.data = index.LookupHamlogPastData(q.GetCall(), 0, 0);
      past.qsl = index.LookupHamlogPastQsl(q.GetCall(), q.GetMode(), q.GetBand(), o.rules);
      text += HamlogV5Record(o, q, {}, &past);
    }
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_HamlogV5WithPastData)->Unit(benchmark::kMillisecond);

void BM_HamlogK3(benchmark::State& state) {
  // The text is built and released in each pass; passing its data pointer on keeps the work from
  // being optimized away.
  for (auto _ : state) benchmark::DoNotOptimize(HamlogK3Text({}, Log()).data());
}
BENCHMARK(BM_HamlogK3)->Unit(benchmark::kMillisecond);

void BM_HamlogTxt(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(HamlogTxtText({}, Log()).data());
}
BENCHMARK(BM_HamlogTxt)->Unit(benchmark::kMillisecond);

void BM_Logcsw(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(LogcswText({}, Log()).data());
}
BENCHMARK(BM_Logcsw)->Unit(benchmark::kMillisecond);

}  // namespace
