// The rate graph's model file reader over any bytes: never more than 256 counts, a title of
// at most 128 bytes, and a model it takes is written as 262 + 2N bytes that read the same again.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tools/RefQsoData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  qbx::RateModel model;
  if (!qbx::DecodeRateModel(bytes, model)) return 0;
  if (model.used < 0 || model.used > qbx::kRateBuckets || model.title.size() > qbx::kRateTitleBytes) std::abort();
  for (int i = model.used; i < qbx::kRateBuckets; ++i) {
    if (model.counts[i] != 0) std::abort();
  }
  const std::string written = qbx::EncodeRateModel(model);
  if (written.size() != qbx::kRefQsoDataFixedBytes + 2 * static_cast<std::size_t>(model.used)) std::abort();
  qbx::RateModel again;
  if (!qbx::DecodeRateModel(written, again) || again.used != model.used || again.counts != model.counts ||
      again.maximum != model.maximum || again.total != model.total)
    std::abort();
  return 0;
}
