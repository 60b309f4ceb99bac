#include <gtest/gtest.h>

#include <utility>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/Clock.h"
#include "support/ScopedZone.h"

namespace qbx {
namespace {

TimeFields Fields(int y, int mo, int d, int h, int mi, int s) {
  TimeFields f;
  f.year = y; f.month = mo; f.day = d; f.hour = h; f.minute = mi; f.second = s;
  return f;
}

// 2024-02-29 15:04:05 UTC, a Thursday, day 59 of a leap year.
constexpr std::int64_t kLeapDay = 1709219045;

TEST(Clock, UtcConversionIgnoresTheZone) {
  for (const char* zone : {"Asia/Tokyo", "UTC", "America/New_York"}) {
    ScopedZone tz(zone);
    const TimeFields f = UtcFields(kLeapDay);
    EXPECT_EQ(f.year, 2024) << zone;
    EXPECT_EQ(f.month, 2);
    EXPECT_EQ(f.day, 29);
    EXPECT_EQ(f.hour, 15);
    EXPECT_EQ(f.minute, 4);
    EXPECT_EQ(f.second, 5);
    EXPECT_EQ(f.dayOfWeek, 4);
    EXPECT_EQ(f.dayOfYear, 59);
    EXPECT_EQ(UtcFieldsToInstant(Fields(2024, 2, 29, 15, 4, 5)), kLeapDay) << zone;
    // Past 2038 and before 1970 as well.
    EXPECT_EQ(UtcFieldsToInstant(Fields(2100, 1, 1, 0, 0, 0)), 4102444800LL);
    EXPECT_EQ(UtcFields(4102444800LL).year, 2100);
    EXPECT_EQ(UtcFieldsToInstant(Fields(1960, 1, 1, 0, 0, 0)), -315619200LL);
  }
}

TEST(Clock, LocalTimeInTokyo) {
  ScopedZone tz("Asia/Tokyo");
  const TimeFields f = LocalFields(kLeapDay);
  EXPECT_EQ(f.day, 1);  // 00:04 on the next day
  EXPECT_EQ(f.month, 3);
  EXPECT_EQ(f.hour, 0);
  EXPECT_FALSE(f.isDst);
  EXPECT_EQ(LocalFieldsToInstant(f), kLeapDay);
  EXPECT_EQ(LocalStandardOffsetSeconds(), 9 * 3600);
}

TEST(Clock, LocalTimeHonoursDaylightSaving) {
  ScopedZone tz("Europe/Berlin");
  // 12:00 in July is CEST (UTC+2), 12:00 in January CET (UTC+1).
  EXPECT_EQ(LocalFieldsToInstant(Fields(2024, 7, 1, 12, 0, 0)), UtcFieldsToInstant(Fields(2024, 7, 1, 10, 0, 0)));
  EXPECT_EQ(LocalFieldsToInstant(Fields(2024, 1, 15, 12, 0, 0)), UtcFieldsToInstant(Fields(2024, 1, 15, 11, 0, 0)));
  const TimeFields summer = LocalFields(UtcFieldsToInstant(Fields(2024, 7, 1, 10, 0, 0)));
  EXPECT_TRUE(summer.isDst);
  EXPECT_EQ(summer.hour, 12);
  EXPECT_EQ(LocalStandardOffsetSeconds(), 3600);  // daylight saving not applied
}

// One second asked for again after the zone changed is worked out for the new zone.
TEST(Clock, TheSameSecondFollowsAChangeOfZone) {
  for (const auto& [zone, hour] : {std::pair{"Asia/Tokyo", 0}, std::pair{"Europe/Berlin", 16}, std::pair{"Asia/Tokyo", 0}}) {
    ScopedZone tz(zone);
    EXPECT_EQ(LocalFields(kLeapDay).hour, hour) << zone;
    EXPECT_EQ(LocalFields(kLeapDay).hour, hour) << zone;
  }
}

TEST(Clock, ManualClockMovesOnlyWhenTold) {
  ManualClock clock(1700000000);
  EXPECT_EQ(clock.NowMs(), 0);
  clock.AdvanceMs(1500);
  EXPECT_EQ(clock.NowMs(), 1500);
  EXPECT_EQ(clock.NowUtc(), 1700000001);
  RealClock real;
  EXPECT_GT(real.NowUtc(), 1700000000);
  // Read in order: the two arguments of one call may be evaluated either way round.
  const std::int64_t first = real.NowMs();
  const std::int64_t second = real.NowMs();
  EXPECT_LE(first, second);
}

}  // namespace
}  // namespace qbx
