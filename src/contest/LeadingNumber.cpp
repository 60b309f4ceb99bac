/*
 * Parses a signed decimal number by hand, giving value and end position together; LeadingNumber is
 * the same read from position 0 without the position.
 */
#include "contest/LeadingNumber.h"

#include <climits>

namespace qbx {
namespace {

// White space as the C library's "%s" and "%d" see it.
inline bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

LeadingNumberRead ReadLeadingNumber(std::string_view s, std::size_t pos) {
  LeadingNumberRead p;
  std::size_t i = pos;
  while (i < s.size() && IsSpace(s[i])) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }
  long long v = 0;
  bool any = false;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    any = true;
    // Growth stops once v passes 2147483648, so v never exceeds 21474836489 and cannot overflow,
    // yet stays large enough for the clamp below. Further digits are still skipped, so end lies
    // after all of them.
    if (v <= static_cast<long long>(INT_MAX) + 1) v = v * 10 + (s[i] - '0');
    ++i;
  }
  // A sign without digits counts as no number; end then stays 0.
  if (!any) return p;
  if (negative) v = -v;
  if (v > INT_MAX) v = INT_MAX;
  if (v < INT_MIN) v = INT_MIN;
  p.ok = true;
  p.value = static_cast<int>(v);
  p.end = i;
  return p;
}

std::optional<int> LeadingNumber(std::string_view text) {
  const LeadingNumberRead p = ReadLeadingNumber(text, 0);
  if (!p.ok) return std::nullopt;
  return p.value;
}

}  // namespace qbx
