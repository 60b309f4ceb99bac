// cty.dat parsing and conversion, then the converted DXCC.md read back: the fast search must
// give the plain scan's answer for calls taken from the input.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "dupe/CtyDatConvert.h"
#include "dupe/CtyDatReader.h"
#include "dupe/DxccMdTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int choice = data[0] % 3;
  const bool csv = (data[0] & 4) != 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  (void)qbx::ParseCtyDat(text, true);
  (void)qbx::BuildPckTextFromCtyDat(text, choice);
  const qbx::CtyDatResult r = qbx::ConvertCtyDatText(text, choice, csv, [](std::string_view c) { return c.size() & 1; });
  const qbx::DxccMdTable table = qbx::DxccMdTable::FromText(r.output);
  for (std::size_t at = 0; at + 1 < text.size() && at < 64; at += 7) {
    const std::string_view call = text.substr(at, 1 + text[at] % 12);
    for (bool exact : {false, true}) {
      const std::size_t from = table.SeekStart(call);
      if (table.FindFirstMatch(call, from, exact) != table.FindFirstMatchByScan(call, from, exact)) std::abort();
    }
  }
  return 0;
}
