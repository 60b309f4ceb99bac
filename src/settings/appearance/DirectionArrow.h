// The entry form's direction arrow: the four corners of the arrow that points along a bearing
// inside the square direction picture.
//
// Threads: any (pure function).
#pragma once

#include <array>
#include <optional>

namespace qbx {

struct ArrowPoint {
  int x = 0, y = 0;
  bool operator==(const ArrowPoint&) const = default;
};
using ArrowPolygon = std::array<ArrowPoint, 4>;

// The arrow for a bearing in whole degrees clockwise from straight up, in a picture `height`
// pixels high, centred in its top-left square: the tip, the two back corners and the notch
// between them. Nothing for a negative bearing (no arrow) or a picture without height.
std::optional<ArrowPolygon> DirectionArrowPolygon(int bearing, int height);

}  // namespace qbx
