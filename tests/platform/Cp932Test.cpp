#include <gtest/gtest.h>

#include "platform/Cp932.h"

namespace qbx {
namespace {

TEST(Cp932, RoundTripsJapaneseText) {
  const std::string sjis = Utf8ToCp932("個人局");
  EXPECT_EQ(sjis, std::string("\x8C\xC2\x90\x6C\x8B\xC7"));
  EXPECT_EQ(Cp932ToUtf8(sjis), "個人局");
  EXPECT_EQ(Utf8ToCp932("JA1ABC"), "JA1ABC");
}

TEST(Cp932, ConvertsMixedTextAndBadBytesAsOneWholeConversionWould) {
  // ASCII passes as it is; the bytes between go through the converter stretch by stretch.
  struct Case { std::string cp932; std::string utf8; };
  const Case toUtf8[] = {
      {"DX de JA1ABC: 7012.0", "DX de JA1ABC: 7012.0"},
      {"A\x83\x62" "B", "A\xE3\x83\x83" "B"},                 // a trail byte that looks like 'b'
      {"\xB1\xB2 " "\x8C\xC2", "\xEF\xBD\xB1\xEF\xBD\xB2 \xE5\x80\x8B"},  // half-width kana, kanji
      {"\x83\x0A" "x", "\xEF\xBF\xBD\nx"},                 // a lead byte before a line end
      {"ab\x82", "ab\xEF\xBF\xBD"},                          // a lone lead byte at the end
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& c : toUtf8) EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8) << c.cp932;
  // A broken UTF-8 sequence costs its own bytes only, never the ASCII after it.
  EXPECT_EQ(Utf8ToCp932("\xE3" "A"), "?A");
  EXPECT_EQ(Utf8ToCp932("x\xE5\x80\x8By"), "x\x8C\xC2y");
}

TEST(Cp932, CutNeverSplitsADoubleByteCharacter) {
  const std::string two = J("個人");  // 4 bytes
  struct Case { std::string text; std::size_t n; std::string want; };
  const Case cases[] = {
      {two, 3, two.substr(0, 2)},
      {two, 4, two},
      {two, 1, ""},
      {"AB" + two, 3, "AB"},
      {"ABC", 2, "AB"},
      {"AB", 10, "AB"},
      {std::string("A\x82"), 2, std::string("A\x82")},  // a lone lead byte at the end counts as one
  };
  for (const auto& c : cases) EXPECT_EQ(CutCp932(c.text, c.n), c.want) << c.n;
}

TEST(Cp932, UpperCaseLeavesDoubleByteCharactersWhole) {
  // "ッ" is 0x83 0x62: its trail byte is a lower-case 'b' in ASCII and must stay.
  EXPECT_EQ(UpperCp932(J("ッab") + "c1/p"), J("ッ") + "ABC1/P");
  EXPECT_EQ(UpperCp932(""), "");
}

}  // namespace
}  // namespace qbx
