// The base call of a call: the station it names without its portable or prefix part. It is the
// dupe key of the QSO cache and the call some contest rules look up.
#pragma once

#include <cstddef>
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

}  // namespace qbx
