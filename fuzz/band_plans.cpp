// The band-plan readers: a .bmf text (records of twelve words, fields cut to 31 bytes; a plan
// written back and read again keeps its records) and the lines of bmf.txt.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "cluster/BandPlanFile.h"
#include "cluster/BandPlanLinks.h"
#include "platform/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<qbx::BandPlanRecord> records = qbx::ReadBandPlanRecords(text);
  if (records.size() > qbx::kBandPlanLineCount) std::abort();
  for (const auto& record : records)
    for (const auto& field : record)
      if (field.empty() || field.size() > qbx::kBandPlanFieldBytes) std::abort();
  if (qbx::ReadBandPlanRecords(qbx::BandPlanText(records)).size() != records.size()) std::abort();
  for (const std::string& line : qbx::SplitLines(text)) {
    if (const auto link = qbx::ParseBandPlanLink(line)) {
      if (link->path.empty() || link->numberText.empty() || link->number < 0) std::abort();
    }
  }
  return 0;
}
