// Distance between two 4-character Maidenhead squares, measured between their centres on a
// sphere, in kilometres by the program's fixed chain of constants (degrees, nautical miles,
// statute miles, kilometres). The distance contests score by it; the bearing display shares
// the square centre and the conversion to kilometres.
#pragma once

#include <string>
#include <string_view>

#include "station/GreatCircle.h"

namespace qbx {

// The centre of a square (A-R A-R 0-9 0-9, upper case) in degrees; false for anything else.
bool GridSquareCentre(std::string_view square, double& latDeg, double& lonDeg);

// The distance between the centres of two squares in kilometres (not made whole); the
// cosine of the angle is held to [-1, 1], so two antipodal centres give half the
// circumference and never NaN. False when either text is no square.
bool GridSquareDistanceKm(std::string_view square1, std::string_view square2, double& km);

// "%.0fkm": the nearest whole number of kilometres (halves to even) followed by km.
std::string DistanceKmText(double km);

}  // namespace qbx
