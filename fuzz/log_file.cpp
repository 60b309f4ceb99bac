// The log file reader: the first byte picks the layout version, the rest is the file. A file
// that parses must write and read back to the same records.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/LogFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char version = static_cast<char>('3' + data[0] % 6);
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  qbx::ParsedLog parsed;
  if (qbx::ParseLogFile(bytes, version, parsed) != qbx::LogParseResult::kOk) return 0;
  const auto again = qbx::BuildLogFile(parsed.qsos, parsed.header, version);
  if (!again) std::abort();
  qbx::ParsedLog reread;
  if (qbx::ParseLogFile(*again, version, reread) != qbx::LogParseResult::kOk) std::abort();
  if (!(reread.qsos == parsed.qsos)) std::abort();
  for (const qbx::CQsoData& q : parsed.qsos) (void)q.FormatQsoLine(true, true, true);
  return 0;
}
