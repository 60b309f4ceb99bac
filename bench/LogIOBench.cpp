#include <benchmark/benchmark.h>

#include <string>

#include "logio/ExportHelpers.h"
#include "logio/ExportText.h"
#include "platform/Files.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

constexpr int kQsos = 100000;

// 100,000 lines of 80 bytes through the export text writer onto disk.
void BM_ExportTextWriter(benchmark::State& state) {
  TempFolder folder;
  std::string text;
  text.reserve(kQsos * 80);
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

}  // namespace
}  // namespace qbx
