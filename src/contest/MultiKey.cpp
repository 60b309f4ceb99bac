/*
 * Compares keys with wildcard codes and rewrites a key by the code that matched it. The compare
 * functions only order or match and change nothing; the mask functions assume a match was already
 * found and edit the key in place, position by position.
 */
#include "contest/MultiKey.h"

#include <cstddef>

namespace qbx {
namespace {

// The byte at position i as a signed value; 0 past the end.
inline signed char At(std::string_view s, std::size_t i) {
  return i < s.size() ? static_cast<signed char>(s[i]) : 0;
}

inline int Sign(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace

int CompareMultiKey(std::string_view a, std::string_view b) {
  for (std::size_t i = 0;; ++i) {
    const signed char ca = At(a, i);
    const signed char cb = At(b, i);
    // Both ends are tested first, and '?' needs a character opposite, so "A?" against "A" gives 1.
    // '*' also matches the end: "JA*" equals "JA".
    if (ca == 0 && cb == 0) return 0;
    if (ca == '?' && cb != 0) continue;
    if (cb == '?' && ca != 0) continue;
    if (ca == '*' || cb == '*') return 0;
    if (ca != cb) return Sign(ca, cb);
  }
}

int MatchUserPattern(std::string_view pattern, std::string_view text) {
  for (std::size_t i = 0;; ++i) {
    const signed char pc = At(pattern, i);
    const signed char tc = At(text, i);
    if (pc == 0) return tc == 0 ? 0 : Sign(0, tc);
    if ((pc == '?' || pc == '#') && tc != 0) continue;
    if (pc == '*') return 0;
    if (pc == '%') {
      // The scan starts at the '%' position itself, so the pattern "1%" accepts "1AB" and "1" but
      // gives -1 for "1A2".
      for (std::size_t k = i;; ++k) {
        const signed char c = At(text, k);
        if (c == 0) return 0;
        if (c < 'A' || c > 'Z') return -1;
      }
    }
    if (pc != tc) return Sign(pc, tc);
  }
}

void ApplyWildcardMask(std::string_view code, std::string& key) {
  for (std::size_t i = 0; i < code.size() && code[i] != 0; ++i) {
    // Code "1*" cuts key "123" to "1"; code "12?" turns "12A" into "12" and a blank.
    if (code[i] == '*') {
      if (i < key.size()) key.resize(i);
      return;
    }
    if (i >= key.size()) return;
    if (code[i] == '?') key[i] = ' ';
  }
}

void ApplyUserWildcardMask(std::string_view pattern, std::string& key) {
  for (std::size_t i = 0; i < pattern.size() && pattern[i] != 0; ++i) {
    if (pattern[i] == '*' || pattern[i] == '%') {
      if (i < key.size()) key.resize(i);
      return;
    }
    if (i >= key.size()) return;
    if (pattern[i] == '?') key[i] = ' ';
  }
}

bool HasMultiWildcard(std::string_view text) {
  for (char c : text) {
    if (c == 0) break;
    if (c == '?' || c == '*') return true;
  }
  return false;
}

}  // namespace qbx
