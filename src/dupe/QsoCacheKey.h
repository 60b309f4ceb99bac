// The dupe key of a call (its base call) and where the QSO cache files it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qbx {

// Longest key kept (a longer call is cut, never inside a double-byte character).
constexpr std::size_t kBaseCallMaxLength = 19;

// The dupe key of a call: JA1ABC/1 -> JA1ABC, JA1ABC/QRP -> JA1ABC, W1AW/KH6 -> W1AW,
// KH6/W1AW -> W1AW, JA1ABC/1/P -> JA1ABC/1. The call is read up to its first blank.
// Returns 0 with an empty key for an empty call, else 1.
int GetBaseCall(std::string& key, std::string_view call);
std::string GetBaseCall(std::string_view call);

// Home bucket of a key among `buckets`: h = sum of (c[i] + i) << i over the key's bytes taken
// unsigned, in 32 bits, modulo the bucket count. For ASCII keys this is the classic placement.
std::uint32_t QsoCacheHash(std::string_view key);
int QsoCacheHomeBucket(std::string_view key, int buckets);

// True when every byte of the key is ASCII (only such keys are cached).
bool IsCacheableKey(std::string_view key);

}  // namespace qbx
