/*
 * Cuts exchange texts and list lines into parts and brings numbers to three digits. The exchange
 * functions treat an all-digit text as a case of its own, then look for the point where the number
 * ends. That point differs: some stop at the first character above '9', SplitSerialAndZone at the
 * first non-digit. ExtractIotaReference can run PadExchangeNumbers first, so a change to the
 * padding also changes the references it returns.
 */
#include "contest/ExchangeSplitters.h"

#include <cstdio>

#include "contest/LeadingNumber.h"
#include "contest/TextChecks.h"
#include "platform/AsciiChars.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

inline bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// The leading number as the C library's atoi reads it, held to the int range; 0 without one.
int ReadInt(std::string_view text) { return LeadingNumber(text).value_or(0); }

// Blanks, dots and minus signs do not end the search, but ':' does, as it sorts just after '9'.
std::size_t FirstAboveNine(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (SignedByte(text[i]) > '9') return i;
  }
  return std::string_view::npos;
}

std::string Format03(int v) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%03d", v);
  return buffer;
}

// "%03d" of an all-digit text of any length.
std::string Pad03Digits(std::string_view digits) {
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  std::string out(digits);
  if (out.size() < 3) out.insert(0, 3 - out.size(), '0');
  return out;
}

}  // namespace

int SplitListLine(std::string_view line, std::string& out) {
  out.clear();
  if (line.size() < 4) return 0;
  std::size_t i = 0;
  while (i < line.size() && IsSpaceOrTab(line[i])) ++i;
  const std::size_t wordStart = i;
  while (i < line.size() && !IsSpaceOrTab(line[i]) && !IsLineEnd(line[i])) ++i;
  if (i == wordStart) return static_cast<int>(wordStart);
  // A provisional result, replaced below when more text follows: "JA1 Tokyo" ends with "Tokyo" and
  // returns 4.
  out = CutCp932(line.substr(wordStart, i - wordStart), kListLinePartBytes);
  while (i < line.size() && IsSpaceOrTab(line[i])) ++i;
  if (i == line.size() || IsLineEnd(line[i])) return static_cast<int>(wordStart);
  std::size_t end = i;
  while (end < line.size() && !IsLineEnd(line[end])) ++end;
  out = CutCp932(line.substr(i, end - i), kListLinePartBytes);
  return static_cast<int>(i);
}

void SplitLeadingNumber(std::string_view text, int& number, std::string& rest) {
  if (IsAllDigits(text) == 1) {
    number = ReadInt(text);
    rest.clear();
    return;
  }
  const std::size_t at = FirstAboveNine(text);
  // The number is not written on this path, so the caller must have set it beforehand.
  if (at == std::string_view::npos) {
    rest.clear();
    return;
  }
  number = ReadInt(text.substr(0, at));
  rest.assign(text.substr(at));
}

void SplitSerialAndZone(std::string_view text, int& number, std::string& rest) {
  if (text.empty()) {
    number = 1;
    rest = " 25";
    return;
  }
  if (IsAllDigits(text) == 1) {
    number = ReadInt(text);
    rest = " 25";
    return;
  }
  std::size_t i = 0;
  while (i < text.size() && IsAsciiDigit(text[i])) ++i;
  number = ReadInt(text.substr(0, i));
  // The separator stays in the rest: "12 25" gives 12 and " 25", the same form as the default.
  rest.assign(text.substr(i));
}

void PadExchangeNumbers(std::string& text) {
  if (IsAllDigits(text) == 1) {
    // Works on the characters, so a long number cannot overflow: "0012345" becomes "12345".
    text = Pad03Digits(text);
    return;
  }
  const std::size_t at = FirstAboveNine(text);
  if (at == std::string::npos) return;
  const int first = ReadInt(std::string_view(text).substr(0, at));
  const std::string middle = text.substr(at, 2);
  std::size_t from = at + 2;
  std::size_t end = from;
  while (end < text.size() && SignedByte(text[end]) <= '9') ++end;
  // When the letter is the last character, from lies past the end and substr would throw; the test
  // gives 0 instead, so "5A" becomes "005A000".
  const int second = from < text.size() ? ReadInt(std::string_view(text).substr(from, end - from)) : 0;
  text = Format03(first) + middle + Format03(second);
}

// With rewriting "1AS7" gives "AS007", without it "AS7".
std::string ExtractIotaReference(std::string_view exchange, int rewriteNumbers) {
  std::string copy(exchange);
  if (rewriteNumbers == 1) PadExchangeNumbers(copy);
  for (std::size_t i = 0; i < copy.size(); ++i) {
    if (SignedByte(copy[i]) >= 'A') return copy.substr(i);
  }
  return {};
}

}  // namespace qbx
