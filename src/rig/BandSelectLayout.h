// The band-switch window's arrangement: from the layout mode (0-7 N rows filled top to bottom,
// 8-15 N columns filled left to right, 16 one row per band) and the presets shown, the grid
// cells of the preset and command buttons and the window's outer size in layout units.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qbx {

inline constexpr int kBandSelectButtonCount = 30;  // preset buttons the window has
inline constexpr std::size_t kBandSelectPresetLimit = 50;  // presets counted at most

// A button is 70 × 20 units; the one in grid column c, row r has its top-left corner at
// (82c + 12, 28r + 8).
inline constexpr int kBandButtonWidth = 70, kBandButtonHeight = 20;
inline int BandButtonLeft(int column) { return 82 * column + 12; }
inline int BandButtonTop(int row) { return 28 * row + 8; }

struct BandSelectCell {
  int column = 0;
  int row = 0;
  bool operator==(const BandSelectCell&) const = default;
};

struct BandSelectLayout {
  bool sized = false;  // false for a mode outside 0-16: nothing moves
  int width = 0;       // outer size, units
  int height = 0;
  std::vector<BandSelectCell> presets;  // one per preset button (at most 30)
  BandSelectCell settings;              // "設定"
  BandSelectCell display;               // "表示変更"
};

// presets: (band, mode) pairs, band-major, at most 50.
BandSelectLayout LayoutBandSelect(int mode, const std::vector<std::pair<int, int>>& presets);

// A length in units as pixels: (units × ratio ÷ 100, integer division) × the screen scale,
// truncated.
int BandSelectPixels(int units, int ratioPercent, double screenScale);

// "14M CW": the band text without its last two characters, a blank and the mode name.
std::string BandButtonCaption(int band, int mode, bool show18);

}  // namespace qbx
