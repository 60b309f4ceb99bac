// Where the QSO cache files a dupe key (the base call, contest/BaseCall.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qbx {

// Home bucket of a key among `buckets`: h = sum of (c[i] + i) << i over the key's bytes taken
// unsigned, in 32 bits, modulo the bucket count. For ASCII keys this is the classic placement.
std::uint32_t QsoCacheHash(std::string_view key);
int QsoCacheHomeBucket(std::string_view key, int buckets);

// True when every byte of the key is ASCII (only such keys are cached).
bool IsCacheableKey(std::string_view key);

}  // namespace qbx
