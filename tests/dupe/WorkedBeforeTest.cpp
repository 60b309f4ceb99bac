// The worked-before line: day texts, local and UTC times, band and mode, the copy kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "dupe/WorkedBefore.h"
#include "platform/Cp932.h"
#include "DupeTestLog.h"
#include "support/ScopedZone.h"

namespace qbx {
namespace {

using test::LocalAt;
using test::MakeQso;

// The clock stands still at `now`, and the LastDupeQso is a throwaway, so a test of the kept copy
// has to call FormatWorkedBefore itself. The result is converted from CP932 to UTF-8 so that it
// can be compared with plain literals.
std::string Line(const CQsoData& qso, std::int64_t now, DupeSettings settings = {}) {
  ManualClock clock(now);
  LastDupeQso last;
  return Cp932ToUtf8(FormatWorkedBefore(qso, settings, clock, last));
}

TEST(WorkedBeforeTest, LocalLine) {
  const CQsoData qso = MakeQso("JA1ABC", kBand7, kModeCW, LocalAt(2024, 3, 9, 21, 5));
  ManualClock clock(LocalAt(2024, 3, 10, 12, 0));
  LastDupeQso last;
  EXPECT_EQ(FormatWorkedBefore(qso, {}, clock, last), J("JA1ABC QSO済 昨日21:05 7MHz CW"));
  EXPECT_EQ(last.time, qso.GetTime());
  EXPECT_EQ(last.qso, qso);
}

TEST(WorkedBeforeTest, DayTexts) {
  // Days are counted by calendar date, not in spans of 24 hours: at 00:30, a QSO at 23:59 is only
  // 31 minutes old and is already yesterday's. 2024 is a leap year, so 29 February is 1 + 9 = 10
  // days before 10 March. A QSO dated tomorrow gives a count of -1 instead of being clamped to
  // today.
  const std::int64_t now = LocalAt(2024, 3, 10, 0, 30);
  const struct {
    std::int64_t when;
    const char* expected;
  } cases[] = {
      {LocalAt(2024, 3, 10, 0, 10), "JA1ABC QSO済 今日00:10 7MHz CW"},
      {LocalAt(2024, 3, 9, 23, 59), "JA1ABC QSO済 昨日23:59 7MHz CW"},
      {LocalAt(2024, 3, 8, 0, 0), "JA1ABC QSO済 一昨日00:00 7MHz CW"},
      {LocalAt(2024, 2, 29, 8, 0), "JA1ABC QSO済 10日前08:00 7MHz CW"},
      {LocalAt(2024, 3, 11, 8, 0), "JA1ABC QSO済 -1日前08:00 7MHz CW"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Line(MakeQso("JA1ABC", kBand7, kModeCW, c.when), now), c.expected);
}

TEST(WorkedBeforeTest, UtcLineAndBandTexts) {
  DupeSettings utc;
  utc.dupeUtc = 1;
  // 21:05 JST on 9 March is 12:05 UTC on 9 March; now is 10 March 03:00 UTC.
  const CQsoData qso = MakeQso("JA1ABC", kBand7, kModeCW, LocalAt(2024, 3, 9, 21, 5));
  EXPECT_EQ(Line(qso, LocalAt(2024, 3, 10, 12, 0), utc), "JA1ABC QSO済 昨日12:05z 7MHz CW");
  // 08:00 JST on 10 March is still 9 March in UTC: today locally, yesterday in UTC.
  const CQsoData early = MakeQso("JA1ABC", kBand7, kModeCW, LocalAt(2024, 3, 10, 8, 0));
  EXPECT_EQ(Line(early, LocalAt(2024, 3, 10, 12, 0)), "JA1ABC QSO済 今日08:00 7MHz CW");
  EXPECT_EQ(Line(early, LocalAt(2024, 3, 10, 12, 0), utc), "JA1ABC QSO済 昨日23:00z 7MHz CW");

  // The setting changes the text only: the same kBand1R9 QSO is shown as 1.9MHz or 1.8MHz.
  DupeSettings band18;
  band18.band18MHz = 1;
  const CQsoData top = MakeQso("JA1ABC", kBand1R9, kModeSSB, LocalAt(2024, 3, 10, 8, 0));
  EXPECT_EQ(Line(top, LocalAt(2024, 3, 10, 12, 0)), "JA1ABC QSO済 今日08:00 1.9MHz SSB");
  EXPECT_EQ(Line(top, LocalAt(2024, 3, 10, 12, 0), band18), "JA1ABC QSO済 今日08:00 1.8MHz SSB");
}

TEST(WorkedBeforeTest, DaylightSavingChangeStillYesterday) {
  // The zone has to be in place before the LocalAt calls below, since they turn local clock times
  // into time values.
  ScopedZone berlin("Europe/Berlin");
  // Summer time starts on 31 March 2024 at 02:00: that day has 23 hours.
  const CQsoData qso = MakeQso("DL1ABC", kBand14, kModeCW, LocalAt(2024, 3, 31, 23, 59));
  EXPECT_EQ(Line(qso, LocalAt(2024, 4, 1, 0, 30)), "DL1ABC QSO済 昨日23:59 14MHz CW");
  const CQsoData before = MakeQso("DL1ABC", kBand14, kModeCW, LocalAt(2024, 3, 30, 23, 0));
  // From 23:00 to 23:30 the next day is 24.5 hours on the clock but only 23.5 hours elapsed,
  // because one hour was skipped. Dividing elapsed seconds by 86400 would give 0 days, that is,
  // today.
  EXPECT_EQ(Line(before, LocalAt(2024, 3, 31, 23, 30)), "DL1ABC QSO済 昨日23:00 14MHz CW");
}

}  // namespace
}  // namespace qbx
