#include <gtest/gtest.h>

#include <string>

#include "contest/MultiKey.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

TEST(CompareMultiKey, WildcardsOnEitherSideAndSignedByteOrder) {
  const std::string sjis = J("個");  // lead byte 0x8C
  struct Case { std::string a, b; int want; };
  const Case cases[] = {
      {"QQ1*", "QQ1ABC", 0},
      {"QQ1ABC", "QQ1*", 0},
      {"Q?1", "QQ1", 0},
      {"QQ1", "Q?1", 0},
      {"AB?", "AB", 1},  // '?' needs a character: it faces the end
      {"AB", "AB?", -1},
      {"AB", "ABC", -1},
      {"ABC", "AB", 1},
      {"AB", "AB", 0},
      {"", "", 0},
      {"AB*", "AB", 0},  // '*' also matches nothing
      {"*", "", 0},
      {"MI", "MI ", -1},  // a trailing blank sorts after
      {"AB" + sjis, "AB", -1},  // a Shift-JIS byte sorts even below the end
      {"AB" + sjis, "ABA", -1},
      {"ABA", "AB" + sjis, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CompareMultiKey(c.a, c.b), c.want) << c.a << " vs " << c.b;
  }
}

TEST(ApplyWildcardMask, MasksTheMatchedKey) {
  struct Case { std::string code, key, want; };
  const Case cases[] = {
      {"1301*", "130105", "1301"},
      {"13?5", "1305", "13 5"},
      {"1301??", "130105", "1301  "},
      {"*", "ABC", ""},
      {"ABC", "ABC", "ABC"},
      {"12?", "1*", "1*"},  // the key ended before the '?': nothing is written past it
  };
  for (const auto& c : cases) {
    std::string key = c.key;
    ApplyWildcardMask(c.code, key);
    EXPECT_EQ(key, c.want) << c.code << " on " << c.key;
  }
}

TEST(ApplyUserWildcardMask, PercentEndsTheKeyAndHashKeepsIt) {
  struct Case { std::string pattern, key, want; };
  const Case cases[] = {
      {"JA%", "JAABC", "JA"},
      {"1#3", "123", "123"},
      {"1?3", "123", "1 3"},
      {"12*", "1234", "12"},
  };
  for (const auto& c : cases) {
    std::string key = c.key;
    ApplyUserWildcardMask(c.pattern, key);
    EXPECT_EQ(key, c.want) << c.pattern << " on " << c.key;
  }
}

TEST(MatchUserPattern, OnlyThePatternHoldsWildcards) {
  const std::string sjis = J("個");
  struct Case { std::string pattern, text; int want; };
  const Case cases[] = {
      {"JA%", "JAABC", 0},
      {"JA%", "JA", 0},
      {"JA%", "JA1", -1},
      {"1#3", "123", 0},
      {"1?3", "123", 0},
      {"1#", "1", 1},   // '#' facing the end
      {"12*", "12", 0},
      {"12", "123", -1},
      {"12", "12" + sjis, 1},  // the end against a Shift-JIS byte
      {"12", "1?", -1},  // a '?' in the text is an ordinary character
      {"AB", "AB", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MatchUserPattern(c.pattern, c.text), c.want) << c.pattern << " vs " << c.text;
  }
}

}  // namespace
}  // namespace qbx
