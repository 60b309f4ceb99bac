/*
 * Turns 4- or 6-character grid locators into positions, and measures bearing and distance from the
 * station's own one. Text is upper-cased and passed through GridLocatorProblem before any
 * conversion, so the converters see only locators that passed. The own position set through
 * PositionOfLocator is the starting point of GridBearingDistance.
 */
#include "station/StationGeography.h"

#include <cstdio>

#include "app/AppStartup.h"
#include "contest/ExchangeText.h"
#include "contest/TextChecks.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "station/GreatCircle.h"

namespace qbx {
namespace {

constexpr std::size_t kOwnLocatorMax = 15;

void UpperCase(std::string& text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

}  // namespace

std::string GridLocatorProblem(std::string_view upper) {
  if (upper.size() == 4) return IsGridLocator4(upper) == 1 ? std::string() : "4桁のGridLocatorが不正です";
  if (upper.size() == 6) return IsGridLocator6(upper) == 1 ? std::string() : "6桁のGridLocatorが不正です";
  return "GridLocatorが異常です";
}

bool PositionOfLocator(std::string_view locator, OwnPosition& position) {
  std::string upper(locator);
  UpperCase(upper);
  // Checked before position is touched, so a bad locator leaves the last good one whole.
  if (!GridLocatorProblem(upper).empty()) return false;
  if (upper.size() == 4)
    GridToLatLon4(upper, position.latitude, position.longitude);
  else
    GridToLatLon6(upper, position.latitude, position.longitude);
  position.locator = CutCp932(upper, kOwnLocatorMax);
  return true;
}

std::string FormatBearingText(int bearing, double distanceKm, std::string_view locator) {
  // Written as negated comparisons so that a distance that is not a number is refused too;
  // distanceKm < 0 would let it through.
  if (!(bearing >= 0) || !(distanceKm >= 0)) return {};
  static const std::string kDegree = J("°");
  std::string km;
  // The choice is made before rounding, so 9.96 prints as 10.0 and 10.4 as 10.
  if (distanceKm < 10) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", distanceKm);
    km = buf;
  } else {
    char buf[400];  // the largest double printed whole has 309 digits
    std::snprintf(buf, sizeof buf, "%.0f", distanceKm);
    InsertThousandsSeparators(buf, km);
  }
  std::string text = " " + std::to_string(bearing) + kDegree + km + "km";
  if (!locator.empty()) {
    text += ' ';
    text += locator;
  }
  return text;
}

bool StationGeography::GridBearingDistance(std::string& text, std::uint32_t& bearing, double& distanceKm) {
  bearing = kNoBearing;
  distanceKm = -1.0;
  UpperCase(text);
  const std::string problem = GridLocatorProblem(text);
  // The caller's text stays upper-cased even when it is refused here.
  if (!problem.empty()) {
    box_.Show(J(problem), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  double lat = 0, lon = 0;
  if (text.size() == 4)
    GridToLatLon4(text, lat, lon);
  else
    GridToLatLon6(text, lat, lon);
  // Until a valid own locator has been set, both are measured from latitude 0, longitude 0.
  bearing = static_cast<std::uint32_t>(GreatCircleBearing(own_.latitude, own_.longitude, lat, lon));
  distanceKm = GreatCircleDistance(own_.latitude, own_.longitude, lat, lon, 'K');
  return true;
}

}  // namespace qbx
