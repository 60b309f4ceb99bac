// Grid locators over arbitrary text: a locator has a position exactly when the check finds
// no problem with it, the position lies on the globe, and the bearing text is made of any
// bearing and distance without fault (short for those a path on the globe gives).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "station/StationGeography.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 64));
  std::string upper = text;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  qbx::OwnPosition position;
  const bool found = qbx::PositionOfLocator(text, position);
  if (found != qbx::GridLocatorProblem(upper).empty()) std::abort();
  if (found && (!(std::fabs(position.latitude) <= 90) || !(std::fabs(position.longitude) <= 180))) std::abort();

  if (size >= 12) {
    std::int32_t bearing = 0;
    double km = 0;
    std::memcpy(&bearing, data, sizeof bearing);
    std::memcpy(&km, data + 4, sizeof km);
    const std::string shown = qbx::FormatBearingText(bearing, km, text);
    // Any value is formatted without fault; those a path on the globe gives stay short.
    if (bearing >= 0 && bearing < 360 && km >= 0 && km <= 20100 && shown.size() > 100) std::abort();
  }
  return 0;
}
