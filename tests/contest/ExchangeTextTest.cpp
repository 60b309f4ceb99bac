/*
 * Checks the small text helpers for exchanges and callsigns: cutting the signal report, splitting
 * words, finding the slash of a portable call, trimming after digits and grouping thousands. Most
 * work on a string passed by reference, so the loops copy each row's text first.
 */
#include <gtest/gtest.h>

#include "contest/ExchangeText.h"

namespace qbx {
namespace {

// Modes 0, 1 and 17 lose three characters, the other modes here two. Text no longer than the
// report becomes empty.
TEST(ExchangeText, StripReportByMode) {
  struct Case { const char* text; ModeCode mode; const char* want; };
  const Case cases[] = {
      {"59912", 0, "12"}, {"5912", 2, "12"}, {"5912", 3, "12"},  {"5912", 4, "12"},
      {"5912", 12, "12"}, {"5912", 13, "12"}, {"59912", 1, "12"}, {"59912", 17, "12"},
      {"59", 0, ""},      {"5", 2, ""},       {"599", 0, ""},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    StripReportFromExchange(text, c.mode);
    EXPECT_EQ(text, c.want) << c.text << " mode " << c.mode;
  }
  std::string rst = "59913";
  // No mode is passed here: three characters go, and a shorter text becomes empty.
  StripRstFromExchange(rst);
  EXPECT_EQ(rst, "13");
  rst = "59";
  StripRstFromExchange(rst);
  EXPECT_EQ(rst, "");
}

// A blank, a run of blanks or a dot separates the words; a third word is dropped.
TEST(ExchangeText, SplitExchangeWords) {
  struct Case { const char* text; const char* first; const char* second; };
  const Case cases[] = {
      {"BOB CA", "BOB", "CA"}, {"BOB.CA", "BOB", "CA"}, {"BOB", "BOB", ""},
      {"", "", ""},           {"BOB CA X", "BOB", "CA"}, {"BOB  CA", "BOB", "CA"},
  };
  for (const auto& c : cases) {
    std::string first = "x", second = "y";
    SplitExchangeWords(c.text, first, second);
    EXPECT_EQ(first, c.first) << c.text;
    EXPECT_EQ(second, c.second) << c.text;
  }
}

// The result is the index of the last slash in the first word. 0 means no slash, but a leading
// slash gives 0 too.
TEST(ExchangeText, CopyCallFindSlash) {
  struct Case { const char* call; const char* out; int slash; };
  const Case cases[] = {
      {"QQ1ABC", "QQ1ABC", 0}, {"QQ1ABC/1", "QQ1ABC/1", 6}, {"QQ/QQ1ABC/P", "QQ/QQ1ABC/P", 9},
      {"QQ1ABC/1 X/2", "QQ1ABC/1", 6}, {"/QQ1ABC", "/QQ1ABC", 0}, {"", "", 0},
  };
  for (const auto& c : cases) {
    std::string out;
    EXPECT_EQ(CopyCallFindSlash(out, c.call), c.slash) << c.call;
    EXPECT_EQ(out, c.out) << c.call;
  }
}

// "5991KW" at the start survives with its letters, so "5991KWX" loses just the X, while "5992KW"
// is cut to its digits.
TEST(ExchangeText, CutAfterLeadingDigits) {
  struct Case { const char* text; const char* want; };
  const Case cases[] = {
      {"59913M", "59913"}, {"5991KW", "5991KW"}, {"5991KWX", "5991KW"}, {"59913", "59913"},
      {"M", ""},           {"", ""},             {"5992KW", "5992"},     {"1K", "1"},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    CutAfterLeadingDigits(text);
    EXPECT_EQ(text, c.want) << c.text;
  }
}

// Groups are counted from the right and the minus sign is no digit, so "-1234" becomes "-1,234".
TEST(ExchangeText, InsertThousandsSeparators) {
  struct Case { const char* digits; const char* want; };
  const Case cases[] = {
      {"12345", "12,345"}, {"123", "123"}, {"1234", "1,234"}, {"123456", "123,456"},
      {"1234567", "1,234,567"}, {"", ""}, {"-1234", "-1,234"},
  };
  for (const auto& c : cases) {
    std::string out = "junk";
    InsertThousandsSeparators(c.digits, out);
    EXPECT_EQ(out, c.want) << c.digits;
  }
}

}  // namespace
}  // namespace qbx
