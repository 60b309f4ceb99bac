#include "cluster/BandRangeEdit.h"

#include "cluster/BandMapActions.h"
#include "cluster/BandMapWindows.h"
#include "platform/IniStore.h"

namespace qbx {

namespace {

// Runs the dialog on the rows `load` gives for the window; on "OK" stores them and hands the
// window, found again (the dialog is modal, but the window may close meanwhile), to `after`.
template <typename Load, typename After>
bool Edit(BandMapWindows& maps, int n, int serial, const BandRangeDialog& dialog, const BandRangeWarn& warn,
          Load load, After after) {
  IniStore* ini = maps.Ini();
  const BandMapWindow* w = maps.Window(n, serial);
  if (!ini || !w || !dialog) return false;
  BandRangeRows rows = load(*ini, *w);
  for (;;) {
    if (!dialog(rows)) return false;
    const std::string fault = BandRangeRowsFault(rows);
    if (fault.empty()) break;
    if (!warn) return false;  // nobody to tell: refused
    warn(fault);
  }
  StoreBandRangeRows(*ini, rows);
  if (BandMapWindow* again = maps.Window(n, serial)) after(*again);
  return true;
}

}  // namespace

bool EditBandMapBandRange(BandMapWindows& maps, int n, int serial, bool show18, const BandRangeDialog& dialog,
                          const BandRangeWarn& warn) {
  return Edit(
      maps, n, serial, dialog, warn,
      [&](const IniStore& ini, const BandMapWindow& w) { return LoadBandRangeRows(ini, ShownBand(maps, w), show18); },
      [&](BandMapWindow& w) { PressBandMapButton(maps, w, BandMapButton::kRestore); });
}

bool EditBandMapWideRange(BandMapWindows& maps, int n, int serial, const BandRangeDialog& dialog,
                          const BandRangeWarn& warn) {
  return Edit(
      maps, n, serial, dialog, warn, [](const IniStore& ini, const BandMapWindow&) { return LoadWideRangeRows(ini); },
      [&](BandMapWindow& w) { PressBandMapButton(maps, w, BandMapButton::kWide); });
}

}  // namespace qbx
