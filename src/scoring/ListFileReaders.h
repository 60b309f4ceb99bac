// Taking a multiplier list file (.md, CP932 text) apart, in the four ways the lists are read.
// The readers work on the file's whole text; CRLF and LF line ends and a last line without a
// line end read the same.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qbx {

// Longest word or code of a list (longer words are cut, never inside a double-byte char).
inline constexpr std::size_t kListWordMax = 31;
// Longest line of the line-based lists (the rest of a longer line is dropped).
inline constexpr std::size_t kListLineMax = 2047;
inline constexpr std::size_t kShortListLineMax = 1023;

// Words: every blank-, tab- or line-end-separated word is one entry; line ends carry no
// meaning.
std::vector<std::string> ListWords(std::string_view text);

struct ListPair {
  std::string code, name;
};
// Word pairs, code then name; a line with a single word shifts everything after it. A last
// lone word is a code with an empty name.
std::vector<ListPair> ListWordPairs(std::string_view text);

struct ListTriple {
  std::string code, name;
  int points = 0;
};
// Word triples, code, name and points (the leading number of the third word, 0 when it has
// none or is missing).
std::vector<ListTriple> ListWordTriples(std::string_view text);

// The user-defined contest file with points: "%s%s%d" triples as ListWordTriples reads them,
// but with the second word kept up to 255 bytes (names are cut by their reader), up to and
// including the first triple whose first word begins with '%' (the end of the code list).
std::vector<ListTriple> ListUserTriples(std::string_view text);

// Lines, each cut to maxLength bytes.
std::vector<std::string> ListLines(std::string_view text, std::size_t maxLength = kListLineMax);

// Up to count decimal numbers separated by white space; reading stops at the first word that
// does not begin with a number (as the C library's "%d" does).
std::vector<int> ListNumbers(std::string_view text, std::size_t count);

// The first word of a line, and the rest of the line after the blanks and tabs that follow it.
struct LineFirstWord {
  std::string word, rest;
};
LineFirstWord SplitFirstWord(std::string_view line);

// A line of a special-station list: a call and its points (1 when the line has no number).
struct LineKeyNumber {
  std::string key;
  int number = 1;
};
LineKeyNumber ParseKeyNumberLine(std::string_view line);

}  // namespace qbx
