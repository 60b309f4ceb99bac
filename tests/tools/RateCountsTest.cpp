// The rate counts: buckets by pitch from the first QSO's full local hour, the hour offset, the
// limits that end the count, the output-limit exclusion, the model regrouped to the pitch, the
// saving count and the bucket labels.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/TestTime.h"
#include "tools/RateCounts.h"

namespace qbx {
namespace {

// 2026-03-14 21:47 local (Tokyo).
const std::int64_t kFirst = test::LocalAt(2026, 3, 14, 21, 47);

// QSOs at these minutes after the first one; band 7 unless given.
QsoList LogAt(const std::vector<int>& minutes, BandCode band = 7) {
  QsoList log;
  for (int m : minutes) {
    CQsoData q;
    q.SetCall("JA1ABC");
    q.SetBand(band);
    q.SetTime(kFirst + 60 * std::int64_t{m});
    log.push_back(q);
  }
  return log;
}

std::vector<int> Used(const QsoRateSeries& s) { return {s.counts.begin(), s.counts.begin() + s.used}; }
std::vector<int> Used(const RegroupedRateModel& r) { return {r.counts.begin(), r.counts.begin() + r.used}; }

TEST(RateCountsTest, BucketsStartAtTheFirstQsosFullHour) {
  // 21:47, 21:59, 22:15 (bucket 2 of the 30-minute pitch), 23:47.
  const QsoList log = LogAt({0, 12, 28, 120});
  struct Case {
    int pitch;
    std::vector<int> counts;
  };
  for (const Case& c : {Case{kRatePitch30Min, {0, 2, 1, 0, 0, 1}}, Case{kRatePitch1Hour, {2, 1, 1}},
                        Case{kRatePitch2Hours, {3, 1}}, Case{kRatePitchDay, {4}}}) {
    SCOPED_TRACE(c.pitch);
    const QsoRateSeries s = CountQsoRate(log, c.pitch, 0);
    EXPECT_EQ(Used(s), c.counts);
    EXPECT_EQ(s.total, 4);
    EXPECT_EQ(s.lastTime, kFirst + 120 * 60);
    EXPECT_EQ(s.firstYear, 2026);
    EXPECT_EQ(s.originLabel, c.pitch == kRatePitchDay ? 14 : 21);
    EXPECT_EQ(s.start, c.pitch == kRatePitchDay ? test::LocalAt(2026, 3, 14, 0, 0) : test::LocalAt(2026, 3, 14, 21, 0));
  }
  EXPECT_EQ(CountQsoRate(log, 7, 0).pitch, kRatePitch1Hour);  // an unknown pitch counts hourly
}

TEST(RateCountsTest, NegativeOffsetMovesTheLogAndPositiveLeavesIt) {
  const QsoList log = LogAt({0});
  const QsoRateSeries back = CountQsoRate(log, kRatePitch30Min, -2);
  EXPECT_EQ(Used(back), (std::vector<int>{0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(back.originLabel, 19);
  EXPECT_EQ(back.start, test::LocalAt(2026, 3, 14, 21, 0));  // the operating time ignores the offset
  EXPECT_EQ(Used(CountQsoRate(log, kRatePitch30Min, 2)), (std::vector<int>{0, 1}));

  RateModel model;
  model.used = 2;
  model.counts[0] = 3;
  model.counts[1] = 4;
  model.maximum = 4;
  model.total = 7;
  EXPECT_EQ(Used(RegroupRateModel(model, kRatePitch30Min, -2)), (std::vector<int>{3, 4}));
  EXPECT_EQ(Used(RegroupRateModel(model, kRatePitch30Min, 2)), (std::vector<int>{0, 0, 0, 0, 3, 4}));
}

TEST(RateCountsTest, TheCountEndsAtTheLimitOrBeforeTheOriginWithThatQsoInTheTotal) {
  struct Case {
    const char* name;
    std::vector<int> minutes;
    int pitch;
    int used;
    std::int64_t total;
    std::int64_t lastMinute;
  };
  // The origin is 21:00, 47 minutes before the first QSO.
  const int h72 = 72 * 60 - 47;
  const int d20 = 20 * 1440 - (21 * 60 + 47);
  for (const Case& c : {
           Case{"72 h at the hour pitch", {0, h72 - 1, h72, h72 + 10}, kRatePitch1Hour, 72, 3, h72},
           Case{"72 h at the 2-hour pitch", {0, h72}, kRatePitch2Hours, 1, 2, h72},
           Case{"72 h counts at the day pitch", {0, h72}, kRatePitchDay, 4, 2, h72},
           Case{"20 days at the day pitch", {0, d20 - 1, d20}, kRatePitchDay, 20, 3, d20},
           Case{"30 minutes before the origin", {0, -77, 5}, kRatePitch1Hour, 1, 2, -77},
           Case{"before the origin inside a bucket's length", {0, -50}, kRatePitch1Hour, 1, 2, -50},
       }) {
    SCOPED_TRACE(c.name);
    const QsoRateSeries s = CountQsoRate(LogAt(c.minutes), c.pitch, 0);
    EXPECT_EQ(s.used, c.used);
    EXPECT_EQ(s.total, c.total);
    EXPECT_EQ(s.lastTime, kFirst + 60 * c.lastMinute);
    EXPECT_EQ(s.counts[0], 1);
  }
}

TEST(RateCountsTest, QsosSwitchedOffForOutputAreLeftOut) {
  QsoList log = LogAt({0, 10});
  log.splice(log.end(), LogAt({20}, 9));
  const RateExclusion offBand9 = [](ModeCode, BandCode band) { return band == 9; };
  const QsoRateSeries s = CountQsoRate(log, kRatePitch1Hour, 0, offBand9);
  EXPECT_EQ(s.total, 2);
  EXPECT_EQ(s.counts[0], 2);
  EXPECT_EQ(s.lastTime, kFirst + 600);
  EXPECT_EQ(CountQsoRate(LogAt({0}, 9), kRatePitch1Hour, 0, offBand9).total, 0);
}

RateModel ModelOf(const std::vector<int>& counts) {
  RateModel m;
  m.used = static_cast<int>(counts.size());
  for (std::size_t i = 0; i < counts.size(); ++i) {
    m.counts[i] = static_cast<std::uint16_t>(counts[i]);
    m.maximum = std::max(m.maximum, counts[i]);
    m.total += counts[i];
  }
  return m;
}

TEST(RateCountsTest, TheModelIsRegroupedToThePitch) {
  struct Case {
    const char* name;
    std::vector<int> model;
    int pitch;
    int offset;
    std::vector<int> regrouped;
    int maximum;
  };
  for (const Case& c : {
           Case{"30 minutes", {1, 2, 3}, kRatePitch30Min, 0, {1, 2, 3}, 3},
           Case{"1 hour, odd count: the last alone", {1, 2, 3, 4, 5}, kRatePitch1Hour, 0, {3, 7, 5}, 7},
           Case{"1 hour, 2 hours later", {1, 2, 3}, kRatePitch1Hour, 2, {0, 0, 3, 3}, 3},
           Case{"1 hour, log moved", {1, 2, 3}, kRatePitch1Hour, -3, {3, 3}, 3},
           Case{"2 hours", {1, 2, 3, 4, 5}, kRatePitch2Hours, 0, {10, 5}, 10},
           Case{"2 hours, 2 hours later", {1, 2, 3, 4, 5}, kRatePitch2Hours, 2, {0, 10, 5}, 10},
           Case{"2 hours, 1 hour later", {1, 2, 3, 4, 5, 6, 7}, kRatePitch2Hours, 1, {3, 18, 7}, 18},
           Case{"2 hours, 3 hours later", {1, 2, 3}, kRatePitch2Hours, 3, {0, 3, 3}, 3},
           Case{"2 hours, log moved", {1, 2, 3, 4, 5}, kRatePitch2Hours, -1, {10, 5}, 10},
           Case{"the day pitch shows no model", {1, 2, 3}, kRatePitchDay, 0, {}, 0},
       }) {
    SCOPED_TRACE(c.name);
    const RegroupedRateModel r = RegroupRateModel(ModelOf(c.model), c.pitch, c.offset);
    EXPECT_EQ(Used(r), c.regrouped);
    EXPECT_EQ(r.maximum, c.maximum);
  }
}

TEST(RateCountsTest, RegroupedValuesPastTheTableAreDropped) {
  std::vector<int> full(256, 1);
  full[255] = 9;
  const RateModel model = ModelOf(full);
  const RegroupedRateModel half = RegroupRateModel(model, kRatePitch30Min, 24);
  EXPECT_EQ(half.used, 256);
  EXPECT_EQ(half.counts[47], 0);
  EXPECT_EQ(half.counts[48], 1);
  EXPECT_EQ(half.maximum, 9);  // the file's maximum
  const RegroupedRateModel hours = RegroupRateModel(model, kRatePitch1Hour, 24);
  EXPECT_EQ(hours.used, 24 + 128);
  EXPECT_EQ(hours.counts[24 + 127], 10);
  // A model whose N is beyond the table reads no further than the table.
  RateModel wide = ModelOf({1});
  wide.used = 999;
  EXPECT_EQ(RegroupRateModel(wide, kRatePitch30Min, 0).used, 256);
}

TEST(RateCountsTest, TheSavingCountTakesEveryQsoIn30Minutes) {
  EXPECT_EQ(CountRateModel({}).used, 0);
  EXPECT_EQ(CountRateModel({}).total, 0);
  // Out of time order: the QSO before 21:00 is in the total and in no bucket; the count goes on.
  const RateModel m = CountRateModel(LogAt({0, -60, 20, 30}));
  EXPECT_EQ(m.used, 3);
  EXPECT_EQ(m.counts[1], 1);
  EXPECT_EQ(m.counts[2], 2);
  EXPECT_EQ(m.maximum, 2);
  EXPECT_EQ(m.total, 4);
  // The count ends at 72 hours, that QSO in the total.
  const RateModel limit = CountRateModel(LogAt({0, 72 * 60 - 47, 72 * 60}));
  EXPECT_EQ(limit.used, 2);
  EXPECT_EQ(limit.total, 2);
}

// A damaged log's times at the ends of the 64-bit range: the first QSO's bucket is counted,
// the far time ends the count (in the total), and no difference of times overflows.
TEST(RateCountsTest, TimesAtTheEndsOfTheRangeEndTheCount) {
  const std::int64_t before1970 = -5 * 3600;
  QsoList log = LogAt({0, 0});
  log.front().SetTime(before1970);
  log.back().SetTime(INT64_MAX);
  for (const int offset : {0, -2}) {
    const QsoRateSeries s = CountQsoRate(log, kRatePitch30Min, offset);
    EXPECT_EQ(s.total, 2) << offset;
    int counted = 0;
    for (int i = 0; i < s.used; ++i) counted += s.counts[i];
    EXPECT_EQ(counted, 1) << offset;
  }
  const RateModel m = CountRateModel(log);
  EXPECT_EQ(m.total, 2);
  EXPECT_EQ(m.used, 1);
  // An INT64_MIN first QSO with the offset moving it further back.
  log.front().SetTime(INT64_MIN);
  EXPECT_EQ(CountQsoRate(log, kRatePitch1Hour, -3).used, 0);
}

TEST(RateCountsTest, TheSavingCountSaturatesAtTheFilesLimit) {
  const QsoList log = LogAt(std::vector<int>(70000, 0));
  const RateModel m = CountRateModel(log);
  EXPECT_EQ(m.counts[1], 0xFFFF);
  EXPECT_EQ(m.maximum, 0xFFFF);
  EXPECT_EQ(m.total, 0xFFFF);
}

TEST(RateCountsTest, BucketLabels) {
  QsoRateSeries s = CountQsoRate(LogAt({0}), kRatePitch30Min, 0);
  std::vector<std::string> labels;
  for (int i = 0; i < 8; ++i) labels.push_back(RateBucketLabel(s, i));
  EXPECT_EQ(labels, (std::vector<std::string>{"21", "", "22", "", "23", "", "00", ""}));
  s = CountQsoRate(LogAt({0}), kRatePitch2Hours, 0);
  EXPECT_EQ(RateBucketLabel(s, 2), "01");
  // The day pitch across the month's end: 14 March + 18 days is 1 April.
  s = CountQsoRate(LogAt({0}), kRatePitchDay, 0);
  EXPECT_EQ(RateBucketLabel(s, 0), "14");
  EXPECT_EQ(RateBucketLabel(s, 18), " 1");
}

}  // namespace
}  // namespace qbx
