/*
 * Times exports of a 100,000-QSO log: writing text to disk, finding the log's band and mode
 * categories, and building the Cabrillo text. Two static lists are built at their first call and
 * then shared by the benchmarks that ask for them. Each benchmark fetches its list before its
 * timing loop, so the building is not measured. The plain Cabrillo runs score through a fake,
 * while the last one puts the real scoring component behind the same text builder and adds the
 * recount to the timed work.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "fakes/FakeCabrilloScoring.h"
#include "logio/CabrilloCommand.h"
#include "logio/CabrilloWriter.h"
#include "logio/LogCabrilloScoring.h"
#include "logio/ExportHelpers.h"
#include "logio/ExportText.h"
#include "platform/Files.h"
#include "scoring/FakeScoringHost.h"
#include "scoring/ScoringComponent.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

constexpr int kQsos = 100000;

// 100,000 lines of 80 bytes through the export text writer onto disk.
void BM_ExportTextWriter(benchmark::State& state) {
  TempFolder folder;
  std::string text;
  text.reserve(kQsos * 80);
  // 79 letters and a newline make the 80 bytes a line that reserve() counted on, so the text is
  // 8,000,000 bytes. A changed line length has to change both.
  for (int i = 0; i < kQsos; ++i) text.append(79, static_cast<char>('A' + i % 26)).append("\n");
  const ExportFileWriter writer = [](const std::string& path, std::string_view data) {
    return WriteFileAtomic(path, data);
  };
  const std::string path = folder.File("out.txt");
  for (auto _ : state) benchmark::DoNotOptimize(WriteExportText(writer, path, text));
}
BENCHMARK(BM_ExportTextWriter)->Unit(benchmark::kMillisecond);

// The worst case: every QSO on one band in one mode, so the whole log is walked.
QsoList& OneBandLog() {
  static QsoList log = [] {
    QsoList l;
    for (int i = 0; i < kQsos; ++i) {
      CQsoData q;
      q.SetBand(kBand14);
      q.SetMode(kModeCW);
      // Every 50th QSO is flagged as a dupe, 2,000 in all, beginning with the very first record.
      q.SetDupeFlag(i % 50 == 0 ? 1 : 0);
      l.push_back(q);
    }
    return l;
  }();
  return log;
}

void BM_LogBandCategory(benchmark::State& state) {
  const QsoList& log = OneBandLog();
  for (auto _ : state) benchmark::DoNotOptimize(GetLogBandCategory(log));
}
BENCHMARK(BM_LogBandCategory)->Unit(benchmark::kMicrosecond);

void BM_LogModeCategory(benchmark::State& state) {
  const QsoList& log = OneBandLog();
  for (auto _ : state) benchmark::DoNotOptimize(GetLogModeCategory(log));
}
BENCHMARK(BM_LogModeCategory)->Unit(benchmark::kMicrosecond);

QsoList& CabrilloLog() {
  static QsoList log = [] {
    QsoList l;
    for (int i = 0; i < kQsos; ++i) {
      CQsoData q;
      // QSO 1234 becomes K4AB234. The digit after K repeats the last digit of the number, so the
      // log holds 1,000 different calls, each 100 times.
      q.SetCall(("K" + std::to_string(i % 10) + "AB" + std::to_string(i % 1000)).c_str());
      q.SetBand(kBand14);
      q.SetMode(kModeCW);
      q.SetSent("599" + std::to_string(i + 1));
      q.SetRcvd("59905");
      q.SetRemarks(" 14.0255MHz");
      q.SetTime(1732320000 + i * 10);
      l.push_back(q);
    }
    return l;
  }();
  return log;
}

// The body of a 100,000-QSO log in the default layout with real frequencies.
void BM_CabrilloBody(benchmark::State& state) {
  const QsoList& log = CabrilloLog();
  FakeCabrilloScoring scoring;
  CabrilloOptions o;
  o.callsign = "QQ1QQQ";
  for (auto _ : state) benchmark::DoNotOptimize(CabrilloText(o, 0, log, {}, scoring));
}
BENCHMARK(BM_CabrilloBody)->Unit(benchmark::kMillisecond);

// Contest 141: 100,000 QSOs with 20,000 QTC lines merged by time.
void BM_CabrilloWithQtcLines(benchmark::State& state) {
  const QsoList& log = CabrilloLog();
  std::vector<CabrilloQtcLine> qtc;
  // One line every 50 seconds against a QSO every 10 spreads the lines over the whole log. The
  // extra 5 seconds put each between two QSOs, so no times tie in the merge.
  for (int i = 0; i < 20000; ++i)
    qtc.push_back({1732320000 + i * 50 + 5, "QTC: 14000 CW 2024-11-23 0000 QQ1QQQ 1/10 DL1ABC 1150 DL2XYZ " +
                                                std::to_string(i) + " 1\r\n"});
  FakeCabrilloScoring scoring;
  CabrilloOptions o;
  o.callsign = "QQ1QQQ";
  for (auto _ : state) benchmark::DoNotOptimize(CabrilloText(o, 141, log, qtc, scoring));
}
BENCHMARK(BM_CabrilloWithQtcLines)->Unit(benchmark::kMillisecond);

class CabrilloLogHost : public FakeScoringHost {
 public:
  QsoList* LogRecords() override { return &log; }
  QsoList log;
};

// The command's recount of every band (contest 0, the scoring component itself) and then the
// body of the same 100,000-QSO log.
void BM_CabrilloWithRecount(benchmark::State& state) {
  CabrilloLogHost host;
  host.contestNo = 0;
  // A copy, so whatever the recount changes in the records stays out of the list shared with
  // BM_CabrilloBody and BM_CabrilloWithQtcLines.
  host.log = CabrilloLog();
  ScoringComponent component(host, host.ini);
  // The component and this scoring both reach host.log, so the text is built from the same records
  // that the component is given. The lambdas hold host by reference, so it must outlive them.
  LogCabrilloScoring scoring([&host]() -> const QsoList& { return host.log; }, &component);
  CabrilloCommandEnv env;
  env.scoring = &scoring;
  env.band = [&host] { return host.band; };
  env.mode = [&host] { return host.mode; };
  env.setBand = [&host](BandCode b) { host.band = b; };
  env.setMode = [&host](ModeCode m) { host.mode = m; };
  CabrilloOptions o;
  o.callsign = "QQ1QQQ";
  for (auto _ : state) {
    CabrilloRecount(env, 0);
    benchmark::DoNotOptimize(CabrilloText(o, 0, host.log, {}, scoring));
  }
}
BENCHMARK(BM_CabrilloWithRecount)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qbx
