// How the band-map buttons, the wheel and the row-pitch spin move a window's display: the
// scroll step for a span, the two range steps that stop at the band's permitted edges, zoom,
// the wide range, the row-pitch rule and the tooltip texts of the controls.
#pragma once

#include <string>
#include <string_view>

#include "app/BandCode.h"
#include "cluster/BandMapRanges.h"
#include "cluster/BandMapSnapshot.h"

namespace qbx {

// The step (MHz) a scroll moves a span (MHz) by: a fifth of the span rounded down to the
// 1-2.5-5 ladder (0.0005 up to 250).
double BandMapScrollStep(double span);

// One step up (towards higher frequencies) or down. Nothing moves while hi / lo is 2 or more
// (the wide display), or when lo is not above 0. The step up stops at the band's upper edge,
// the step down at its lower edge, keeping the span. True when the range was stepped.
bool ShiftRangeUp(const IniStore& ini, BandCode band, BandMapRange& range);
bool ShiftRangeDown(const IniStore& ini, BandCode band, BandMapRange& range);

// Which step a scroll button or the wheel makes: "↑" (or a positive wheel delta) moves the
// scale towards the frequencies at the top of the window, so it steps down, or up when the
// window is upside down. Returns +1 for ShiftRangeUp, -1 for ShiftRangeDown.
int BandMapArrowStep(bool upButton, bool upsideDown);
// The same for a wheel delta; 0 does nothing.
int BandMapWheelStep(int delta, bool upsideDown);

// "大" widens the span by 1.1 and "小" narrows it by 1.1; lo stays. Not compared with the band.
void ZoomOutRange(BandMapRange& range);
void ZoomInRange(BandMapRange& range);
// "?": [BandMap] AllLimitmin - AllLimitmax, read as LoadFrequencyRange reads them.
BandMapRange WideBandMapRange(const IniStore& ini);

// The row-pitch spin: a delta of 0 or less adds a tenth, a positive one takes one away, kept
// within 3 ... 15.
int SpinLineTenths(int tenths, int delta);
// [BandMap] key of the row pitch: "Lineheigt" in Main, "LineheigtSub" in a Sub window.
const char* LineHeightKey(int window);
// [BandMap] key of the column mode: "Line2mode" in Main, "Line2mode%d" in Sub n.
std::string TwoColumnKey(int window);

// Tooltip of a control (its dialog id), UTF-8; empty for a control without one.
std::string_view BandMapButtonTip(int control);
// The pointer's tooltip on the scale: "%.5fMHz".
std::string BandMapScaleTip(double mhz);

// What the label tooltip reads besides the spot.
struct BandMapTipOptions {
  bool showMultiplier = false;  // [CurrentData] QsoWindowMulFlag 1
  bool showRemark = false;      // [TelnetSetting] REMSET or Reporter 1
};
// The pointer's tooltip on a label (CP932): the multiplier line, call, frequency, mode name and
// remark.
std::string BandMapLabelTip(const BandMapSpot& spot, const BandMapTipOptions& options);

}  // namespace qbx
