// What a band map's buttons, wheel and spin do to its display: zoom, restore, the range steps
// within the band, the wide range, the row pitch and the column mode, the band and mode of a
// Sub window. Each stores what the window keeps and asks for the refresh it needs.
#pragma once

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "cluster/BandMapLayout.h"

namespace qbx {

class BandMapWindows;
struct BandMapWindow;

// The band the window shows (Main: the entry form's band).
BandCode ShownBand(const BandMapWindows& maps, const BandMapWindow& w);
// The geometry the window's last paint used for its client size.
BandMapGeometry WindowGeometry(const BandMapWindow& w, int width, int height, int charHeight);

enum class BandMapButton { kZoomOut, kZoomIn, kRestore, kScrollUp, kScrollDown, kWide };
// One of the range buttons ("大", "小", "戻", "↑", "↓", "?"); true when the range changed.
bool PressBandMapButton(BandMapWindows& maps, BandMapWindow& w, BandMapButton button);
// The wheel: a positive delta is "↑", a negative one "↓".
bool TurnBandMapWheel(BandMapWindows& maps, BandMapWindow& w, int delta);
// The row-pitch spin's notification: Main stores "Lineheigt" and refreshes itself; a Sub
// window stores "LineheigtSub", which every Sub window takes, and all are refreshed.
void SpinBandMapRows(BandMapWindows& maps, BandMapWindow& w, int delta);
// "1列表示" / "2列表示".
void SetBandMapColumns(BandMapWindows& maps, BandMapWindow& w, bool two);
// "B" / "M" of a Sub window with the picker's answer (-1: cancelled, nothing changes).
void SetBandMapBand(BandMapWindows& maps, BandMapWindow& w, int band);
void SetBandMapMode(BandMapWindows& maps, BandMapWindow& w, int mode);

}  // namespace qbx
