// Romaji in a received number turned into half-width katakana ("1234TAROU" -> "1234ﾀﾛｳ"), as
// offered by the kana conversion command.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qbx {

struct RomajiKanaEntry {
  const char* romaji;  // upper-case Latin letters (or a blank)
  const char* kana;    // UTF-8 source text of the half-width katakana
};

// The romaji keys with their kana; ended by the key "$".
extern const RomajiKanaEntry RomajiKanaTable[];

// The most bytes a converted exchange holds (the QSO record's limit).
inline constexpr std::size_t kKanaConversionMaxBytes = 29;

// Converts the CP932 text: the leading digits stay, the romaji after them become kana (one
// CP932 byte per kana, voiced marks as separate bytes); lower-case letters, punctuation and
// double-byte characters stay as they are, letter groups without a key stay three characters
// at a time. The result holds at most 29 bytes; conversion stops before a piece that would not
// fit whole.
std::string ConvertRomajiToKana(std::string_view source);

}  // namespace qbx
