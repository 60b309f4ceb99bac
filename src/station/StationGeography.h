// The station's own position and every bearing and distance measured from it: a grid
// locator to bearing and distance (with the three warnings of a bad locator), and the one
// text form in which both are shown to the operator.
//
// Threads: the GUI thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qbx {

class IMessageBox;

// The own grid locator (upper case, at most 15 bytes) with its latitude and longitude; 0, 0
// before any valid own locator was given.
struct OwnPosition {
  std::string locator;
  double latitude = 0;
  double longitude = 0;
};

// The bearing that means none: all bits set (-1 read as signed).
inline constexpr std::uint32_t kNoBearing = 0xFFFFFFFFu;

// The refusal of an upper-case locator as the bearing calculation words it ("4桁の..." /
// "6桁の..." / "GridLocatorが異常です", UTF-8), or empty when it is a valid 4- or 6-character
// locator.
std::string GridLocatorProblem(std::string_view upperLocator);

// The position of a valid locator (upper-cased here); false, and the position untouched, for
// anything else.
bool PositionOfLocator(std::string_view locator, OwnPosition& position);

// " 22°10,775km", with the locator " 22°10,775km FN42": below 10 km one decimal
// (" 0°4.6km"), from 10 km the whole kilometres with thousands separators; empty when the
// bearing or the distance is negative (or the distance not a number). CP932.
std::string FormatBearingText(int bearing, double distanceKm, std::string_view locator = {});

class StationGeography {
 public:
  explicit StationGeography(IMessageBox& box) : box_(box) {}

  const OwnPosition& Own() const { return own_; }
  // The own locator (the start-up's checked [MYLOC] GL, or the own-location settings): a
  // valid one moves the position; anything else leaves the last valid one. False then.
  bool SetStationLocator(std::string_view locator) { return PositionOfLocator(locator, own_); }

  // Upper-cases the text in place and gives the bearing (0-359) and the distance in km from
  // the own position; a bad locator shows its warning box and leaves kNoBearing and -1.0.
  bool GridBearingDistance(std::string& text, std::uint32_t& bearing, double& distanceKm);

 private:
  IMessageBox& box_;
  OwnPosition own_;
};

}  // namespace qbx
