/*
 * Moves and resizes the frequency range a band map shows, and supplies the setting keys and
 * tooltip texts of its controls. A scroll takes a step from the ladder for the current span,
 * shifts both ends by it, lets the band limit pull the range back, and then repairs an empty or
 * non-positive range. The functions keep no state: callers own the range, pick the direction
 * through the arrow or wheel helper, and store the result themselves.
 */
#include "cluster/BandMapScroll.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "app/ModeCode.h"
#include "settings/catalogue/BandMapRangeKeys.h"

namespace qbx {
namespace {

// A span read back from two frequencies is off by a few ulps; a fifth that equals a bound
// belongs to it.
constexpr double kStepSlack = 1e-9;
constexpr double kHighestMhz = 500000;
constexpr double kLowestMhz = 0.13;
constexpr double kMinimumSpan = 0.005;

std::string FormatMhz(const char* format, double mhz) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, mhz);
  return buffer;
}

// The test on low comes first so that the division never sees zero.
bool Steppable(const BandMapRange& r) { return r.low > 0 && r.high / r.low < 2; }

// A range of 0 to 0.1 becomes 0.13 to 0.135: raising low can overtake high, so low is repaired
// first.
void KeepOrdered(BandMapRange& r) {
  if (r.low <= 0) r.low = kLowestMhz;
  if (r.low >= r.high) r.high = r.low + kMinimumSpan;
}

}  // namespace

double BandMapScrollStep(double span) {
  static constexpr std::array<std::pair<double, double>, 17> kLadder{{
      {0.001, 0.0005}, {0.002, 0.001}, {0.005, 0.0025}, {0.01, 0.005}, {0.02, 0.01}, {0.05, 0.025},
      {0.1, 0.05},     {0.2, 0.1},     {0.5, 0.25},     {1, 0.5},      {2, 1},       {5, 2.5},
      {10, 5},         {20, 10},       {50, 25},        {100, 50},     {200, 100},
  }};
  // Each step is half its bound. For 14.2 to 14.3 the fifth comes out slightly above 0.02; the
  // slack still matches it to 0.02 and gives 0.01, where a bare comparison would move on to 0.025.
  const double x = span / 5;
  for (const auto& [bound, step] : kLadder) {
    if (x <= bound + kStepSlack) return step;
  }
  return 250;
}

bool ShiftRangeUp(const IniStore& ini, BandCode band, BandMapRange& range) {
  if (!Steppable(range)) return false;
  const double span = range.high - range.low;
  const double s = BandMapScrollStep(span);
  range.low += s;
  range.high += s;
  double edge = 0;
  // A result of 0 means the edge replaces the new end. With an edge of 14.35, 14.245-14.345 steps
  // by 0.01 to 14.255-14.355 and is pulled back to 14.25-14.35.
  if (CheckUpperBandLimit(ini, band, range.high, edge) == 0) {
    range.high = edge;
    range.low = edge - span;
  }
  // This cap moves high alone, so unlike the band edge it can shorten the span.
  range.high = std::min(range.high, kHighestMhz);
  KeepOrdered(range);
  return true;
}

bool ShiftRangeDown(const IniStore& ini, BandCode band, BandMapRange& range) {
  if (!Steppable(range)) return false;
  const double span = range.high - range.low;
  const double s = BandMapScrollStep(span);
  range.low -= s;
  range.high -= s;
  double edge = 0;
  if (CheckLowerBandLimit(ini, band, range.low, edge) == 0) {
    range.low = edge;
    range.high = edge + span;
  }
  KeepOrdered(range);
  return true;
}

int BandMapArrowStep(bool upButton, bool upsideDown) { return upButton == upsideDown ? +1 : -1; }

int BandMapWheelStep(int delta, bool upsideDown) {
  if (delta == 0) return 0;
  return BandMapArrowStep(delta > 0, upsideDown);
}

void ZoomOutRange(BandMapRange& range) { range.high = range.low + (range.high - range.low) * 1.1; }
// Dividing by the factor ZoomOutRange multiplies by makes the two undo each other, apart from
// rounding.
void ZoomInRange(BandMapRange& range) { range.high = range.low + (range.high - range.low) / 1.1; }

BandMapRange WideBandMapRange(const IniStore& ini) {
  BandMapRange r;
  BandMapWindowView wide;
  wide.wide = true;
  LoadFrequencyRange(ini, wide, r);  // a stored value far out of range counts as its default
  return r;
}

// The spin runs against the sign of delta: from 8, a delta of 1 gives 7 and -1 gives 9. At 3 or 15
// a further step leaves the value alone.
int SpinLineTenths(int tenths, int delta) { return std::clamp(delta <= 0 ? tenths + 1 : tenths - 1, 3, 15); }

const char* LineHeightKey(int window) { return window == 0 ? "Lineheigt" : "LineheigtSub"; }

std::string TwoColumnKey(int window) {
  return window == 0 ? std::string("Line2mode") : "Line2mode" + std::to_string(window);
}

std::string_view BandMapButtonTip(int control) {
  switch (control) {
    case 925: return "非選択リグのバンドモードを自動設定";
    case 1153: return "行ピッチ変更";
    case 1345: return "縮小";
    case 1346: return "拡大";
    case 1347: return "戻す";
    case 1348: return "スクロールUP";
    case 1349: return "スクロールDOWN";
    case 1350: return "広域バンド表示";
    case 1351: return "バンド指定";
    case 1352: return "モード指定";
    default: return {};
  }
}

std::string BandMapScaleTip(double mhz) { return FormatMhz("%.5fMHz", mhz); }

std::string BandMapLabelTip(const BandMapSpot& spot, const BandMapTipOptions& options) {
  std::string tip;
  if (options.showMultiplier && !spot.multiplier.empty()) tip = "NewMulti  " + spot.multiplier + " \n";
  tip += spot.call;
  tip += FormatMhz(" %.3fMHz ", spot.frequency);
  tip += ModeText(spot.mode);
  if (options.showRemark) tip += " \n" + spot.remark;
  return tip;
}

}  // namespace qbx
