#include "logio/HamlogCsv.h"

#include <cstdlib>
#include <fstream>

#include "platform/Cp932.h"

namespace qbx {

int ReadCsvField(std::string_view line, std::size_t& position, std::string& output) {
  output.clear();
  std::size_t pos = position;
  if (pos < line.size() && line[pos] == '"') {
    ++pos;
    const std::size_t first = pos;
    while (pos < line.size() && pos < kHamlogLineBuffer) {
      const char c = line[pos];
      if ((c == ',' || c == '\r' || c == '\n') && pos > first && line[pos - 1] == '"') {
        output.pop_back();  // the closing quote
        break;
      }
      output += c;
      ++pos;
    }
  } else {
    while (pos < line.size() && pos < kHamlogLineBuffer && line[pos] != ',') output += line[pos++];
  }
  if (pos < line.size()) ++pos;
  position = pos;
  return pos < kHamlogLineBuffer ? 1 : 0;
}

void ParseHamlogCsvLine(std::string_view line, std::string& name, std::string& code, std::string& qth,
                        std::string& gridLocator, std::string& frequency, std::string& mode,
                        std::string& qslMarks) {
  std::size_t at = 0;
  std::string call;
  ReadCsvField(line, at, call);
  ReadCsvField(line, at, code);
  code = CutCp932(code, kHamlogCodeMax);
  ReadCsvField(line, at, name);
  ReadCsvField(line, at, qth);
  ReadCsvField(line, at, gridLocator);
  ReadCsvField(line, at, frequency);
  ReadCsvField(line, at, mode);
  ReadCsvField(line, at, qslMarks);
}

std::size_t ReadFirstCsvField(std::string_view line, std::string& output) {
  constexpr std::size_t kCopyMax = 32;
  output.clear();
  std::size_t at = 1;
  while (at < line.size() && line[at] != '"' && at - 1 < kCopyMax) output += line[at++];
  if (line.empty()) at = 0;
  output.resize(SjisSafeCutLength(output, kCopyMax - 1));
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
  const long long count = std::strtoll(name.c_str(), nullptr, 10);
  return count > 0 ? count : 0;
}

}  // namespace qbx
