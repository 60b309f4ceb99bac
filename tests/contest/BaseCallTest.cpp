// The base call: the dupe key of portable and prefixed forms.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "contest/BaseCall.h"

namespace qbx {
namespace {

TEST(GetBaseCallTest, KeysOfPortableAndPrefixedForms) {
  // One slash part goes per call, so JA1ABC/1/P keeps its /1; a leading slash stays, and 23
  // letters are cut to 19.
  const std::pair<const char*, const char*> cases[] = {
      {"JA1ABC/1", "JA1ABC"},  {"JA1ABC/QRP", "JA1ABC"},  {"W1AW/KH6", "W1AW"},
      {"KH6/W1AW", "W1AW"},    {"JA1ABC/1/P", "JA1ABC/1"}, {"JA1ABC", "JA1ABC"},
      {"JA1ABC/", "JA1ABC"},   {"/JA1ABC", "/JA1ABC"},    {"JA1ABC/MM", "JA1ABC"},
      {"JA1ABC 599", "JA1ABC"}, {"JA1ABC/P 599", "JA1ABC"},
      {"ABCDEFGHIJKLMNOPQRSTUVW", "ABCDEFGHIJKLMNOPQRS"},
  };
  for (const auto& [call, key] : cases) EXPECT_EQ(GetBaseCall(call), key) << call;
  // Starting from x shows that an empty call clears the key; the result is 0 there and 1 for a
  // usable call.
  std::string key = "x";
  EXPECT_EQ(GetBaseCall(key, ""), 0);
  EXPECT_EQ(key, "");
  EXPECT_EQ(GetBaseCall(key, "JA1ABC"), 1);
}

}  // namespace
}  // namespace qbx
