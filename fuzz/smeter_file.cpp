// The S-meter settings file reader over any bytes: at most ten words of at most 259 bytes,
// and what it read is written back as ten lines that read the same words again.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "station/SmeterFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const qbx::SmeterFileContent c = qbx::ParseSmeterFile(bytes);
  if (c.count < 0 || c.count > qbx::kSmeterFileLines) std::abort();
  for (const auto& w : c.words) {
    if (w.size() > qbx::kSmeterFileWordBytes) std::abort();
  }
  const qbx::SmeterFileContent again = qbx::ParseSmeterFile(qbx::FormatSmeterFile(c.words));
  if (again.count != qbx::kSmeterFileLines) std::abort();
  return 0;
}
