// Call-sign tests shared by the entity lookup and the contest rules.
#pragma once

#include <string_view>

namespace qbx {

// Does the text (a call) fit a DXCC.md key pattern? Position by position: "*" matches the
// rest; the pattern's end matches the text's end or a blank; "." matches a digit (and the
// rest); "?" matches any one character; anything else must be equal. 1 fits, -1 does not.
int MatchPrefixPattern(std::string_view text, std::string_view pattern);

// 1 when the call is Japanese (J A-S, 7 J-N, 8 J-N, except the calls 8J1RL and 8J1RM; a
// portable suffix "/digit", "/P", "/R" or "/QRP" is allowed; "/JD1" only with allowJd 1;
// "JD" counts only with allowJd 1), else 0.
int IsJaCall(std::string_view call, int allowJd);

// The call up to its first blank (or NUL), and the index of its last "/" (0 when there is
// none or only one in the first position).
std::string_view CallWord(std::string_view call);
std::size_t LastSlashIndex(std::string_view word);

}  // namespace qbx
