// Where the eight buttons SW1-SW8 of an antenna switch's manual window sit: two rows of four
// on a design client of 322 × 80, scaled to the window's client; a disabled button has no
// size. Without SW5-SW8 the first row fills the height; without SW3, SW4, SW7 and SW8 the
// rest share the width in two equal columns, else without SW4 and SW8 in three.
#pragma once

#include <array>
#include <string>

namespace qbx {

inline constexpr int kAntennaManualDesignWidth = 322;
inline constexpr int kAntennaManualDesignHeight = 80;

struct AntennaButtonRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const AntennaButtonRect&) const = default;
};

std::array<AntennaButtonRect, 8> AntennaManualLayout(int clientWidth, int clientHeight,
                                                     const std::array<int, 8>& disabled);

// The window's title: "Rig%d (%s)用マニュアルアンテナ切替" with rig control ("No Rig" for an
// empty caption), "Rig%d用マニュアルアンテナ切替" without (CP932).
std::string AntennaManualTitle(int sw, bool rigControl, const std::string& caption);

}  // namespace qbx
