// korvemat's dump of a 200,000-record database (in-process library) and the reading of a
// 200,000-line dump back, line by line.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "korvemat/HamlogDump.h"
#include "logio/HamlogCsv.h"
#include "platform/Files.h"
#include "support/TempFolder.h"

namespace {

using namespace qbx;
using namespace qbx::korvemat;

constexpr int kRecords = 200000;

class BenchLibrary : public IHamlogLibrary {
 public:
  bool Load() override { return true; }
  std::uint32_t Version() override { return kOldestHamlogVersion; }
  int Open(const std::string&) override { return 0; }
  int Read(int n) override {
    // Records are numbered from 1 to kRecords. Any other number returns 1 and leaves the current
    // record as it was; 0 means success.
    if (n < 1 || n > kRecords) return 1;
    current_ = n;
    return 0;
  }
  // Builds the record from the number last read, so Read has to come first: after Read(25) the
  // call is JA25.
  HamlogRecord Record() const override {
    return {"JA" + std::to_string(current_), "1001 10", "PM 95", "J  ", "7.012", "CW", "Taro", "Tokyo Chiyoda"};
  }
  void Close() override {}
  void Unload() override {}

 private:
  int current_ = 0;
};

void BM_KorvematDump(benchmark::State& state) {
  TempFolder dir;
  for (auto _ : state) {
    BenchLibrary lib;
    std::string out;
    benchmark::DoNotOptimize(RunKorvemat({"db.hdb", dir.File("hldat.csv"), "1"}, lib, out));
  }
}
BENCHMARK(BM_KorvematDump)->Unit(benchmark::kMillisecond);

void BM_ParseHamlogDump(benchmark::State& state) {
  std::vector<std::string> lines;
  lines.reserve(kRecords);
  for (int i = 0; i < kRecords; ++i) {
    lines.push_back("\"JA" + std::to_string(i) +
                    "\",\"100110\",\"Taro\",\"Tokyo Chiyoda\",\"PM95\",\"7.012\",\"CW\",\"J\"\r\n");
  }
  for (auto _ : state) {
    // The strings live through a whole pass, so their storage can be reused from line to line.
    // Summing the name lengths gives the pass a result that depends on each parse.
    std::string name, code, qth, grid, freq, mode, qsl;
    std::size_t total = 0;
    for (const std::string& line : lines) {
      ParseHamlogCsvLine(line, name, code, qth, grid, freq, mode, qsl);
      total += name.size();
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_ParseHamlogDump)->Unit(benchmark::kMillisecond);

}  // namespace
