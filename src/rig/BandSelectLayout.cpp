/*
 * Turns the presets and the two command buttons into grid cells and a window size, in layout units
 * that BandSelectPixels later scales. Modes 0-15 number the buttons in one run and GridCell maps
 * each index to a cell; mode 16 starts a row at each change of band, so the pairs must come
 * band-major.
 */
#include "rig/BandSelectLayout.h"

#include <algorithm>

#include "app/BandCode.h"
#include "app/ModeCode.h"

namespace qbx {
namespace {

// Grid cell k of the row and column modes.
BandSelectCell GridCell(int mode, int n, int k) {
  if (mode <= 7) return {k / n, k % n};
  return {k % n, k / n};
}

}  // namespace

BandSelectLayout LayoutBandSelect(int mode, const std::vector<std::pair<int, int>>& presets) {
  BandSelectLayout out;
  const int count = static_cast<int>(std::min(presets.size(), kBandSelectPresetLimit));
  const int buttons = std::min(count, kBandSelectButtonCount);
  if (mode < 0 || mode > 16) return out;
  out.sized = true;
  if (mode <= 15) {
    const int n = mode <= 7 ? mode + 3 : mode - 5;
    const int lines = count <= n - 3 ? count + 2 : n;
    if (mode <= 7) {
      // The 106 is the first column (82) plus 24 of margin. Mode 0 with 4 presets: the last button
      // has index 5, 5 / 3 = 1, so 82 + 106 = 188 for two columns.
      out.width = ((count + 1) / n) * 82 + 106;
      out.height = lines * 28 + 44;
    } else {
      out.width = lines * 82 + 48;
      out.height = ((count + 1) / n) * 28 + 72;
    }
    for (int k = 0; k < buttons; ++k) out.presets.push_back(GridCell(mode, n, k));
    // The commands follow count, not buttons: with 35 presets, cells 30-34 stay empty and the
    // commands take 35 and 36.
    out.settings = GridCell(mode, n, count);
    out.display = GridCell(mode, n, count + 1);
    return out;
  }
  // One row per band.
  int bands = 0, most = 0, inBand = 0;
  for (int k = 0; k < count; ++k) {
    const bool newBand = k == 0 || presets[static_cast<std::size_t>(k)].first !=
                                       presets[static_cast<std::size_t>(k - 1)].first;
    if (newBand) {
      ++bands;
      inBand = 0;
    }
    if (k < buttons) out.presets.push_back({inBand, bands - 1});
    ++inBand;
    most = std::max(most, inBand);
  }
  out.width = most * 82 + 24;
  // With one preset per band the second command gets a row of its own, hence 72 = 44 + 28.
  out.height = (bands + 1) * 28 + (most == 1 ? 72 : 44);
  const int row = bands == 0 ? 1 : bands;
  out.settings = {0, row};
  out.display = most == 1 ? BandSelectCell{0, row + 1} : BandSelectCell{1, row};
  return out;
}

// 70 units at 125 % and scale 1.5: 8750 / 100 is cut to 87, then 130.5 to 130.
int BandSelectPixels(int units, int ratioPercent, double screenScale) {
  return static_cast<int>((units * ratioPercent / 100) * screenScale);
}

std::string BandButtonCaption(int band, int mode, bool show18) {
  std::string text = BandText(static_cast<BandCode>(band), show18);
  if (text.size() >= 2) text.resize(text.size() - 2);
  return text + " " + ModeText(static_cast<ModeCode>(mode));
}

}  // namespace qbx
