// The Hamlog CSV import of 100,000 lines with the dupe and multiplier checks, the locators
// and the partial-check list from a 200,000-record dump, and the Access file of 100,000 QSOs.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "logio/AccessCsv.h"
#include "logio/HamlogCsvImport.h"
#include "logio/HamlogReferenceData.h"
#include "logio/ReplacingImport.h"
#include "platform/Clock.h"
#include "ports/NullServices.h"

namespace {

using namespace qbx;

// Times the import of a generated Hamlog CSV text, two readings of a generated dump, and the
// Access export of a log. The input is made before each timed loop, and the results are made anew
// in each iteration. Calls repeat on purpose in the CSV and the dump, while the Access log has a
// different call for each QSO. This box answers yes to each question, so the import never waits
// for a person.
class GoOn : public ITxtFileErrorBox {
 public:
  bool AskContinue(const std::string&) override { return true; }
};

std::string CsvLines(int n) {
  std::string text;
  const char* freqs[] = {"7.012", "14.025", "21.030", "3.525", "28.010"};
  for (int i = 0; i < n; ++i) {
    text += "JA" + std::to_string(i % 40000) + ",24/05/03," + std::to_string(i % 24) + ":" +
            std::to_string(i % 60) + "J,599,599," + freqs[i % 5] + ",CW,1001,PM95,J,Taro,Tokyo," +
            std::to_string(100 + i % 900) + ",,0\r\n";
  }
  return text;
}

void BM_HamlogCsvImport(benchmark::State& state) {
  const std::string text = CsvLines(100000);
  NullScoring scoring;
  GoOn box;
  for (auto _ : state) {
    QsoList out;
    // Only the scoring is set here; the other checks keep their defaults.
    HamlogCsvChecks checks;
    checks.scoring = &scoring;
    ParseHamlogCsv(text, {}, checks, box, out);
    benchmark::DoNotOptimize(out.size());
  }
}
BENCHMARK(BM_HamlogCsvImport)->Unit(benchmark::kMillisecond);

// Calls start over after 120,000 records, so with 200,000 records JA0 to JA79999 appear twice,
// with different data: JA0 has 1001 and PM10 first, then 1007 and PM40. The number after PM runs
// from 10 to 99, so it is always two digits.
std::string DumpOf(int n) {
  std::string text = "\"\",\"\",\"" + std::to_string(n) + "\"\r\n";
  for (int i = 0; i < n; ++i)
    text += "\"JA" + std::to_string(i % 120000) + "\",\"" + std::to_string(1001 + i % 7) +
            "\",\"Taro\",\"Tokyo\",\"PM" + std::to_string(10 + i % 90) + "\",\"7.012\",\"CW\",\"J\"\r\n";
  return text;
}

void BM_HamlogLocators(benchmark::State& state) {
  const std::string dump = DumpOf(200000);
  for (auto _ : state) benchmark::DoNotOptimize(CollectHamlogLocators(dump).size());
}
BENCHMARK(BM_HamlogLocators)->Unit(benchmark::kMillisecond);

void BM_HamlogPck(benchmark::State& state) {
  const std::string dump = DumpOf(200000);
  HamlogPckRules rules;
  rules.fixLatest = 1;
  for (auto _ : state) {
    // Reading the dump and building the list are timed together. The callback accepts every call,
    // so it filters nothing out.
    const HamlogPckRecords records = ReadHamlogPckRecords(dump);
    benchmark::DoNotOptimize(BuildHamlogPckText(records, rules, [](std::string_view) { return true; }).size());
  }
}
BENCHMARK(BM_HamlogPck)->Unit(benchmark::kMillisecond);

void BM_AccessExport(benchmark::State& state) {
  std::vector<CQsoData> log(100000);
  for (std::size_t i = 0; i < log.size(); ++i) {
    log[i].SetCall("JA" + std::to_string(i));
    // Band codes go round 0 to 11, so the export meets twelve codes in turn.
    log[i].SetBand(static_cast<BandCode>(i % 12));
    log[i].SetSent("599100");
    log[i].SetRcvd("5991001");
    log[i].SetRemarks(" 7.012MHz PM95");
    log[i].SetTime(1714694700 + static_cast<std::int64_t>(i) * 60);
  }
  AccessOptions o;
  o.station.power.fill(100);
  for (auto _ : state) {
    std::string text;
    // Reserved ahead at 128 bytes a line, so growing the string adds little to the time measured.
    text.reserve(log.size() * 128);
    for (const CQsoData& q : log) text += AccessLineOf(q, o, {});
    benchmark::DoNotOptimize(text.size());
  }
}
BENCHMARK(BM_AccessExport)->Unit(benchmark::kMillisecond);

}  // namespace
