/*
 * Judges calls by their characters alone, with no table and no state. IsJaCall cuts the call to
 * its word, lets the suffix rule it out or decide it, and only then looks at the first two
 * characters.
 */
#include "dupe/EntityCallMatch.h"

namespace qbx {

int MatchPrefixPattern(std::string_view text, std::string_view pattern) {
  for (std::size_t i = 0;; ++i) {
    // The star is tested before the text's end, so "JA*" fits "JA"; "?" is tested after it, so
    // "K?" does not fit "K".
    if (i < pattern.size() && pattern[i] == '*') return 1;
    if (i >= pattern.size()) return (i >= text.size() || text[i] == ' ') ? 1 : -1;
    const char p = pattern[i];
    if (p == '.') return (i < text.size() && text[i] >= '0' && text[i] <= '9') ? 1 : -1;
    if (i >= text.size()) return -1;
    if (p == '?') continue;
    if (p != text[i]) return -1;
  }
}

std::string_view CallWord(std::string_view call) {
  // The explicit length 2 keeps the NUL in the set; a plain literal would end at the blank.
  const std::size_t end = call.find_first_of(std::string_view(" \0", 2));
  return end == std::string_view::npos ? call : call.substr(0, end);
}

std::size_t LastSlashIndex(std::string_view word) {
  const std::size_t slash = word.rfind('/');
  return slash == std::string_view::npos ? 0 : slash;
}

int IsJaCall(std::string_view call, int allowJd) {
  const std::string_view word = CallWord(call);
  if (word.size() <= 2) return 0;
  const std::size_t slash = LastSlashIndex(word);
  if (slash > 0) {
    const std::string_view suffix = word.substr(slash + 1);
    const bool portable = (suffix.size() == 1 && suffix[0] >= '0' && suffix[0] <= '9') ||
                          suffix == "P" || suffix == "R" || (word.size() >= 4 && suffix == "QRP");
    // "JA1ABC/1" goes on to the prefix test, "JA1ABC/W6" gives 0, and "/JD1" with allowJd 1 gives
    // 1 whatever stands before the slash.
    if (!portable) return (suffix == "JD1" && allowJd == 1) ? 1 : 0;
  }
  const char a = word[0], b = word[1];
  if (a == 'J' && b >= 'A' && b <= 'S') return (b == 'D' && allowJd != 1) ? 0 : 1;
  if (a == '7' && b >= 'J' && b <= 'N') return 1;
  if (a == '8' && b >= 'J' && b <= 'N') return (word == "8J1RL" || word == "8J1RM") ? 0 : 1;
  return 0;
}

}  // namespace qbx
