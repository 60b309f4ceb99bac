// The small helpers of the scoring rules.
#include <gtest/gtest.h>

#include "scoring/ScoringHelpers.h"

namespace qbx {
namespace {

// A single digit gives its own value, JD1 gives 10 and the continents 11 to 16. The whole text
// must match and case counts: "77", "af" and "AFX" give -1, as does the empty text.
TEST(ScoringHelpers, AreaOrContinentIndex) {
  struct Case { const char* text; int index; };
  for (const Case& c : {Case{"7", 7}, Case{"0", 0}, Case{"JD1", 10}, Case{"AS", 11}, Case{"OC", 12},
                        Case{"EU", 13}, Case{"NA", 14}, Case{"SA", 15}, Case{"AF", 16}, Case{"J", -1},
                        Case{"JD2", -1}, Case{"", -1}, Case{"77", -1}, Case{"af", -1}, Case{"AFX", -1}}) {
    EXPECT_EQ(AreaOrContinentIndex(c.text), c.index) << c.text;
  }
}

// An empty text counts as blank, but a tab does not: the space is the blank here.
TEST(ScoringHelpers, IsAllBlanks) {
  struct Case { const char* text; int blank; };
  for (const Case& c : {Case{"", 1}, Case{"   ", 1}, Case{" A ", 0}, Case{"\t", 0}}) {
    EXPECT_EQ(IsAllBlanks(c.text), c.blank) << '"' << c.text << '"';
  }
}

// The prefix runs through the last digit of the number, as in "JA10" or "3DA0". A call without a
// digit gets its first two letters and a 0, so "RAEM" gives "RA0".
TEST(ScoringHelpers, WpxPrefixOfCall) {
  struct Case { const char* call; const char* prefix; };
  for (const Case& c : {Case{"JA1ABC", "JA1"}, Case{"JA10ABC", "JA10"}, Case{"3DA0XX", "3DA0"},
                        Case{"UA9", "UA9"}, Case{"RAEM", "RA0"}, Case{"K1", "K1"}, Case{"4X4A", "4X4"},
                        Case{"OH0", "OH0"}, Case{"JA1ABC/1", "JA1"}}) {
    EXPECT_EQ(WpxPrefixOfCall(c.call), c.prefix) << c.call;
  }
}

TEST(ScoringHelpers, RadToDeg) {
  EXPECT_DOUBLE_EQ(RadToDeg(3.141592653589793), 180.0);
  EXPECT_DOUBLE_EQ(RadToDeg(0.0), 0.0);
  EXPECT_DOUBLE_EQ(RadToDeg(-3.141592653589793 / 2), -90.0);
}

}  // namespace
}  // namespace qbx
