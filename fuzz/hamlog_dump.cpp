// The dump of past Hamlog contacts as the Hamlog CSV export reads it: any bytes give an index
// whose records have a call and a code of at most 32 bytes, and whose look-ups of the
// records' own calls end with a QSL text of at most 3 bytes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "logio/HamlogPastData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const qbx::HamlogPastIndex index = qbx::HamlogPastIndex::FromDump(bytes);
  qbx::HamlogDataImportSettings rules;
  for (const qbx::HamlogPastRecord& r : index.Records()) {
    if (r.call.empty() || r.code.size() > 32) std::abort();
    for (int stop = 0; stop <= 2; ++stop) index.LookupHamlogPastData(r.call, stop, 1);
    const qbx::HamlogPastQsl q = index.LookupHamlogPastQsl(r.call, r.modeCode, r.band, rules);
    if (q.latest.size() > 3) std::abort();
  }
  return 0;
}
