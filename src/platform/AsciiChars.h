// Tests of single bytes of a text against the ASCII classes. A byte of 0x80 and up (a CP932
// lead or trail byte, a half-width kana) is in none of them, whether char is signed or not.
// The files share these rather than each keeping its own copy: copies of one name clash when
// a unity build compiles the files in one unit.
#pragma once

namespace qbx {

// The byte as a signed value: 0x80-0xFF come below every ASCII character.
inline int SignedByte(char c) { return static_cast<signed char>(c); }
inline bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
// A blank between words: a space or a tab.
inline bool IsSpaceOrTab(char c) { return c == ' ' || c == '\t'; }
inline char AsciiLower(char c) { return IsAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace qbx
