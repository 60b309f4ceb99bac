#include "scoring/GridDistance.h"

#include <cmath>
#include <cstdio>

#include "contest/TextChecks.h"

namespace qbx {

bool GridSquareCentre(std::string_view square, double& latDeg, double& lonDeg) {
  if (IsGridLocator4(square) != 1) return false;
  latDeg = (square[1] - 'A') * 10 - 90 + (square[3] - '0') + 0.5;
  lonDeg = (square[0] - 'A') * 20 - 180 + (square[2] - '0') * 2 + 1;
  return true;
}

double CentralAngleToKm(double angleRad) { return angleRad * 180 / kGridPi * 60 * 1.1515 * 1.609344; }

bool GridSquareDistanceKm(std::string_view square1, std::string_view square2, double& km) {
  double lat1 = 0, lon1 = 0, lat2 = 0, lon2 = 0;
  if (!GridSquareCentre(square1, lat1, lon1) || !GridSquareCentre(square2, lat2, lon2)) return false;
  constexpr double kRad = kGridPi / 180;
  lat1 *= kRad;
  lon1 *= kRad;
  lat2 *= kRad;
  lon2 *= kRad;
  double c = std::cos(lon1 - lon2) * std::cos(lat2) * std::cos(lat1) + std::sin(lat2) * std::sin(lat1);
  // Rounding can carry the product just past either end (antipodal centres give
  // -1.0000000000000002), where acos has no value.
  if (c > 1) c = 1;
  if (c < -1) c = -1;
  km = CentralAngleToKm(std::acos(c));
  return true;
}

std::string DistanceKmText(double km) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.0fkm", km);
  return buf;
}

}  // namespace qbx
