// The code lists of a user-defined contest file, and the YBDXPI station list. Texts are CP932.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scoring/MultiListFiles.h"

namespace qbx {

// Longest name of a user-defined list (cut, never inside a double-byte character), longest
// '&' code, most '&' lines that count, longest word of a line.
inline constexpr std::size_t kUserListNameMax = 40;
inline constexpr std::size_t kUserAltCodeMax = 7;
inline constexpr std::size_t kUserAltCodeCount = 32;
inline constexpr std::size_t kUserListCellMax = 255;

struct UserListEntry {
  std::string code;  // a code pattern (MatchUserPattern), or a call, or an alternative code
  std::string name;  // empty for '$' and '&' lines
  int points = 0;
};

// The file with points, read as "%s%s%d" entries up to the first entry whose first word
// begins with '%': '$' entries are special stations (second word the call, third its points),
// '&' entries alternative codes (second word, at most 7 bytes; only the first 32 count), the
// others code patterns with their name (at most 40 bytes) and points.
struct UserPointsList {
  std::vector<UserListEntry> codes;
  std::vector<UserListEntry> stations;
  std::vector<UserListEntry> alternatives;
};
UserPointsList ParseUserPointsList(std::string_view text);

// The file without points: "%s%s" entries with their names cut to 40 bytes.
std::vector<UserListEntry> ParseUserPairsList(std::string_view text);

// YBDXPI_List.MD: 1 when a line equals the whole call. Lines beginning with '<' or shorter
// than two bytes are skipped; after its line end a line loses its trailing blanks and tabs,
// or, when it has none, its last character. A missing file is silent (0).
int IsYbdxpiListed(MultiListFiles& files, std::string_view call);

}  // namespace qbx
