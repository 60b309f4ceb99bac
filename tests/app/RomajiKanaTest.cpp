#include <gtest/gtest.h>

#include <string>

#include "app/RomajiKana.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

std::string Hex(const std::string& s) {
  std::string out;
  char buf[4];
  for (unsigned char c : s) {
    std::snprintf(buf, sizeof buf, "%02X ", c);
    out += buf;
  }
  return out;
}

TEST(RomajiKanaTest, ConvertsRomajiAfterTheDigits) {
  struct Case {
    const char* source;    // UTF-8
    const char* expected;  // UTF-8
  };
  const Case cases[] = {
      {"1234TAROU", "1234ﾀﾛｳ"},
      {"1234SHINJI", "1234ｼﾝｼﾞ"},
      {"1234KYOKO", "1234KYOｺ"},  // KYO has no key: three characters stay
      {"KKA", "ｯｶ"},
      {"NYA", "ﾝﾔ"},
      {"NN", "ﾝ"},
      {"1234KEN", "1234ｹﾝ"},
      {"12JUNKO", "12ｼﾞｭﾝｺ"},
      {"1234CHITOSE", "1234ﾁﾄｾ"},
      {"1234taro", "1234taro"},  // lower case is not converted
      {"599", "599"},
      {"", ""},
      {"1234東京TARO", "1234東京ﾀﾛ"},  // a double-byte character stays whole
      {"アア", "アア"},                // its trail byte 0x41 is no romaji
      {"XQ東A", "XQ東ｱ"},             // counted as one of the three characters copied
      {"1DUDUDUDUDUDUDUDUDUDU", "1ﾄﾞｩﾄﾞｩﾄﾞｩﾄﾞｩﾄﾞｩﾄﾞｩﾄﾞｩﾄﾞｩﾄﾞｩ"},  // stops before 29 bytes overflow
  };
  for (const Case& c : cases) {
    const std::string got = ConvertRomajiToKana(J(c.source));
    EXPECT_EQ(Hex(got), Hex(J(c.expected))) << c.source;
    EXPECT_LE(got.size(), kKanaConversionMaxBytes) << c.source;
  }
  // The bytes themselves: one byte per kana, the voiced mark a byte of its own.
  EXPECT_EQ(ConvertRomajiToKana("1234TAROU"), "1234\xC0\xDB\xB3");
  EXPECT_EQ(ConvertRomajiToKana("1234SHINJI"), "1234\xBC\xDD\xBC\xDE");
  EXPECT_EQ(ConvertRomajiToKana("KKA"), "\xAF\xB6");
  EXPECT_EQ(ConvertRomajiToKana("\x83\x41\x83\x41"), "\x83\x41\x83\x41");
  EXPECT_EQ(ConvertRomajiToKana("1DUDUDUDUDUDUDUDUDUDU").size(), 28u);
}

}  // namespace
}  // namespace qbx
