/*
 * Checks the speed note kept in a QSO's remarks, the choice of the speed to note, and the name of
 * the daily log file. AppendRttySpeedToRemark strips an older note first, so appending again
 * replaces it.
 */
#include "digital/RttySpeedRemark.h"

#include <gtest/gtest.h>

#include "digital/RttyLogFile.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

TEST(RttySpeedRemarkTest, StripAndAppend) {
  struct Case { const char* in; const char* stripped; };
  const Case cases[] = {
      {"HELLO 45.45bps", "HELLO "}, {"HELLO 45.45bps  ", "HELLO "}, {"75bps", ""},
      {"bps", "bps"},               {"A 1bps B 2bps X", "A 1bps B  X"}, {"HELLO", "HELLO"},
  };
  for (const Case& c : cases) EXPECT_EQ(StripSpeedFromRemark(c.in), c.stripped) << c.in;
  EXPECT_EQ(AppendRttySpeedToRemark("HELLO 45.45bps", 75), "HELLO 75.00bps ");
  EXPECT_EQ(AppendRttySpeedToRemark("", 75), "75.00bps ");
  EXPECT_EQ(AppendRttySpeedToRemark("HELLO", 50), "HELLO 50.00bps ");
  // Twice gives the same note once.
  EXPECT_EQ(AppendRttySpeedToRemark(AppendRttySpeedToRemark("HELLO", 75), 75), "HELLO 75.00bps ");
  // 45 characters, a blank and the nine of the note would make 55; the result is cut to 49.
  EXPECT_EQ(AppendRttySpeedToRemark(std::string(45, 'R'), 75).size(), 49u);
}

TEST(RttySpeedRemarkTest, SpeedOfTheEngine) {
  // Engine 1 reports hundredths, so 7500 means 75.0, and counts only in RTTY. Engine 2 gives its
  // speed directly. The usual 45.45 speed yields no value.
  EXPECT_EQ(RttyRemarkSpeed(1, kModeRTTY, 7500, false, 0), 75.0);
  EXPECT_FALSE(RttyRemarkSpeed(1, kModeRTTY, 4545, false, 0));
  EXPECT_FALSE(RttyRemarkSpeed(1, kModeRTTY, 0, false, 0));  // no report yet
  EXPECT_FALSE(RttyRemarkSpeed(1, kModePSK, 7500, false, 0));
  EXPECT_EQ(RttyRemarkSpeed(2, kModePSK, 0, true, 31.25), 31.25);
  EXPECT_FALSE(RttyRemarkSpeed(2, kModeRTTY, 0, true, 45.4505));
  EXPECT_FALSE(RttyRemarkSpeed(2, kModePSK, 0, false, 31.25));
  EXPECT_FALSE(RttyRemarkSpeed(0, kModeRTTY, 7500, true, 75));
}

TEST(RttyLogFileTest, NameOfTheLocalDate) {
  // Half past midnight local time checks that the local date names the file.
  EXPECT_EQ(RttyLogFileName(LocalFields(test::LocalAt(2024, 3, 15, 0, 30))), "rtty20240315.txt");
}

}  // namespace
}  // namespace qbx
