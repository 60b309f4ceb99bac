// Where the rate graph draws: the axis steps, the labels and grid, the bucket ticks, the bars
// beside or around the ticks, and the legend's totals.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/RateCountsAxes.h"

namespace qbx {
namespace {

constexpr int kW = 440;
constexpr int kH = 465;

std::vector<std::int64_t> Values(const std::vector<RateAxisLabel>& labels) {
  std::vector<std::int64_t> v;
  for (const RateAxisLabel& l : labels) v.push_back(l.value);
  return v;
}

QsoRateSeries Series(std::vector<int> counts, std::int64_t total) {
  QsoRateSeries s;
  s.used = static_cast<int>(counts.size());
  for (std::size_t i = 0; i < counts.size(); ++i) {
    s.counts[i] = counts[i];
    s.maximum = std::max(s.maximum, counts[i]);
  }
  s.total = total;
  return s;
}

TEST(RateCountsAxesTest, StepTables) {
  struct Case {
    std::int64_t value;
    int label, grid, total;
  };
  for (const Case& c : {Case{0, 1, 2, 1}, Case{10, 1, 2, 1}, Case{11, 2, 5, 2}, Case{20, 2, 5, 2}, Case{21, 5, 10, 5},
                        Case{30, 5, 10, 5}, Case{31, 10, 20, 10}, Case{50, 10, 20, 10}, Case{51, 20, 20, 20},
                        Case{100, 20, 20, 20}, Case{101, 50, 50, 50}, Case{300, 50, 50, 50}, Case{301, 100, 100, 100}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(RateAxisStep(c.value).label, c.label);
    EXPECT_EQ(RateAxisStep(c.value).grid, c.grid);
    EXPECT_EQ(RateTotalAxisStep(c.value), c.total);
  }
}

TEST(RateCountsAxesTest, AxesOfALogWithoutModel) {
  const RateGraphLayout g = LayoutRateGraph(kW, kH, Series({35, 20, 10}, 250), {}, 0);
  ASSERT_FALSE(g.noData);
  EXPECT_EQ(Values(g.left), (std::vector<std::int64_t>{0, 10, 20, 30, 40}));
  EXPECT_EQ(g.leftLabelX, 72);
  EXPECT_DOUBLE_EQ(g.ys, (kH - 65) / 45.0);
  EXPECT_EQ(g.left[1].y, kH - 50 - static_cast<int>(10 * g.ys));
  EXPECT_EQ(g.grid, (std::vector<int>{RateY(20, g.ys, kH), RateY(40, g.ys, kH)}));
  EXPECT_EQ(Values(g.right), (std::vector<std::int64_t>{0, 50, 100, 150, 200, 250, 300}));
  // Three buckets over 300 pixels: ticks in the middle of each 100.
  EXPECT_EQ(g.bucketX, (std::vector<int>{150, 250, 350}));
  EXPECT_EQ(g.barWidth, 20);
  // Without a model the bars stand centred on the tick, twice as wide.
  EXPECT_EQ(g.logBars[0], (RateRect{130, RateY(35, g.ys, kH), 170, kH - 50}));
  EXPECT_TRUE(g.modelBars.empty());
  EXPECT_EQ(g.logTotalPoints[2], (RatePoint{350, RateY(65, g.ts, kH)}));
  EXPECT_EQ(LayoutRateGraph(kW, kH, Series({100}, 100), {}, 0).leftLabelX, 65);
}

TEST(RateCountsAxesTest, WithAModelTheBarsStandEitherSideOfTheTick) {
  RegroupedRateModel model;
  model.used = 4;
  model.counts = {5, 6, 7, 8};
  model.maximum = 8;
  const RateGraphLayout g = LayoutRateGraph(kW, kH, Series({3, 4}, 7), model, 26);
  ASSERT_EQ(g.bucketX.size(), 4u);
  const int x = g.bucketX[1];
  EXPECT_EQ(g.logBars[1], (RateRect{x - g.barWidth, RateY(4, g.ys, kH), x, kH - 50}));
  EXPECT_EQ(g.modelBars[1], (RateRect{x, RateY(6, g.ys, kH), x + g.barWidth, kH - 50}));
  EXPECT_EQ(Values(g.right).back(), 30);  // the model's total (26) sets the right axis: steps of 5
  EXPECT_EQ(g.modelTotalPoints[3].y, RateY(26, g.ts, kH));
}

TEST(RateCountsAxesTest, NothingToShow) {
  EXPECT_TRUE(LayoutRateGraph(kW, kH, Series({}, 0), {}, 0).noData);
  // A model at the day pitch: no bucket but something to show, and no division by zero.
  const RateGraphLayout g = LayoutRateGraph(kW, kH, Series({}, 0), {}, 12);
  EXPECT_FALSE(g.noData);
  EXPECT_TRUE(g.bucketX.empty());
  EXPECT_DOUBLE_EQ(g.xs, kW - 140.0);
}

TEST(RateCountsAxesTest, LegendTotals) {
  QsoRateSeries s = Series({}, 0);
  EXPECT_EQ(RateLegendTotals(s), (std::vector<std::string>{"全QSO 0局"}));
  s.total = 90;
  s.start = 1000;
  s.lastTime = 1000 + 90 * 60;
  EXPECT_EQ(RateLegendTotals(s), (std::vector<std::string>{"全QSO 90局", "運用時間 1.5時間", "平均 60.0局/時間"}));
  s.pitch = kRatePitchDay;
  s.lastTime = 1000 + 2 * 86400;
  EXPECT_EQ(RateLegendTotals(s), (std::vector<std::string>{"全QSO 90局", "運用日数  3日", "平均 30.0局/日"}));
  s.lastTime = 1000;  // one QSO's time: no average
  EXPECT_EQ(RateLegendTotals(s), (std::vector<std::string>{"全QSO 90局", "運用日数  1日"}));
}

// Times at the ends of their range (a log with broken times): a time span that does not fit a
// difference counts as the longest, one that ends before its start as none.
TEST(RateCountsAxesTest, LegendTotalsOfTimesAtTheEndsOfTheRange) {
  constexpr std::int64_t kMin = INT64_MIN;
  constexpr std::int64_t kMax = INT64_MAX;
  struct Case {
    std::int64_t start, lastTime;
    int pitch;
    std::vector<std::string> lines;
  };
  const std::string longest = "運用時間 2562047788015215.5時間";
  const Case cases[] = {
      {kMin, kMax, kRatePitch1Hour, {"全QSO 90局", longest, "平均 0.0局/時間"}},
      {-1, kMax, kRatePitch1Hour, {"全QSO 90局", longest, "平均 0.0局/時間"}},
      {kMin, kMax, kRatePitchDay, {"全QSO 90局", "運用日数 106751991167301日", "平均 0.0局/日"}},
      {kMax, kMin, kRatePitch1Hour, {"全QSO 90局", "運用時間 0.0時間"}},
      {kMax, -1, kRatePitchDay, {"全QSO 90局", "運用日数  1日"}},
      {kMin, kMin, kRatePitch30Min, {"全QSO 90局", "運用時間 0.0時間"}},
      {kMax, kMax, kRatePitch30Min, {"全QSO 90局", "運用時間 0.0時間"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " .. " << c.lastTime << " pitch " << c.pitch);
    QsoRateSeries s = Series({}, 90);
    s.start = c.start;
    s.lastTime = c.lastTime;
    s.pitch = c.pitch;
    EXPECT_EQ(RateLegendTotals(s), c.lines);
  }
}

}  // namespace
}  // namespace qbx
