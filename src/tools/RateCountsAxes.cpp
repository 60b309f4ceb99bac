/*
 * Turns bucket counts and totals into pixel positions for the rate graph, and into legend texts,
 * without drawing anything. LayoutRateGraph first picks axis steps from the largest values,
 * derives the scales from them, and then places labels, bars and points through RateY. Log and
 * model share both vertical scales and the bucket positions, so their curves can be compared
 * directly. The counts must already be grouped to one pitch.
 */
#include "tools/RateCountsAxes.h"

#include <algorithm>
#include <cstdio>

namespace qbx {

RateAxisSteps RateAxisStep(std::int64_t m) {
  // Limits belong to the lower range: a maximum of 100 gives steps of 20, 101 gives 50.
  if (m > 300) return {100, 100};
  if (m > 100) return {50, 50};
  if (m > 50) return {20, 20};
  if (m > 30) return {10, 20};
  if (m > 20) return {5, 10};
  if (m > 10) return {2, 5};
  return {1, 2};
}

int RateTotalAxisStep(std::int64_t t) {
  if (t > 300) return 100;
  if (t > 100) return 50;
  if (t > 50) return 20;
  if (t > 30) return 10;
  if (t > 20) return 5;
  if (t > 10) return 2;
  return 1;
}

// y grows downward, so a larger value gives a smaller y; 0 lies on the base line at height - 50.
int RateY(double value, double scale, int height) { return height - 50 - static_cast<int>(value * scale); }

RateGraphLayout LayoutRateGraph(int w, int h, const QsoRateSeries& log, const RegroupedRateModel& model,
                                std::int64_t modelTotal) {
  RateGraphLayout g;
  if (log.total < 1 && modelTotal < 1) {
    g.noData = true;
    return g;
  }
  const std::int64_t m = std::max<std::int64_t>(log.maximum, model.maximum);
  g.steps = RateAxisStep(m);
  // One label step of headroom is left above the maximum. With h = 465 and m = 40 the label step
  // is 10 and ys = 400 / 50 = 8, so 40 lies at y = 95 and 50 at the top, y = 15. The step is at
  // least 1, so the divisor is never 0.
  g.ys = static_cast<double>(h - 65) / static_cast<double>(m + g.steps.label);
  const int buckets = std::max(log.used, model.used);
  // No bucket at all (a model at the day pitch only): the width as for one.
  g.xs = static_cast<double>(w - 140) / static_cast<double>(std::max(buckets, 1));

  g.leftLabelX = log.maximum >= 100 ? 65 : 72;
  for (std::int64_t v = 0; v <= m + g.steps.label; v += g.steps.label) g.left.push_back({v, RateY(v, g.ys, h)});
  for (std::int64_t v = g.steps.grid; v <= m + g.steps.grid; v += g.steps.grid) {
    const int y = RateY(v, g.ys, h);
    // The last grid value may overshoot the plot: in the same example 60 would fall at y = -65 and
    // is dropped.
    if (y > 15) g.grid.push_back(y);
  }

  const std::int64_t t = std::max(log.total, modelTotal);
  g.totalStep = RateTotalAxisStep(t);
  g.ts = static_cast<double>(h - 65) / static_cast<double>(t + g.totalStep);
  for (std::int64_t v = 0; v <= t + g.totalStep; v += g.totalStep) g.right.push_back({v, RateY(v, g.ts, h)});

  const int step = static_cast<int>(g.xs);
  // Each tick stands mid-bucket. With w = 940 and 8 buckets xs is 100, so the first tick is at 100
  // - 50 + 100 = 150. Multiplying before truncating keeps rounding errors from adding up.
  for (int i = 0; i < buckets; ++i) g.bucketX.push_back(static_cast<int>((i + 1) * g.xs) - step / 2 + 100);

  g.barWidth = std::max(1, step / 5);
  const int b = g.barWidth;
  g.modelShown = model.used > 0;
  std::int64_t sum = 0;
  for (int i = 0; i < log.used; ++i) {
    const int x = g.bucketX[i];
    const int top = RateY(log.counts[i], g.ys, h);
    // Beside a model the log bar takes only the left half, and the model's bar the right half;
    // alone it spans both.
    g.logBars.push_back({x - b, top, g.modelShown ? x : x + b, h - 50});
    g.logPoints.push_back({x, top});
    sum += log.counts[i];
    g.logTotalPoints.push_back({x, RateY(static_cast<double>(sum), g.ts, h)});
  }
  sum = 0;
  for (int i = 0; i < model.used; ++i) {
    const int x = g.bucketX[i];
    const int top = RateY(model.counts[i], g.ys, h);
    g.modelBars.push_back({x, top, x + b, h - 50});
    g.modelPoints.push_back({x, top});
    sum += model.counts[i];
    g.modelTotalPoints.push_back({x, RateY(static_cast<double>(sum), g.ts, h)});
  }
  return g;
}

std::vector<std::string> RateLegendTotals(const QsoRateSeries& log) {
  std::vector<std::string> lines;
  char text[96];
  std::snprintf(text, sizeof text, "全QSO %lld局", static_cast<long long>(log.total));
  lines.emplace_back(text);
  if (log.total <= 0) return lines;
  // A log out of time order may end before its start: no time then. Times far apart (a log
  // with broken times) may not fit a difference: the longest time then.
  std::int64_t seconds = 0;
  if (__builtin_sub_overflow(log.lastTime, log.start, &seconds)) seconds = log.lastTime > log.start ? INT64_MAX : 0;
  // Measured from the start of the first hour, not the first QSO: 09:40 to 11:30 counts from
  // 09:00, giving 150 minutes or 2.5 hours.
  const std::int64_t d = std::max<std::int64_t>(0, seconds / 60);
  const bool day = log.pitch == kRatePitchDay;
  // Begun days count as whole: 1439 minutes are 1 day, 1440 are 2.
  const std::int64_t days = d / 1440 + 1;
  if (day) std::snprintf(text, sizeof text, "運用日数 %2lld日", static_cast<long long>(days));
  else std::snprintf(text, sizeof text, "運用時間 %2.1f時間", static_cast<double>(d) / 60.0);
  lines.emplace_back(text);
  // No average without elapsed minutes; the hourly rate below would divide by 0.
  if (d == 0) return lines;
  if (day) std::snprintf(text, sizeof text, "平均 %2.1f局/日", static_cast<double>(log.total / days));
  else std::snprintf(text, sizeof text, "平均 %2.1f局/時間", static_cast<double>(log.total) / (static_cast<double>(d) / 60.0));
  lines.emplace_back(text);
  return lines;
}

}  // namespace qbx
