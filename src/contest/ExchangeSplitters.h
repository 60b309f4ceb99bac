// Splitters and number formats of exchange texts and list-file lines (CP932 bytes).
// "Above '9'" compares signed bytes, so Shift-JIS bytes never count as letters.
#pragma once

#include <string>
#include <string_view>

namespace qbx {

constexpr std::size_t kListLinePartBytes = 63;

// The display part of a list-file line: the rest of the line after the first word and the
// blanks and tabs that follow it, up to the line end; the first word when it stands alone.
// Either is cut to 63 bytes (never half a character). A line shorter than 4 characters, or
// one without a word, gives an empty output. Returns the position in the line where the
// output starts (0 for a short line; for a line without a word, where the word would start).
int SplitListLine(std::string_view line, std::string& out);

// An all-digit text gives its value and an empty rest. Otherwise the characters before the
// first character above '9' are read as a number and the rest starts at that character;
// without such a character the number is left unchanged and the rest is empty.
void SplitLeadingNumber(std::string_view text, int& number, std::string& rest);

// An empty text gives 1 and the rest " 25"; an all-digit text its value and " 25"; otherwise
// the leading digits give the number (0 when there are none) and the rest starts at the
// first non-digit. (" 25" is the zone that follows the serial in the Volta RTTY exchange.)
void SplitSerialAndZone(std::string_view text, int& number, std::string& rest);

// An all-digit text becomes "%03d". Otherwise the number before the first character above
// '9', the two characters from there and the number after them are rewritten "%03d%s%03d"
// ("1AS7" -> "001AS007"; a missing number counts as 0). A text without a character above
// '9' that is not all digits (empty, "12-3") is left as it is.
void PadExchangeNumbers(std::string& text);

// The IOTA reference of an exchange: the text from its first letter (first byte from 'A'
// upward) on, after PadExchangeNumbers when rewriteNumbers is 1; empty when there is none.
std::string ExtractIotaReference(std::string_view exchange, int rewriteNumbers);

}  // namespace qbx
