/*
 * Table-driven checks of text splitters that break list lines and contest exchanges into a number
 * and the text beside it, and of the zero-padding of those numbers. The output arguments are
 * filled with "junk" or -9 before the calls that have them, so a row passes only if the splitter
 * overwrote the value or, where -9 is wanted, left it alone.
 */
#include <gtest/gtest.h>

#include "contest/ExchangeSplitters.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

// The return value is the byte offset of the name. In the second row two blanks, three digits and
// three separators put it at 8, and the line end is not part of the name.
TEST(ExchangeSplitters, SplitListLine) {
  struct Case { std::string line; std::string out; int pos; };
  const Case cases[] = {
      {"101 Sapporo", "Sapporo", 4},
      {"  101\t \tSapporo city\r\n", "Sapporo city", 8},
      {"ABCD", "ABCD", 0},
      {"ABCD  \n", "ABCD", 0},
      {"AB", "", 0},
      {"    \n", "", 4},
      {"01 " + J("札幌市") + "\n", J("札幌市"), 3},
      // Either part longer than 63 bytes is cut to 63 (a part of exactly 64 bytes too).
      {"01 " + std::string(64, 'n'), std::string(63, 'n'), 3},
      {"01 " + std::string(63, 'n'), std::string(63, 'n'), 3},
      {std::string(64, 'w'), std::string(63, 'w'), 0},
      {"01 " + std::string(62, 'n') + J("市"), std::string(62, 'n'), 3},  // never half a character
  };
  for (const auto& c : cases) {
    std::string out = "junk";
    EXPECT_EQ(SplitListLine(c.line, out), c.pos) << c.line;
    EXPECT_EQ(out, c.out) << c.line;
  }
}

// A wanted -9 means that the number is not written while the rest is still cleared, as for "" and
// "12-3". Too many digits are held at the largest int.
TEST(ExchangeSplitters, SplitLeadingNumber) {
  struct Case { const char* text; int number; const char* rest; };
  const Case cases[] = {
      {"123", 123, ""}, {"12AS", 12, "AS"}, {"AS", 0, "AS"}, {"012A7", 12, "A7"},
      {"", -9, ""},     {"12-3", -9, ""},   {"99999999999A", 2147483647, "A"},
  };
  for (const auto& c : cases) {
    int number = -9;
    std::string rest = "junk";
    SplitLeadingNumber(c.text, number, rest);
    EXPECT_EQ(number, c.number) << c.text;
    EXPECT_EQ(rest, c.rest) << c.text;
  }
}

// A missing zone becomes " 25", with its blank; empty text also gets serial 1.
TEST(ExchangeSplitters, SplitSerialAndZone) {
  struct Case { const char* text; int number; const char* rest; };
  const Case cases[] = {
      {"", 1, " 25"}, {"12", 12, " 25"}, {"12 25", 12, " 25"}, {"12 08", 12, " 08"},
      {"X", 0, "X"},
  };
  for (const auto& c : cases) {
    int number = -9;
    std::string rest = "junk";
    SplitSerialAndZone(c.text, number, rest);
    EXPECT_EQ(number, c.number) << c.text;
    EXPECT_EQ(rest, c.rest) << c.text;
  }
}

// The last argument of ExtractIotaReference chooses padded (1) or as typed (0): "1AS7" gives
// "AS007" or "AS7". Padding goes by value, so "0001" shrinks to "001".
TEST(ExchangeSplitters, PadExchangeNumbersAndIotaReference) {
  struct Case { const char* text; const char* padded; const char* reference; const char* raw; };
  const Case cases[] = {
      {"1AS7", "001AS007", "AS007", "AS7"},
      {"12", "012", "", ""},
      {"1234", "1234", "", ""},
      {"0001", "001", "", ""},
      {"15EU123", "015EU123", "EU123", "EU123"},
      {"AS7", "000AS007", "AS007", "AS7"},
      {"1AS", "001AS000", "AS000", "AS"},
      {"1A", "001A000", "A000", "A"},
      {"", "", "", ""},
      {"12-3", "12-3", "", ""},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    PadExchangeNumbers(text);
    EXPECT_EQ(text, c.padded) << c.text;
    EXPECT_EQ(ExtractIotaReference(c.text, 1), c.reference) << c.text;
    EXPECT_EQ(ExtractIotaReference(c.text, 0), c.raw) << c.text;
  }
}

}  // namespace
}  // namespace qbx
