/*
 * Places a dupe key by a position-weighted byte sum.
 */
#include "dupe/QsoCacheKey.h"

namespace qbx {

std::uint32_t QsoCacheHash(std::string_view key) {
  std::uint32_t h = 0;
  // For "AB" the sum is 65 + (66 + 1) * 2 = 199; masking the shift keeps it below 32 for long
  // keys.
  for (std::size_t i = 0; i < key.size(); ++i)
    h += (static_cast<std::uint32_t>(static_cast<unsigned char>(key[i])) + static_cast<std::uint32_t>(i))
         << (i & 31);
  return h;
}

int QsoCacheHomeBucket(std::string_view key, int buckets) {
  return static_cast<int>(QsoCacheHash(key) % static_cast<std::uint32_t>(buckets));
}

bool IsCacheableKey(std::string_view key) {
  for (char c : key)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace qbx
