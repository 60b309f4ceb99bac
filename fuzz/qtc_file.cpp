// The QTC file readers over any bytes: the counts, the lines for the Cabrillo log in time order
// (each later than the one before, each ended by one LF) and the repeated search after a time
// agree with the one pass.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/QtcFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (qbx::CountReceivedQtcLinesIn(bytes) < 0) std::abort();
  if (qbx::CountQtcReceivedFromIn(bytes, "DL1ABC") > qbx::CountReceivedQtcLinesIn(bytes)) std::abort();
  const auto lines = qbx::QtcLinesInTimeOrder(bytes, "JA1ZZZ");
  std::int64_t last = 0;
  for (const auto& l : lines) {
    if (l.time <= last || l.text.empty() || l.text.back() != '\n') std::abort();
    last = l.time;
  }
  std::string line;
  std::int64_t t = qbx::ReadQtcLineAfter(bytes, 0, line, "JA1ZZZ");
  for (std::size_t i = 0; i < lines.size() && i < 16; ++i) {
    if (t != lines[i].time || line != lines[i].text) std::abort();
    t = qbx::ReadQtcLineAfter(bytes, t, line, "JA1ZZZ");
  }
  return 0;
}
