#include "scoring/GridDistance.h"

#include <cmath>
#include <cstdio>

#include "contest/TextChecks.h"

namespace qbx {

bool GridSquareCentre(std::string_view square, double& latDeg, double& lonDeg) {
  if (IsGridLocator4(square) != 1) return false;
  GridToLatLon4(square, latDeg, lonDeg);
  return true;
}

namespace {

// The 180 latitudes and 180 longitudes a square centre can have, in radians, with the sines
// and cosines of the latitudes: computed once, by the same expressions as for one square, so
// the distance is the same to the last bit.
struct CentreTables {
  double latRad[180], cosLat[180], sinLat[180], lonRad[180];
  CentreTables() {
    constexpr double kRad = kGridPi / 180;
    for (int i = 0; i < 180; ++i) {
      const double lat = (i / 10) * 10 - 90 + (i % 10) + 0.5;
      const double lon = (i / 10) * 20 - 180 + (i % 10) * 2 + 1;
      latRad[i] = lat * kRad;
      cosLat[i] = std::cos(latRad[i]);
      sinLat[i] = std::sin(latRad[i]);
      lonRad[i] = lon * kRad;
    }
  }
};

const CentreTables& Centres() {
  static const CentreTables tables;
  return tables;
}

}  // namespace

bool GridSquareDistanceKm(std::string_view square1, std::string_view square2, double& km) {
  if (IsGridLocator4(square1) != 1 || IsGridLocator4(square2) != 1) return false;
  const CentreTables& t = Centres();
  const int lat1 = (square1[1] - 'A') * 10 + (square1[3] - '0'), lon1 = (square1[0] - 'A') * 10 + (square1[2] - '0');
  const int lat2 = (square2[1] - 'A') * 10 + (square2[3] - '0'), lon2 = (square2[0] - 'A') * 10 + (square2[2] - '0');
  double c = std::cos(t.lonRad[lon1] - t.lonRad[lon2]) * t.cosLat[lat2] * t.cosLat[lat1] + t.sinLat[lat2] * t.sinLat[lat1];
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
