/*
 * Checks reading a number from the start of a text or from a given position, where overflow is
 * held at the int limits and a text without digits yields no value.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "contest/LeadingNumber.h"

namespace qbx {
namespace {

TEST(LeadingNumber, ReadsAsAtoiDoes) {
  struct Case { const char* text; std::optional<int> want; };
  const Case cases[] = {
      {" 12abc", 12},       {"abc", std::nullopt}, {"\t-7", -7},         {"+3", 3},
      {"-", std::nullopt},  {"", std::nullopt},    {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.want) << c.text;
}

TEST(LeadingNumber, ReadFromAPositionEndsAfterTheLastDigit) {
  const LeadingNumberRead r = ReadLeadingNumber("10 20x", 2);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.value, 20);
  // Reading starts on the blank at index 2, skips it and stops at index 5, on the 'x'.
  EXPECT_EQ(r.end, 5u);
  EXPECT_FALSE(ReadLeadingNumber("10 x", 2).ok);
}

}  // namespace
}  // namespace qbx
