/*
 * Runs the text checks and text editing functions on tables of inputs with exact expected results.
 * The pure checks share one table through std::function, while functions that take other arguments
 * or change their text have their own case type and loop. Many inputs are CP932 bytes built with
 * J(), because double-byte and half-width characters are where byte-by-byte checks can go wrong.
 * Expected values are compared as integers, since the checks do not agree on one value for "no".
 */
#include <gtest/gtest.h>

#include <functional>

#include "contest/TextChecks.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

struct TextCase {
  // Printed when a case fails, as a std::function cannot name its target.
  const char* name;
  std::function<int(std::string_view)> fn;
  std::string text;
  int want;
};

TEST(TextChecks, CharacterClassTests) {
  const std::string kana = J("ﾏﾙﾁ");        // half-width katakana: bytes above 0x7F
  const std::string kanji = J("個人");      // second bytes may lie in the ASCII range
  // Failure is -1 for some checks and 0 for others, so a result must not be used as a bool: -1
  // would count as true. Empty text differs too: IsAllDigits gives -1, IsAllLetters 0 and
  // HasNoUpperLetters 1. IsValidMonthDay accepts "0231", so the day is not checked against the
  // length of the month.
  const TextCase cases[] = {
      {"IsAllDigits", IsAllDigits, "", -1},
      {"IsAllDigits", IsAllDigits, "0", 1},
      {"IsAllDigits", IsAllDigits, "0123456789", 1},
      {"IsAllDigits", IsAllDigits, "12A", -1},
      {"IsAllDigits", IsAllDigits, "12 ", -1},
      {"IsAllDigits", IsAllDigits, kana, -1},
      {"IsAllLetters", IsAllLetters, "", 0},
      {"IsAllLetters", IsAllLetters, "ABZ", 1},
      {"IsAllLetters", IsAllLetters, "AbC", 0},
      {"IsAllLetters", IsAllLetters, "A" + kana, 0},
      {"IsAllAsciiLetters", IsAllAsciiLetters, "", 0},
      {"IsAllAsciiLetters", IsAllAsciiLetters, "AbzZ", 1},
      {"IsAllAsciiLetters", IsAllAsciiLetters, "Ab1", 0},
      {"IsAllAsciiLetters", IsAllAsciiLetters, kanji, 0},
      {"IsUpperAlnum", IsUpperAlnum, "", -1},
      {"IsUpperAlnum", IsUpperAlnum, "F5ABC", 1},
      {"IsUpperAlnum", IsUpperAlnum, "f5", -1},
      {"IsUpperAlnum", IsUpperAlnum, "F5/P", -1},
      {"HasNoUpperLetters", HasNoUpperLetters, "", 1},
      {"HasNoUpperLetters", HasNoUpperLetters, "a1", 1},
      {"HasNoUpperLetters", HasNoUpperLetters, "a1B", 0},
      {"HasNoUpperLetters", HasNoUpperLetters, kana, 1},
      {"IsGridLocator4", IsGridLocator4, "FN20", 1},
      {"IsGridLocator4", IsGridLocator4, "RR99", 1},
      {"IsGridLocator4", IsGridLocator4, "SA00", 0},
      {"IsGridLocator4", IsGridLocator4, "fn20", 0},
      {"IsGridLocator4", IsGridLocator4, "FN2", 0},
      {"IsGridLocator4", IsGridLocator4, "FN20A", 0},
      {"IsGridLocator6", IsGridLocator6, "FN20AB", 1},
      {"IsGridLocator6", IsGridLocator6, "PM95XX", 1},
      {"IsGridLocator6", IsGridLocator6, "FN20YA", 0},
      {"IsGridLocator6", IsGridLocator6, "FN20", 0},
      {"IsGridLocator6", IsGridLocator6, "FN20ab", 0},
      {"IsGridLocator6", IsGridLocator6, "SN20AB", 0},
      {"HasMaritimeMobileSuffix", HasMaritimeMobileSuffix, "/MM", 1},
      {"HasMaritimeMobileSuffix", HasMaritimeMobileSuffix, "QQ1ABC/MM", 1},
      {"HasMaritimeMobileSuffix", HasMaritimeMobileSuffix, "MM", -1},
      {"HasMaritimeMobileSuffix", HasMaritimeMobileSuffix, "QQ1ABC/AM", -1},
      {"HasAmSuffix", HasAmSuffix, "QQ1ABC/AM", 1},
      {"HasAmSuffix", HasAmSuffix, "AM", -1},
      {"HasTwoLetterSuffix", HasTwoLetterSuffix, "QQ1AB", 1},
      {"HasTwoLetterSuffix", HasTwoLetterSuffix, "QQ1ABC", 0},
      {"HasTwoLetterSuffix", HasTwoLetterSuffix, "QQ1AB/3", 1},
      {"HasTwoLetterSuffix", HasTwoLetterSuffix, "QQ0AB", 0},
      {"HasTwoLetterSuffix", HasTwoLetterSuffix, "QQ9AB", 0},
      {"HasTwoLetterSuffix", HasTwoLetterSuffix, "7Q1AB", 0},
      {"HasTwoLetterSuffix", HasTwoLetterSuffix, "QQ1A2B", 1},  // a digit inside the suffix neither counts nor ends it
      {"HasTwoLetterSuffix", HasTwoLetterSuffix, "QQ", 0},
      {"IsValidMonthDay", IsValidMonthDay, "1231", 1},
      {"IsValidMonthDay", IsValidMonthDay, "0229", 1},
      {"IsValidMonthDay", IsValidMonthDay, "0231", 1},
      {"IsValidMonthDay", IsValidMonthDay, "1301", -1},
      {"IsValidMonthDay", IsValidMonthDay, "0100", -1},
      {"IsValidMonthDay", IsValidMonthDay, "0132", -1},
      {"IsValidMonthDay", IsValidMonthDay, "123", -1},
      {"IsValidMonthDay", IsValidMonthDay, "12A1", -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.fn(c.text), c.want) << c.name << "(\"" << c.text << "\")";
  }
}

TEST(TextChecks, EndsWithMeOrEj) {
  struct Case { const char* a; const char* b; int want; };
  // Either argument may carry the ending. A one-character text on either side gives 0 even when
  // the other ends with ME, as the "M" and "E" rows show.
  const Case cases[] = {
      {"59912", "59933ME", 1}, {"59933EJ", "59912", 1}, {"59912", "59913", 0},
      {"M", "59933ME", 0},     {"59933ME", "E", 0},     {"ME", "EJ", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(EndsWithMeOrEj(c.a, c.b), c.want) << c.a << " " << c.b;
}

TEST(TextChecks, TruncateSjisNeverSplitsACharacter) {
  const std::string two = J("個人");  // 4 bytes
  struct Case { std::string text; std::size_t n; std::string want; int result; };
  // The result is 1 when something was cut and 0 when the text already fitted. Both characters in
  // two take 2 bytes, so a limit of 3 falls inside the second and leaves 2 bytes, while a limit of
  // 1 leaves nothing.
  const Case cases[] = {
      {two, 3, two.substr(0, 2), 1},
      {two, 4, two, 0},
      {two, 1, "", 1},
      {"AB" + two, 3, "AB", 1},
      {"ABC", 2, "AB", 1},
      {"AB", 2, "AB", 0},
      {J("ﾏﾙﾁ"), 2, J("ﾏﾙ"), 1},                    // half-width katakana are single bytes
      {std::string("A\x82\x20", 3), 2, "A\x82", 1},  // a lead byte before a non-trail byte counts as one
  };
  for (const auto& c : cases) {
    // The function edits its argument in place, so each case works on a copy and both the result
    // and the remaining text are checked.
    std::string text = c.text;
    EXPECT_EQ(TruncateSjis(text, c.n), c.result) << c.n;
    EXPECT_EQ(text, c.want) << c.n;
  }
}

TEST(TextChecks, StripLeadingNonLetters) {
  struct Case { std::string text; std::string want; };
  // Text without a letter becomes empty. The last row shows a length limit as well: after the "1"
  // is dropped, 31 of the 40 letters remain.
  const Case cases[] = {
      {"599 QQ1ABC", "QQ1ABC"},
      {"599", ""},
      {J("個") + "ON4AB", "ON4AB"},         // 0x8C 0xC2: both bytes lie below 'A' as signed values
      {J("ア") + "ON", std::string("AON")},  // 0x83 0x41: the trail byte reads as 'A' and stays
      {"1" + std::string(40, 'A'), std::string(31, 'A')},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    StripLeadingNonLetters(text);
    EXPECT_EQ(text, c.want) << c.text;
  }
}

TEST(TextChecks, AreaCode31To35ComparesBothExchangesWithoutReport) {
  struct Case { const char* rcvd; const char* sent; ModeCode mode; int want; };
  // One matching side is enough, and 30 and 36 lie just outside the range. The mode sets how many
  // report characters are skipped: "59931" in mode 0 skips three and leaves 31, "5931" in mode 2
  // skips two and leaves 31, but "59931" in mode 2 leaves 931 and does not match.
  const Case cases[] = {
      {"59931", "59912", 0, 1},  {"59912", "59935", 0, 1}, {"59936", "59930", 0, 0},
      {"5931", "5912", 2, 1},    {"59931", "5912", 2, 0},  {"", "", 0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(HasAreaCode31To35(c.rcvd, c.sent, c.mode), c.want) << c.rcvd;
}

TEST(TextChecks, FieldDayFixedStationRule) {
  // The one state in these cases under which a call can be refused. The last four rows each change
  // a single field of it, and "QQ1ABC", refused with -1 under this state, then gives 1.
  const FieldDayRuleState on{64, true, 0, true};
  struct Case { const char* call; FieldDayRuleState state; int want; };
  // Under the unchanged state, "/1" after the call passes, also with more text behind it, while a
  // call with no suffix or with "/P" gives -1.
  const Case cases[] = {
      {"QQ1ABC/1", on, 1},
      {"QQ1ABC", on, -1},
      {"QQ1ABC/P", on, -1},
      {"QQ1ABC/1 X", on, 1},
      {"/1QQABC", on, -1},  // a '/' in the first position does not count
      {"QQ1ABC", {12, true, 0, true}, 1},
      {"QQ1ABC", {64, false, 0, true}, 1},
      {"QQ1ABC", {64, true, 2, true}, 1},
      {"QQ1ABC", {64, true, 0, false}, 1},
  };
  // The call is printed on failure, but "QQ1ABC" occurs in five rows, so the state has to be found
  // from the table.
  for (const auto& c : cases) EXPECT_EQ(CheckFieldDayPortable(c.call, c.state), c.want) << c.call;
}

}  // namespace
}  // namespace qbx
