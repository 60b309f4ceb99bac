#include <gtest/gtest.h>

#include "contest/CallArea.h"

namespace qbx {
namespace {

TEST(CallArea, AreaDigitOfJapaneseCalls) {
  struct Case { const char* call; const char* plain; const char* with7k; const char* beforeSuffix; };
  const Case cases[] = {
      {"JA1ABC", "1", "1", "1"},
      {"JA1ABC/QRP", "1", "1", "1"},
      {"JA1ABC/3", "3", "3", "3"},
      {"JA1ABC/3/QRP", "3", "3", "3"},
      {"JA1ABC/P", "", "", ""},
      {"JA1ABC/MM", "", "", ""},
      {"7L4ABC", "4", "1", "4"},
      {"7K1ABC", "1", "1", "1"},
      {"7O4ABC", "4", "4", "4"},
      {"7L4ABC/2", "2", "2", "2"},
      {"3/JA1ABC", "3", "3", "3"},       // a call-area prefix before the call
      {"JA3/QQ1ABC", "3", "3", "3"},
      {"QQ1ABC/JA/P", "", "", ""},       // neither end of the last '/' is a digit
      {"JA1ABC 599", "1", "1", "1"},  // cut at the first blank
      {"JR10ABC", "1", "1", "0"},     // the character before the suffix letters
      {"8J1A", "1", "1", "1"},
      {"JAABC", "", "", ""},          // no digit: the last character is no digit
      {"JAAB1", "1", "1", "1"},
      {"J", "", "", ""},
      {"", "", "", ""},
      {"/3", "3", "3", "3"},          // a leading '/' is no portable mark: the digit rule applies
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JaCallArea(c.call), c.plain) << c.call;
    EXPECT_EQ(JaCallAreaWith7K(c.call), c.with7k) << c.call;
    EXPECT_EQ(JaCallAreaBeforeSuffix(c.call), c.beforeSuffix) << c.call;
  }
}

}  // namespace
}  // namespace qbx
