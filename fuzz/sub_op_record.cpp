// A received QS record: decoding never reads outside its 163 bytes, and what it accepts has a
// mode and band of the tables and texts within their fields; encoding it again and decoding
// gives the same call, band, mode, time and flag (the sent exchange's setter drops leading
// blanks, so the texts may settle on the second pass).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "net/SubOpQsoRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<qbx::CQsoData> q = qbx::DecodeSubOpQsoRecord(bytes);
  if (!q) return 0;
  if (q->GetMode() >= qbx::kModeCount || q->GetBand() >= qbx::kBandCount) std::abort();
  if (std::strlen(q->GetCall()) > 19 || std::strlen(q->GetOperator()) > 19 || std::strlen(q->GetRemarks()) > 49)
    std::abort();
  const std::optional<qbx::CQsoData> again = qbx::DecodeSubOpQsoRecord(qbx::EncodeSubOpQsoRecord(*q));
  if (!again || std::strcmp(again->GetCall(), q->GetCall()) != 0 || again->GetMode() != q->GetMode() ||
      again->GetBand() != q->GetBand() || again->GetTime() != q->GetTime() || again->GetDupeFlag() != q->GetDupeFlag())
    std::abort();
  return 0;
}
