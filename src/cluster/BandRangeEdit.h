// A band map's two range commands around their dialog: "現バンド周波数範囲設定" edits the ranges
// of the band the window shows, "? ボタン周波数範囲設定" the range of its whole-range display.
// The dialog is a function so that the commands run without a window.
#pragma once

#include <functional>
#include <string>

#include "cluster/BandRowKeys.h"

namespace qbx {

class BandMapWindows;

// Shows the rows modally; true on "OK" with the edited texts in the rows.
using BandRangeDialog = std::function<bool(BandRangeRows&)>;
// Tells the operator a text (CP932).
using BandRangeWarn = std::function<void(const std::string&)>;

// This band's ranges of window (n, serial). "OK" stores the texts; the window, when it is still
// there, leaves the whole-range display, reloads its range and is refreshed. False when the
// window is gone before the dialog or the operator cancels (then nothing changes). A text the
// band cannot show (BandRangeRowsFault) is told through `warn` and the dialog opens again with
// the texts as typed; nothing is stored until every text fits (without `warn`: refused, false).
bool EditBandMapBandRange(BandMapWindows& maps, int n, int serial, bool show18, const BandRangeDialog& dialog,
                          const BandRangeWarn& warn = {});
// The whole-range display's range: "OK" stores it and switches the window to that display.
bool EditBandMapWideRange(BandMapWindows& maps, int n, int serial, const BandRangeDialog& dialog,
                          const BandRangeWarn& warn = {});

}  // namespace qbx
