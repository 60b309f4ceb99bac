// Text in this program is CP932 (Shift-JIS) bytes held in std::string; conversion to UTF-8
// happens only at the Qt edge and for source literals.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qbx {

// True for a Shift-JIS lead byte (0x81-0x9F, 0xE0-0xFC).
constexpr bool IsSjisLeadByte(unsigned char c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Bytes of the character starting at `at` (2 for a lead byte with its trail byte, else 1).
constexpr std::size_t Cp932CharLength(std::string_view text, std::size_t at) {
  return IsSjisLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
}

// UTF-8 -> CP932. Characters CP932 cannot hold become '?'.
std::string Utf8ToCp932(std::string_view utf8);
// CP932 -> UTF-8. Invalid bytes become U+FFFD.
std::string Cp932ToUtf8(std::string_view cp932);

// Shorthand for UTF-8 source literals that enter CP932 data: J("個人局").
inline std::string J(std::string_view utf8) { return Utf8ToCp932(utf8); }

// Bytes CP932 takes for one character given as UTF-8 (1 or 2); 0 when CP932 cannot hold it
// (Utf8ToCp932 would store '?' for it).
std::size_t Cp932CharBytes(std::string_view utf8Char);

// Length (<= maxBytes) at which text can be cut without splitting a double-byte character.
std::size_t SjisSafeCutLength(std::string_view text, std::size_t maxBytes);
// The text cut to at most maxBytes bytes, never splitting a double-byte character.
std::string CutCp932(std::string_view text, std::size_t maxBytes);
// ASCII letters upper-cased; both bytes of a double-byte character kept as they are.
std::string UpperCp932(std::string_view text);

}  // namespace qbx
