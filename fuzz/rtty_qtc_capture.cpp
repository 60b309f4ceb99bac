// The RTTY QTC receive window's readers of clicked lines over any bytes: the header search,
// its numbers and normal form, and the split of a QTC line stay within the bytes read and
// give words without blanks; a normal header always reads back as itself.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/RttyQtcReceive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (const auto found = qbx::FindQtcHeaderInCapture(bytes)) {
    if (found->size() > qbx::kQtcCaptureMax || found->rfind("QTC", 0) != 0) std::abort();
    if (const auto normal = qbx::NormalizeQtcHeader(*found)) {
      const qbx::QtcHeaderNumbers n = qbx::ParseQtcHeaderNumbers(*normal);
      if (!n.ok || n.count > qbx::kQtcReceiveRows || qbx::NormalizeQtcHeader(*normal) != *normal) std::abort();
    }
  }
  const qbx::QtcLineFields f = qbx::SplitCapturedQtcLine(bytes);
  for (const std::string* w : {&f.time, &f.call, &f.number})
    if (w->size() > qbx::kQtcCaptureMax || w->find(' ') != std::string::npos) std::abort();
  qbx::RttyQtcReceiveRows rows;
  for (int i = 0; i < 12; ++i) rows.OnCapture(bytes);
  (void)qbx::CheckReceivedQtc(rows);
  return 0;
}
