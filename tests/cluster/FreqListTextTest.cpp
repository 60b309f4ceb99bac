/*
 * Checks the number formatting and the same-frequency test against tables of worked cases, so a
 * change in the digit, rounding or tolerance rules shows up as one failing row.
 */
#include "cluster/FreqListText.h"

#include <gtest/gtest.h>

#include "app/ModeCode.h"

namespace qbx {
namespace {

TEST(FreqListText, FormatsMhzAndKhzWithGroups) {
  struct Case {
    double mhz;
    bool khz;
    int digit, round;
    const char* text;
  };
  // With digit 3, 14.0259 MHz is cut to 14.025, or becomes 14.026 when round is 1. Digit 0 gives
  // six decimals in MHz and three in kHz.
  for (const Case& c : {Case{14.0259, false, 3, 0, "14.025"}, Case{14.0259, false, 3, 1, "14.026"},
                        Case{1296.1, false, 3, 1, "1,296.100"}, Case{14.025, true, 3, 1, "14,025"},
                        Case{7.025, true, 3, 1, "7,025"}, Case{14.0259, false, 9, 0, "14.025"},
                        Case{14.025, false, 0, 1, "14.025000"}, Case{14.02512, true, 0, 0, "14,025.120"},
                        Case{14.02519, true, 2, 0, "14,025.1"}, Case{0.1365, true, 3, 1, "136"},
                        Case{14.025, false, 5, 1, "14.0"}}) {
    EXPECT_EQ(FormatFrequency(c.mhz, c.khz, c.digit, c.round), c.text) << c.mhz << " " << c.digit;
  }
  EXPECT_EQ(StripCommas("1,296.100"), "1296.100");
}

TEST(FreqListText, SameFrequencyToleranceFollowsTheMode) {
  struct Case {
    int mode;
    double apart;
    bool same;
  };
  // Each pair of rows brackets a limit, for example 0.009 and 0.011 MHz for FM. Mode 26 does not
  // match even at distance 0.
  for (const Case& c : {Case{kModeSSB, 0.0005, true}, Case{kModeSSB, 0.001, false}, Case{kModeFM, 0.009, true},
                        Case{kModeFM, 0.011, false}, Case{kModeAM, 0.004, true}, Case{kModeAM, 0.006, false},
                        Case{kModeCW, 0.00005, true}, Case{kModeCW, 0.0002, false}, Case{26, 0.0, false}}) {
    EXPECT_EQ(IsOnSameFrequency(14.0, 14.0 + c.apart, c.mode), c.same) << c.mode << " " << c.apart;
  }
}

}  // namespace
}  // namespace qbx
