/*
 * Takes comma-separated lines apart with a moving read position. ReadCsvField gives one field and
 * leaves the position at the next, so the record reader gets its columns purely by the order of
 * its calls, and the count reader reuses it on the dump's first line. The call has a reader of its
 * own that looks only at the start of the line.
 */
#include "logio/HamlogCsv.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "platform/Cp932.h"

namespace qbx {

int ReadCsvField(std::string_view line, std::size_t& position, std::string& output) {
  // The characters are looked at up to the end of the line or the 2,048-byte buffer.
  const std::size_t limit = std::min(line.size(), kHamlogLineBuffer);
  std::size_t pos = position;
  std::size_t first = pos;
  std::size_t length = 0;
  if (pos < line.size() && line[pos] == '"') {
    first = ++pos;
    while (pos < limit) {
      const char c = line[pos];
      // A comma is text unless a quote stands right before it: "a,b",x gives a,b and leaves the
      // position at x. The test pos > first keeps the opening quote from passing as the closing
      // one, which would make the length below wrap under zero.
      if ((c == ',' || c == '\r' || c == '\n') && pos > first && line[pos - 1] == '"') break;
      ++pos;
    }
    // A field that ended at its closing quote loses that quote.
    length = pos < limit ? pos - first - 1 : pos - first;
  } else if (pos < limit) {
    const void* comma = std::memchr(line.data() + pos, ',', limit - pos);
    // Only a comma ends a plain field, so the last one keeps the line's CR and LF.
    pos = comma ? static_cast<std::size_t>(static_cast<const char*>(comma) - line.data()) : limit;
    length = pos - first;
  }
  if (length > 0) output.assign(line.data() + first, length);
  else output.clear();
  // At the line's end the position stays put, and further calls give empty fields.
  if (pos < line.size()) ++pos;
  position = pos;
  return pos < kHamlogLineBuffer ? 1 : 0;
}

void ParseHamlogCsvLine(std::string_view line, std::string& name, std::string& code, std::string& qth,
                        std::string& gridLocator, std::string& frequency, std::string& mode,
                        std::string& qslMarks) {
  std::size_t at = 0;
  ReadCsvField(line, at, code);  // the call, read over
  ReadCsvField(line, at, code);
  code.resize(SjisSafeCutLength(code, kHamlogCodeMax));
  ReadCsvField(line, at, name);
  ReadCsvField(line, at, qth);
  ReadCsvField(line, at, gridLocator);
  ReadCsvField(line, at, frequency);
  ReadCsvField(line, at, mode);
  ReadCsvField(line, at, qslMarks);
}

std::size_t ReadFirstCsvField(std::string_view line, std::string& output) {
  constexpr std::size_t kCopyMax = 32;
  if (line.empty()) {
    output.clear();
    return 0;
  }
  // Without a closing quote the scan stops at index 33 at the latest; the 32 bytes passed are then
  // cut to 31.
  const std::size_t limit = std::min(line.size(), kCopyMax + 1);
  std::size_t at = 1;
  while (at < limit && line[at] != '"') ++at;
  const std::string_view copied = line.substr(1, at - 1);
  output.assign(copied.data(), SjisSafeCutLength(copied, kCopyMax - 1));
  return at;
}

std::int64_t HamlogDumpCount(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return 0;
  std::string line(kHamlogLineBuffer - 1, '\0');
  in.read(line.data(), static_cast<std::streamsize>(line.size()));
  line.resize(static_cast<std::size_t>(in.gcount()));
  const std::size_t end = line.find('\n');
  if (end != std::string::npos) line.resize(end + 1);
  if (line.empty()) return 0;
  std::string name, code, qth, grid, frequency, mode, qsl;
  ParseHamlogCsvLine(line, name, code, qth, grid, frequency, mode, qsl);
  // The count is the third field, which the record reader hands out as name; text that is no
  // number gives 0.
  const long long count = std::strtoll(name.c_str(), nullptr, 10);
  return count > 0 ? count : 0;
}

}  // namespace qbx
