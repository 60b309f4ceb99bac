/*
 * Compares calls with a tolerance for portable suffixes, cuts out the part that equal calls share,
 * and tests two times for the same date.
 */
#include "dupe/DupeSearchCall.h"

#include "platform/Clock.h"

namespace qbx {

namespace {

// The byte at i as a signed character, 0 past the end.
inline signed char At(std::string_view s, std::size_t i) {
  return i < s.size() ? static_cast<signed char>(s[i]) : 0;
}

}  // namespace

int CompareCall(std::string_view s, std::string_view t) {
  for (std::size_t i = 0;; ++i) {
    const signed char sc = At(s, i);
    const signed char tc = At(t, i);
    // These tests come before the byte order, which would call the plain and the suffixed form
    // different.
    if (sc == 0 && tc == '/') return 0;
    if (tc == 0 && sc == '/') return 0;
    if (sc == '/' && tc == '/') {
      const signed char next = At(s, i + 1);
      // Stored JA1ABC/3 equals typed JA1ABC/1 here; stored JA1ABC/P against JA1ABC/QRP goes on to
      // P < Q and gives -1. Both equal plain JA1ABC, so the result is no sort order.
      if (next != 0 && At(s, i + 2) == 0 && next <= '9') return 0;
      continue;
    }
    if (sc < tc) return -1;
    if (sc > tc) return 1;
    if (sc == 0) return 0;
  }
}

std::string_view CallIndexKey(std::string_view call) {
  std::size_t end = 0;
  while (end < call.size() && call[end] != '/' && call[end] != '\0') ++end;
  return call.substr(0, end);
}

int IsSameLocalDay(std::int64_t a, std::int64_t b) {
  const TimeFields fa = LocalFields(a);
  const TimeFields fb = LocalFields(b);
  return fa.year == fb.year && fa.month == fb.month && fa.day == fb.day ? 0 : -1;
}

int IsSameUtcDay(std::int64_t a, std::int64_t b) {
  const TimeFields fa = UtcFields(a);
  const TimeFields fb = UtcFields(b);
  return fa.year == fb.year && fa.month == fb.month && fa.day == fb.day ? 0 : -1;
}

}  // namespace qbx
