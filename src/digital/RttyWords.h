// Word rules of the received RTTY text: the call shape, the cleaning of a word before it is
// offered, the word picked at a click, the Baudot letters/figures swap, the call of a CQ at
// the end of a decoded line, and the digits of a picked exchange.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qbx {

inline constexpr std::size_t kRttyWordMax = 19;  // bytes of a scanned or picked word

// 1 when the word (its first 19 bytes) has the shape of a call sign: at least 3 characters of
// A-Z, a-z, 0-9 and "/", not starting with "/", not a frequency entry, not letters alone, no
// run of 5 letters, neither its first nor its last three characters all digits or "/", not
// starting with "JCC" or "JCG", and at least one digit. Else 0.
int IsCallLikeWord(std::string_view word);

// A word as the candidate call and the Now-Call list take it: at most 19 bytes, control
// characters and DEL dropped, one trailing blank or "-" dropped, a leading "599" dropped from a
// word longer than 3 characters.
std::string CleanRttyWord(std::string_view word);

// The word picked in a line of the receive pane at character position pos (the character
// just left of the click point; below 0 for a click before the line's first character).
// Separators are blank, "-", "." and the end of the line: a separator at pos gives "". The
// word runs to the next separator and takes it along (only characters 0x20-0x7E are taken);
// a trailing blank or "-" is then removed, the word cut to 19 bytes and a leading "599"
// removed from a word longer than 3 characters.
std::string PickRttyWord(std::string_view line, long pos);

// The Baudot letters/figures conversion of a word (US teleprinter ITA2): the first character
// decides the direction (A-Z letters to figures, a figure to letters, anything else nothing);
// characters are converted while they belong to that class.
std::string ConvertLettersFigures(std::string_view word);
// The word of the text around index (separators: bytes 0-32 and ".") converted in place;
// false when the character at index is a separator or outside the text.
bool SwapLettersFiguresAt(std::string& text, std::size_t index);

// The call of a CQ at the end of a decoded text ("CQ DE QQ9ZZ QQ9ZZ K", "QQ9ZZ QQ9ZZ CQ"),
// upper-cased and cut to 19 bytes; "" when there is none.
std::string ExtractCqCallFromText(std::string_view text);

// Every character but 0-9 removed.
std::string KeepDigitsOnly(std::string_view text);

}  // namespace qbx
