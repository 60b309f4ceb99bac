// Small tests and edits on CP932 texts shared by the contest rules, the exchange handling and
// the reference-data code. Bytes are compared as signed 8-bit values: every byte 0x80-0xFF
// (a Shift-JIS lead byte, half-width katakana) lies below '0' and is never a letter or digit.
// Results follow the program's convention: 1 for yes, 0 or -1 for no as each function says;
// compare with the values, never test a result as a truth value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/ModeCode.h"

namespace qbx {

// 1 when non-empty and every character is 0-9, else -1.
int IsAllDigits(std::string_view text);
// 1 when non-empty and every character is A-Z, else 0.
int IsAllLetters(std::string_view text);
// 1 when non-empty and every character is A-Z or a-z, else 0.
int IsAllAsciiLetters(std::string_view text);
// 1 when non-empty and every character is A-Z or 0-9, else -1.
int IsUpperAlnum(std::string_view text);
inline int IsAllUpperAlnum(std::string_view text) { return IsUpperAlnum(text); }
// 1 when no character is A-Z (also for an empty text), else 0.
int HasNoUpperLetters(std::string_view text);
// 1 for exactly A-R A-R 0-9 0-9 (upper case only), else 0.
int IsGridLocator4(std::string_view text);
// 1 for exactly A-R A-R 0-9 0-9 A-X A-X (upper case only), else 0.
int IsGridLocator6(std::string_view text);
// 1 when the text has 3 characters or more and ends "/MM", else -1.
int HasMaritimeMobileSuffix(std::string_view text);
inline int IsMaritimeMobileCall(std::string_view call) { return HasMaritimeMobileSuffix(call); }
// 1 when the text has 3 characters or more and ends "/AM", else -1.
int HasAmSuffix(std::string_view text);
inline int IsAeronauticalMobileCall(std::string_view call) { return HasAmSuffix(call); }
// 1 when the call's suffix (the letters after a digit 1-8) has exactly two letters, else 0.
int HasTwoLetterSuffix(std::string_view call);
// 1 when both texts have at least 2 characters and b or a ends "ME" or "EJ", else 0.
int EndsWithMeOrEj(std::string_view a, std::string_view b);
// The same under the name of the Mie rules: the exchange and the sent exchange.
inline int EndsInMieMark(std::string_view exchange, std::string_view sent) { return EndsWithMeOrEj(exchange, sent); }
// 1 for 4 digits MMDD with month 1-12 and day 1-31 (compared as numbers), else -1.
int IsValidMonthDay(std::string_view text);
// Cuts the text to at most n bytes without splitting a double-byte character.
// 1 when the text was cut, 0 when it already fitted.
int TruncateSjis(std::string& text, std::size_t n);
// Drops the leading characters below 'A' (blanks, digits, punctuation, every Shift-JIS byte)
// and keeps at most 31 bytes of the rest.
void StripLeadingNonLetters(std::string& text);

// 1 when the sent or the received exchange, its report removed for the mode, begins with
// '3' followed by '1'-'5' (the area codes 31-35), else 0.
int HasAreaCode31To35(std::string_view received, std::string_view sent, ModeCode mode);

// What the Field Day fixed-station rule reads of the entry view and the settings.
struct FieldDayRuleState {
  int contestNo = 0;        // the running contest
  bool oldRules = false;    // the log follows the older rules of the JARL main contests
  int pointTwice = 0;       // [Point] twice
  bool fdayFixError = false;  // [CurrentData] FdayFixError
};
// The Field Day rule that a QSO with a fixed station does not count: 1 (no objection) or -1
// when the rule applies and the call carries no portable area ("/1").
int CheckFieldDayPortable(std::string_view call, const FieldDayRuleState& state);

// The Field Day morning rule: -1 when contest 64 runs with [CurrentData] FdayMorning on and
// the QSO's local hour (system time zone) is outside 6-11, else 1.
int IsFieldDayTimeValid(std::int64_t qsoTime, int contestNo, bool fdayMorning);

}  // namespace qbx
