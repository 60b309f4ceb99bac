/*
 * Classifies short texts such as calls, locators, dates and exchanges, and trims some of them to a
 * byte limit. The functions keep no state, and the stricter checks build on the simpler ones, as
 * the six-character locator does on the four-character one. Length is tested before characters are
 * indexed, so short or empty input gets the "no" result. The Field Day checks return 1 at once
 * when their rule is not in force.
 */
#include "contest/TextChecks.h"

#include "app/ContestIds.h"
#include "contest/ExchangeText.h"
#include "platform/AsciiChars.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

// The signed comparison puts bytes from 0x80 up below every ASCII bound, so half of a double-byte
// character cannot pass as a letter.
inline bool InRange(char c, char lo, char hi) { return SignedByte(c) >= lo && SignedByte(c) <= hi; }

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

int IsAllDigits(std::string_view text) {
  if (text.empty()) return -1;
  for (char c : text) {
    if (!IsAsciiDigit(c)) return -1;
  }
  return 1;
}

int IsAllLetters(std::string_view text) {
  if (text.empty()) return 0;
  for (char c : text) {
    if (!IsAsciiUpper(c)) return 0;
  }
  return 1;
}

int IsAllAsciiLetters(std::string_view text) {
  if (text.empty()) return 0;
  for (char c : text) {
    if (!IsAsciiUpper(c) && !InRange(c, 'a', 'z')) return 0;
  }
  return 1;
}

int IsUpperAlnum(std::string_view text) {
  if (text.empty()) return -1;
  for (char c : text) {
    if (!IsAsciiUpper(c) && !IsAsciiDigit(c)) return -1;
  }
  return 1;
}

int HasNoUpperLetters(std::string_view text) {
  for (char c : text) {
    if (IsAsciiUpper(c)) return 0;
  }
  return 1;
}

int IsGridLocator4(std::string_view text) {
  if (text.size() != 4) return 0;
  return InRange(text[0], 'A', 'R') && InRange(text[1], 'A', 'R') && IsAsciiDigit(text[2]) &&
                 IsAsciiDigit(text[3])
             ? 1
             : 0;
}

int IsGridLocator6(std::string_view text) {
  if (text.size() != 6) return 0;
  return IsGridLocator4(text.substr(0, 4)) == 1 && InRange(text[4], 'A', 'X') &&
                 InRange(text[5], 'A', 'X')
             ? 1
             : 0;
}

int HasMaritimeMobileSuffix(std::string_view text) {
  return text.size() >= 3 && EndsWith(text, "/MM") ? 1 : -1;
}

int HasAmSuffix(std::string_view text) {
  return text.size() >= 3 && EndsWith(text, "/AM") ? 1 : -1;
}

// Counts the letters that follow a digit 1-8 directly or through other letters. "JA1AB" counts A
// and B and gives 1, while "JA1ABC" counts 3 and gives 0. A '/' ends the run, so the letters of
// "/QRP" are not counted.
int HasTwoLetterSuffix(std::string_view call) {
  if (call.size() <= 2) return 0;
  int count = 0;
  bool outside = true;
  for (std::size_t i = 1; i < call.size(); ++i) {
    const char c = call[i];
    const char p = call[i - 1];
    if (SignedByte(c) >= 'A' && InRange(p, '1', '8')) {
      ++count;
      outside = false;
    } else if (!outside && SignedByte(c) >= 'A' && SignedByte(p) >= 'A') {
      ++count;
    } else if (c == '/') {
      outside = true;
    }
  }
  return count == 2 ? 1 : 0;
}

// Both texts must have 2 characters even though one match is enough: "ME" with an empty text gives
// 0.
int EndsWithMeOrEj(std::string_view a, std::string_view b) {
  if (a.size() < 2 || b.size() < 2) return 0;
  auto meOrEj = [](std::string_view t) { return EndsWith(t, "ME") || EndsWith(t, "EJ"); };
  return meOrEj(b) || meOrEj(a) ? 1 : 0;
}

int IsValidMonthDay(std::string_view text) {
  if (text.size() != 4 || IsAllDigits(text) != 1) return -1;
  const int month = (text[0] - '0') * 10 + (text[1] - '0');
  const int day = (text[2] - '0') * 10 + (text[3] - '0');
  return month >= 1 && month <= 12 && day >= 1 && day <= 31 ? 1 : -1;
}

// Walks from the start because a trail byte can look like an ordinary character when seen alone.
// With n = 2, an 'A' followed by a double-byte character is cut to "A", since that character would
// end at byte 3.
int TruncateSjis(std::string& text, std::size_t n) {
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const bool dbcs = IsSjisLeadByte(c) && i + 1 < text.size() &&
                      static_cast<unsigned char>(text[i + 1]) >= 0x40 &&
                      static_cast<unsigned char>(text[i + 1]) <= 0xFC;
    const std::size_t width = dbcs ? 2 : 1;
    if (i + width > n) {
      text.resize(i);
      return 1;
    }
    i += width;
  }
  return 0;
}

void StripLeadingNonLetters(std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && SignedByte(text[i]) < 'A') ++i;
  text = CutCp932(std::string_view(text).substr(i), 31);
}

int HasAreaCode31To35(std::string_view received, std::string_view sent, ModeCode mode) {
  // Works on copies, since the report is removed in place.
  std::string rcvd(received);
  std::string own(sent);
  StripReportFromExchange(rcvd, mode);
  StripReportFromExchange(own, mode);
  auto area31To35 = [](const std::string& t) {
    return t.size() >= 2 && t[0] == '3' && t[1] >= '1' && t[1] <= '5';
  };
  return area31To35(own) || area31To35(rcvd) ? 1 : 0;
}

int CheckFieldDayPortable(std::string_view call, const FieldDayRuleState& state) {
  // The rule applies only when all four conditions hold; failing one is enough for no objection.
  if (state.contestNo != kContestFieldDay || !state.oldRules || state.pointTwice > 0 ||
      !state.fdayFixError) {
    return 1;
  }
  std::string copy;
  if (CopyCallFindSlash(copy, call) == 0) return -1;
  // Writing i + 1 < size avoids the wrap-around that size - 1 would give on an empty text. The
  // search goes on past a slash without a digit, so "/P/1" still passes.
  for (std::size_t i = 0; i + 1 < copy.size(); ++i) {
    if (copy[i] == '/' && IsAsciiDigit(copy[i + 1])) return 1;
  }
  return -1;
}

int IsFieldDayTimeValid(std::int64_t qsoTime, int contestNo, bool fdayMorning) {
  if (contestNo != kContestFieldDay || !fdayMorning) return 1;
  const int hour = LocalFields(qsoTime).hour;
  // Only the hour counts, so 11:59 passes and 12:00 does not.
  return hour >= 6 && hour <= 11 ? 1 : -1;
}

}  // namespace qbx
