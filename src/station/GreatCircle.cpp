#include "station/GreatCircle.h"

#include <cmath>

namespace qbx {

double DegToRad(double deg) { return deg * kGridPi / 180; }

double RadToDeg(double rad) { return rad * 180 / kGridPi; }

double CentralAngleToKm(double angleRad) { return angleRad * 180 / kGridPi * 60 * 1.1515 * 1.609344; }

namespace {

// The bytes are taken as signed, as the locator's letters are compared.
int At(std::string_view text, std::size_t i) { return static_cast<signed char>(text[i]); }

}  // namespace

void GridToLatLon4(std::string_view square, double& latDeg, double& lonDeg) {
  const int lon = (At(square, 0) - 'J') * 20 + (At(square, 2) - '0') * 2 + 1;
  const int lat = (At(square, 1) - 'J') * 10 + (At(square, 3) - '0');
  lonDeg = lon;
  latDeg = lat + 0.5;
}

void GridToLatLon6(std::string_view subsquare, double& latDeg, double& lonDeg) {
  const int lon = (At(subsquare, 0) - 'J') * 20 + (At(subsquare, 2) - '0') * 2;
  const int lat = (At(subsquare, 1) - 'J') * 10 + (At(subsquare, 3) - '0');
  lonDeg = lon + static_cast<double>(At(subsquare, 4) - 'A') * 2 / 24 + 1.0 / 24;
  latDeg = lat + static_cast<double>(At(subsquare, 5) - 'A') / 24 + 1.0 / 48;
}

double GreatCircleDistance(double lat1, double lon1, double lat2, double lon2, char unit) {
  const double a = DegToRad(lat1), c = DegToRad(lat2), d = DegToRad(lon1 - lon2);
  double s = std::cos(d) * (std::cos(c) * std::cos(a)) + std::sin(c) * std::sin(a);
  // Rounding can carry the sum one unit in the last place past either end (two identical
  // positions give 1.0000000000000002), where the arc cosine has no value.
  if (s > 1) s = 1;
  if (s < -1) s = -1;
  const double miles = std::acos(s) * 180 / kGridPi * 60 * 1.1515;
  if (unit == 'K') return miles * 1.609344;
  if (unit == 'N') return miles * 0.8684;
  return miles;
}

int GreatCircleBearing(double lat1, double lon1, double lat2, double lon2) {
  const double y = std::sin(DegToRad(lon2 - lon1));
  const double x = std::sin(DegToRad(lat2)) * std::cos(DegToRad(lat1)) / std::cos(DegToRad(lat2)) -
                   std::sin(DegToRad(lat1)) * std::cos(DegToRad(lon2 - lon1));
  double b = RadToDeg(std::atan2(y, x));
  if (b < 0) b = b + 360;
  return static_cast<int>(b) % 360;
}

}  // namespace qbx
