// Maidenhead grid locators as positions, and the great circle between two positions: the
// initial bearing in whole degrees and the distance. Angles are degrees in doubles outside the
// trigonometric functions; north and east are positive.
#pragma once

#include <string_view>

namespace qbx {

inline constexpr double kGridPi = 3.141592653589793;

// Degrees to radians: x * pi / 180 (multiplied first).
double DegToRad(double deg);
// Radians to degrees: x * 180 / pi.
double RadToDeg(double rad);

// A central angle in radians as kilometres: x 180 / pi x 60 x 1.1515 x 1.609344 (degrees,
// nautical miles, statute miles, kilometres, in this order).
double CentralAngleToKm(double angleRad);

// The centre of a 4-character square (A-R A-R 0-9 0-9, upper case, already checked).
void GridToLatLon4(std::string_view square, double& latDeg, double& lonDeg);
// The centre of a 6-character subsquare (the square and A-X A-X, upper case, already checked).
void GridToLatLon6(std::string_view subsquare, double& latDeg, double& lonDeg);

// The distance by the spherical law of cosines: unit 'K' kilometres, 'N' nautical miles, any
// other letter statute miles. The cosine of the angle is held to [-1, 1], so two identical
// (or antipodal) positions give 0 (or half the circumference), never a value that is not a
// number.
double GreatCircleDistance(double lat1, double lon1, double lat2, double lon2, char unit);

// The initial bearing from point 1 to point 2, whole degrees 0-359 (truncated).
int GreatCircleBearing(double lat1, double lon1, double lat2, double lon2);

}  // namespace qbx
