// The tolerant call comparison and the same-day tests of the dupe search.
#pragma once

#include <cstdint>
#include <string_view>

namespace qbx {

// 0 when a stored call and a typed call count as the same station, else -1 or 1 (the order
// of the first differing byte, taken signed). A portable suffix is ignored in either role
// (JA1ABC = JA1ABC/1 = JA1ABC/P = JA1ABC/QRP); a stored one-character area suffix equals any
// typed suffix (stored JA1ABC/3 = typed JA1ABC/1 or JA1ABC/QRP); prefixed forms (KH6/JA1ABC)
// never equal the plain call. A text ends at its end or at a NUL byte.
int CompareCall(std::string_view stored, std::string_view typed);

// The part of a call before its first "/" (or before a NUL). Two calls that CompareCall
// finds equal always share it, so it is a safe key for an index of the log by call.
std::string_view CallIndexKey(std::string_view call);

// 0 when both instants fall on the same local calendar date, else -1.
int IsSameLocalDay(std::int64_t a, std::int64_t b);
// 0 when both instants fall on the same UTC date, else -1.
int IsSameUtcDay(std::int64_t a, std::int64_t b);

}  // namespace qbx
