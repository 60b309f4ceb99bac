// The end of the contest: the stored fields and their corrections, the time left, the fields
// the dialog stores (local and UTC entries, in a zone with and without daylight saving), and
// the end timer's CQ line.
#include <gtest/gtest.h>

#include "keying/CqRepeatState.h"
#include "platform/Clock.h"
#include "platform/IniStore.h"
#include "support/ScopedZone.h"
#include "support/TempFolder.h"
#include "tools/EndTimer.h"

namespace qbx {
namespace {

std::int64_t Utc(int y, int mo, int d, int h, int mi, int s = 0) {
  TimeFields f;
  f.year = y; f.month = mo; f.day = d; f.hour = h; f.minute = mi; f.second = s;
  return UtcFieldsToInstant(f);
}

TEST(EndTimer, StoredFieldsAreCorrectedAsRead) {
  ScopedZone zone("Asia/Tokyo");
  TempFolder dir;
  IniStore ini(dir.File("quelbrix.ini"));
  // No keys: 1 January 1990, long past.
  EXPECT_EQ(ReadEndTime(ini), (EndTimeFields{1990, 1, 1, 0, 0, 0}));
  EXPECT_EQ(EndTimerText(ini, Utc(2026, 3, 16, 0, 0)).text, "Ended");

  ini.WriteInt("EndTimer", "year", 1989);
  ini.WriteInt("EndTimer", "month", 13);
  ini.WriteInt("EndTimer", "day", 0);
  ini.WriteInt("EndTimer", "hour", 24);
  ini.WriteInt("EndTimer", "min", -1);
  ini.WriteInt("EndTimer", "sec", 60);
  EXPECT_EQ(ReadEndTime(ini), (EndTimeFields{2026, 1, 1, 0, 0, 0}));

  WriteEndTime(ini, {2026, 6, 14, 12, 30, 0});
  EXPECT_EQ(ReadEndTime(ini), (EndTimeFields{2026, 6, 14, 12, 30, 0}));
  // 12:30 JST is 03:30 UTC.
  EXPECT_EQ(EndTimerText(ini, Utc(2026, 6, 14, 2, 30)).text, " 1:00:00  ");
}

TEST(EndTimer, TimeLeftAndEnded) {
  const std::int64_t end = Utc(2026, 6, 14, 3, 0);
  struct Case { std::int64_t before; const char* text; bool ended; };
  const Case cases[] = {{100 * 3600, "100:00:00  ", false}, {3661, " 1:01:01  ", false}, {1, " 0:00:01  ", false},
                        {0, "Ended", true}, {-1, "Ended", true}, {-7200, "Ended", true}};
  for (const auto& c : cases) {
    const EndTimerReading r = EndTimerText(end, end - c.before);
    EXPECT_EQ(r.text, c.text) << c.before;
    EXPECT_EQ(r.ended, c.ended) << c.before;
  }
}

TEST(EndTimer, DialogEntryIsStoredAsLocalFields) {
  {
    ScopedZone zone("Asia/Tokyo");
    EXPECT_EQ(EndTimeFromEntry(2026, 3, 7, 12, 0, false), (EndTimeFields{2026, 3, 7, 12, 0, 0}));
    EXPECT_EQ(EndTimeFromEntry(2026, 3, 7, 12, 0, true), (EndTimeFields{2026, 3, 7, 21, 0, 0}));
    EXPECT_EQ(EndTimeFromEntry(2026, 3, 7, 20, 0, true), (EndTimeFields{2026, 3, 8, 5, 0, 0}));
    // Out-of-range entries are corrected first.
    EXPECT_EQ(EndTimeFromEntry(1980, 0, 40, 30, 99, false), (EndTimeFields{2026, 1, 1, 0, 0, 0}));
  }
  {
    // Summer time: the stored fields are civil time, an hour off standard time.
    ScopedZone zone("Europe/Berlin");
    const EndTimeFields end = EndTimeFromEntry(2026, 7, 1, 12, 0, false);
    EXPECT_EQ(EndTimerText(EndTimeInstant(end), Utc(2026, 7, 1, 9, 0)).text, " 1:00:00  ");  // 11:00 CEST
    EXPECT_EQ(EndTimeFromEntry(2026, 7, 1, 12, 0, true), (EndTimeFields{2026, 7, 1, 14, 0, 0}));
    EXPECT_EQ(EndTimeFromEntry(2026, 1, 15, 12, 0, true), (EndTimeFields{2026, 1, 15, 13, 0, 0}));
  }
}

TEST(EndTimer, CqLineFromTheRepeatState) {
  CqRepeatState cq;
  cq.on = 1;
  cq.repeatsLeft = 2;
  cq.pause = 50;
  cq.armedAtMs = 10000;
  const std::string countdown = CqCountdownText(cq, 0, 10500);
  EXPECT_EQ(countdown, " 4.5s");
  EXPECT_EQ(CqCountdownLine(cq, countdown), "CQ3  4.5s ");
  // The voice-memory time lengthens the wait.
  EXPECT_EQ(CqCountdownText(cq, 20, 10500), " 6.5s");
  // The wait over, or no repeat to come: no countdown, the CQ number stays.
  EXPECT_EQ(CqCountdownText(cq, 0, 15000), "");
  cq.repeatsLeft = 0;
  EXPECT_EQ(CqCountdownText(cq, 0, 10500), "");
  EXPECT_EQ(CqCountdownLine(cq, ""), "CQ1  ");
  // CQ repeat off, or its count not started: line 2 empty.
  cq.repeatsLeft = -1;
  EXPECT_EQ(CqCountdownLine(cq, ""), "");
  cq.on = 0;
  cq.repeatsLeft = 2;
  EXPECT_EQ(CqCountdownText(cq, 0, 10500), "");
  EXPECT_EQ(CqCountdownLine(cq, ""), "");
}

}  // namespace
}  // namespace qbx
