// Filter and line assembler over mixed received lines in 64-byte chunks.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "cluster/TelnetText.h"

namespace {

// Adds whole lines until the size is reached, so the result can be a little longer than asked.
std::string MixedStream(std::size_t bytes) {
  std::string s;
  for (int i = 0; s.size() < bytes; ++i) {
    s += "DX de QQ" + std::to_string(i % 97) + "ABC-#: " + std::to_string(7000 + i % 300) + ".1  QQ" +
         std::to_string(i) + "XYZ  CW 23 dB 25 WPM CQ  " + std::to_string(1000 + i % 1400) + "Z\r\n";
    // Gives the filter a bell, a tab and Telnet command bytes to act on. The Q ends the escape
    // \x07; a hex digit in its place would be read as part of it.
    if (i % 10 == 0) s += "\x07QQ1ABC de QQ1NODE  16-Dec-2026 0130Z dxspider >\r\n\t\xff\xfb\x01";
  }
  return s;
}

void BM_TelnetFilterAndAssemble(benchmark::State& state) {
  const std::string stream = MixedStream(1 << 20);
  std::vector<std::string> lines;
  for (auto _ : state) {
    // New for each pass, since chunks end in the middle of lines and an unfinished rest must not
    // run into the next pass.
    qbx::TelnetLineAssembler assembler;
    lines.clear();
    int bells = 0;
    for (std::size_t at = 0; at < stream.size(); at += qbx::kTelnetChunkBytes) {
      assembler.Feed(qbx::FilterTelnetText(std::string_view(stream).substr(at, qbx::kTelnetChunkBytes), bells), lines);
    }
    benchmark::DoNotOptimize(lines.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_TelnetFilterAndAssemble);

}  // namespace
