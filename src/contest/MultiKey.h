// Multiplier keys and the codes of the multiplier list files: comparison with wildcards and
// the masks that turn a matched exchange into the key under which a list line counts.
// Texts are CP932 bytes; a text ends at its end or at a NUL byte, whichever comes first.
#pragma once

#include <string>
#include <string_view>

namespace qbx {

// Compares two keys byte by byte as signed 8-bit values (so Shift-JIS bytes sort below ASCII
// and even below the end of a text). On either side '?' matches any one character (not the
// end) and '*' ends the comparison as equal. Returns -1, 0 or 1.
int CompareMultiKey(std::string_view a, std::string_view b);

// The user-defined contest's pattern compare; only the pattern holds wildcards: '?' and '#'
// match any one character (not the end), '*' matches the rest, '%' matches a rest made only
// of the letters A-Z (an empty rest included; else -1). Returns -1, 0 or 1.
int MatchUserPattern(std::string_view pattern, std::string_view text);
inline int CompareUserPattern(std::string_view pattern, std::string_view text) {
  return MatchUserPattern(pattern, text);
}

// After a list code matched the key: a '?' of the code puts a blank at the same place of the
// key, a '*' ends the key there. Places beyond the key's end are left alone.
void ApplyWildcardMask(std::string_view code, std::string& key);
// The same for the user-defined contest's patterns: '?' a blank, '*' and '%' end the key,
// '#' keeps the key's character.
void ApplyUserWildcardMask(std::string_view pattern, std::string& key);
inline void ApplyUserPatternMask(std::string_view pattern, std::string& key) {
  ApplyUserWildcardMask(pattern, key);
}

// True when the text holds '?' or '*' anywhere: such a text is a search pattern, never a key
// that can be stored in the sorted worked list.
bool HasMultiWildcard(std::string_view text);

}  // namespace qbx
