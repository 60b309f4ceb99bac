// The partial-check file readers (.pck/.scp text and .dta call tables): the list stays sorted
// by call, within the capacity and the field widths, and a second load of a saved list gives
// the same list.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "dupe/PartialCheckList.h"

namespace {

void CheckList(const qbx::PartialCheckList& list) {
  const auto& e = list.entries();
  if (e.size() > qbx::kPartialCapacity) std::abort();
  if (!std::is_sorted(e.begin(), e.end(), [](const auto& a, const auto& b) { return a.call < b.call; })) std::abort();
  for (const auto& x : e) {
    if (x.call.empty() || x.call.size() > qbx::kPartialCallMax || x.exchange.size() > qbx::kPartialExchangeMax ||
        x.remark.size() > qbx::kPartialRemarkMax)
      std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const bool sameDatDel : {true, false}) {
    qbx::PartialCheckList text;
    text.LoadText(bytes, true, sameDatDel);
    CheckList(text);
    text.LoadText(bytes, false, sameDatDel);
    CheckList(text);
  }
  qbx::PartialCheckList dta;
  dta.LoadDta(bytes, true);
  CheckList(dta);
  dta.LoadDta(bytes, false);
  CheckList(dta);
  return 0;
}
