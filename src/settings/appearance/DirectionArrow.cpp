/*
 * Places the arrow's corners on a circle around the picture's centre.
 */
#include "settings/appearance/DirectionArrow.h"

#include <cmath>
#include <numbers>

namespace qbx {

std::optional<ArrowPolygon> DirectionArrowPolygon(int bearing, int height) {
  if (bearing < 0 || height <= 0) return std::nullopt;
  const double radius = height / 2.0;
  const int centre = height / 2;
  auto point = [&](int degrees, double r) {
    const double a = degrees * std::numbers::pi / 180.0;
    // Pixel rows grow downwards, so the cosine is subtracted. Bearing 90 at height 40 puts the tip
    // at (40, 20).
    return ArrowPoint{centre + static_cast<int>(std::sin(a) * r), centre - static_cast<int>(std::cos(a) * r)};
  };
  return ArrowPolygon{point(bearing, radius), point(bearing + 150, radius), point(bearing + 180, radius / 2),
                      point(bearing + 210, radius)};
}

}  // namespace qbx
