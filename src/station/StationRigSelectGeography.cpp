// The station's bearings as the entry view asks for them: the geography's locator to bearing
// and distance, and the rotator link's bearing.
#include <cstdint>

#include "station/RotatorLink.h"
#include "station/StationGeography.h"
#include "station/StationRigSelect.h"

namespace qbx {

bool StationRigSelect::GridBearingDistance(const std::string& grid, int& bearing, double& distance) {
  bearing = -1;
  distance = -1.0;
  if (!geography_) return false;
  std::string text = grid;
  std::uint32_t b = kNoBearing;
  if (!geography_->GridBearingDistance(text, b, distance)) return false;
  bearing = static_cast<int>(b);
  return true;
}

void StationRigSelect::SendRotatorBearing(int bearing, double distance) {
  if (rotator_) rotator_->SendRotatorBearing(static_cast<std::uint32_t>(bearing), distance);
}

}  // namespace qbx
