// Where the rate graph draws its parts, worked out from the client size and the counts: the
// left (per-bucket) and right (running total) axes with their labels and grid, the bucket
// ticks, the bars, the line points and the legend's texts. y(v, s) = h - 50 - trunc(v * s);
// the plot stands between x = 100 and x = w - 40, from y = 15 down to y = h - 50.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/RateCounts.h"

namespace qbx {

struct RateAxisSteps {
  int label = 1;
  int grid = 2;
};
// The left axis's label and grid steps for the largest per-bucket count.
RateAxisSteps RateAxisStep(std::int64_t maximum);
// The right axis's step for the larger QSO total.
int RateTotalAxisStep(std::int64_t total);

struct RatePoint {
  int x = 0;
  int y = 0;
  bool operator==(const RatePoint&) const = default;
};
struct RateRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const RateRect&) const = default;
};
struct RateAxisLabel {
  std::int64_t value = 0;
  int y = 0;  // the tick's height; the text stands 7 pixels above it
};

struct RateGraphLayout {
  // Neither the log nor the model has a QSO: only "表示データがありません" is drawn.
  bool noData = false;
  double ys = 0, xs = 0, ts = 0;
  RateAxisSteps steps;
  int totalStep = 1;
  int leftLabelX = 72;                  // 65 when the log's maximum has three digits
  std::vector<RateAxisLabel> left;      // from 0; ticks from the second on
  std::vector<int> grid;                // y of each grid line
  std::vector<RateAxisLabel> right;     // from 0; ticks from the second on
  std::vector<int> bucketX;             // tick x of every bucket shown
  int barWidth = 1;
  bool modelShown = false;              // the model has regrouped buckets
  std::vector<RateRect> logBars, modelBars;
  std::vector<RatePoint> logPoints, modelPoints;            // per-bucket counts
  std::vector<RatePoint> logTotalPoints, modelTotalPoints;  // running totals
};

int RateY(double value, double scale, int height);

RateGraphLayout LayoutRateGraph(int width, int height, const QsoRateSeries& log, const RegroupedRateModel& model,
                                std::int64_t modelTotal);

// The legend's texts (UTF-8): the QSO total, and while there is one the operating time (days
// at the day pitch) and, when that is not 0, the average rate.
std::vector<std::string> RateLegendTotals(const QsoRateSeries& log);

}  // namespace qbx
