/*
 * Turns button presses, wheel turns and menu choices into changes of one window's display state.
 * Range changes are worked out on a copy, written back to lo and hi, and followed by a refresh.
 * Row pitch, columns, band and mode are also written to the settings store when there is one;
 * without it they still take effect in memory.
 */
#include "cluster/BandMapActions.h"

#include <string>

#include "cluster/BandMapRanges.h"
#include "cluster/BandMapScroll.h"
#include "cluster/BandMapWindows.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

BandCode ShownBand(const BandMapWindows& maps, const BandMapWindow& w) {
  if (w.index != 0) return w.dispBand;
  return maps.CurrentSettings().entryBand;
}

BandMapGeometry WindowGeometry(const BandMapWindow& w, int width, int height, int charHeight) {
  BandMapGeometry g;
  g.charHeight = charHeight;
  g.lineTenths = w.lineTenths;
  g.width = width;
  g.height = height;
  g.lo = w.lo;
  g.hi = w.hi;
  g.upsideDown = w.upsideDown;
  g.twoColumns = w.twoColumns;
  g.extendDisp = w.extendDisp;
  return g;
}

namespace {

// Moves the range one step within the window's band. Only the sign of step counts, not its size.
// Since the shift works on a copy, a refused move leaves the window untouched and unrefreshed.
bool Step(BandMapWindows& maps, BandMapWindow& w, int step) {
  IniStore* ini = maps.Ini();
  if (!ini || step == 0) return false;
  BandMapRange range{w.lo, w.hi};
  const BandCode band = ShownBand(maps, w);
  const bool moved = step > 0 ? ShiftRangeUp(*ini, band, range) : ShiftRangeDown(*ini, band, range);
  if (!moved) return false;
  w.lo = range.low;
  w.hi = range.high;
  maps.RefreshBandMaps(w.index);
  return true;
}

}  // namespace

bool PressBandMapButton(BandMapWindows& maps, BandMapWindow& w, BandMapButton button) {
  BandMapRange range{w.lo, w.hi};
  switch (button) {
    case BandMapButton::kZoomOut: ZoomOutRange(range); break;
    case BandMapButton::kZoomIn: ZoomInRange(range); break;
    case BandMapButton::kRestore:
      // Returns by itself, because the shared tail below would put the range copied at the top
      // back over the reloaded one.
      w.extendDisp = false;
      maps.LoadFrequencyRange(w);
      maps.RefreshBandMaps(w.index);
      return true;
    case BandMapButton::kScrollUp: return Step(maps, w, BandMapArrowStep(true, w.upsideDown));
    case BandMapButton::kScrollDown: return Step(maps, w, BandMapArrowStep(false, w.upsideDown));
    case BandMapButton::kWide:
      // The wide range comes from the settings, so without a store the press changes nothing.
      if (!maps.Ini()) return false;
      range = WideBandMapRange(*maps.Ini());
      // Makes the layout mark band edges instead of regular ticks. Zooming or scrolling here
      // leaves the flag set; restore and a new band or mode clear it.
      w.extendDisp = true;
      break;
  }
  w.lo = range.low;
  w.hi = range.high;
  maps.RefreshBandMaps(w.index);
  return true;
}

bool TurnBandMapWheel(BandMapWindows& maps, BandMapWindow& w, int delta) {
  return Step(maps, w, BandMapWheelStep(delta, w.upsideDown));
}

void SpinBandMapRows(BandMapWindows& maps, BandMapWindow& w, int delta) {
  const int tenths = SpinLineTenths(w.lineTenths, delta);
  if (maps.Ini()) WriteIntSetting(*maps.Ini(), "BandMap", LineHeightKey(w.index), tenths);
  if (w.index == 0) {
    w.lineTenths = tenths;
    maps.RefreshBandMaps(0);
    return;
  }
  // Sub windows share one row pitch, so the new value goes to each that exists, and -1 then
  // refreshes them all.
  for (int n = 1; n < kBandMapCount; ++n)
    if (BandMapWindow* sub = maps.Window(n)) sub->lineTenths = tenths;
  maps.RefreshBandMaps(-1);
}

void SetBandMapColumns(BandMapWindows& maps, BandMapWindow& w, bool two) {
  w.twoColumns = two;
  if (maps.Ini()) WriteIntSetting(*maps.Ini(), "BandMap", TwoColumnKey(w.index), two ? 1 : 0);
  maps.RefreshBandMaps(w.index);
}

void SetBandMapBand(BandMapWindows& maps, BandMapWindow& w, int band) {
  if (band < 0 || w.index == 0) return;
  // LoadFrequencyRange is given only the window, so the new band must be in it before that call.
  w.dispBand = static_cast<BandCode>(band);
  if (maps.Ini()) WriteIntSetting(*maps.Ini(), "BandMap", "DispBand" + std::to_string(w.index), band);
  w.extendDisp = false;
  maps.LoadFrequencyRange(w);
  maps.RefreshBandMaps(w.index);
}

void SetBandMapMode(BandMapWindows& maps, BandMapWindow& w, int mode) {
  if (mode < 0 || w.index == 0) return;
  w.dispMode = static_cast<ModeCode>(mode);
  if (maps.Ini()) WriteIntSetting(*maps.Ini(), "BandMap", "DispMode" + std::to_string(w.index), mode);
  // A wide range belongs to the earlier view, so the flag is dropped before the new mode's range
  // is loaded.
  w.extendDisp = false;
  maps.LoadFrequencyRange(w);
  maps.RefreshBandMaps(w.index);
}

}  // namespace qbx
