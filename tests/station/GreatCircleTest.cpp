// Grid locators to positions, bearings and distances from the own position, the refusals of
// bad locators, and the one text form of a bearing and a distance.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "station/GreatCircle.h"
#include "station/StationGeography.h"

namespace qbx {
namespace {

// Follows a grid locator to a position, then to a bearing and distance, and last to the text that
// is shown. The free functions are tested on their own first; StationGeography then joins them,
// measuring from the own locator set beforehand. A bad locator given to GridBearingDistance is
// reported in the scripted message box, while a bad own locator is refused silently and the last
// good position stays. Positions are the centres of their squares, so the expected values carry
// half a cell.
TEST(GreatCircleTest, LocatorCentres) {
  double lat = 0, lon = 0;
  GridToLatLon4("PM95", lat, lon);
  EXPECT_EQ(lat, 35.5);
  EXPECT_EQ(lon, 139);
  // Counted from A, V is 21 and Q is 16: the longitude is 138 + 21 * 2/24 + 1/24, the latitude 35
  // + 16/24 + 1/48.
  GridToLatLon6("PM95VQ", lat, lon);
  EXPECT_EQ(lat, 35.6875);
  EXPECT_EQ(lon, 139.79166666666666);
  GridToLatLon4("AA00", lat, lon);
  EXPECT_EQ(lat, -89.5);
  EXPECT_EQ(lon, -179);
  GridToLatLon6("RR99XX", lat, lon);
  EXPECT_DOUBLE_EQ(lat, 89.0 + 23.0 / 24 + 1.0 / 48);
  EXPECT_DOUBLE_EQ(lon, 178.0 + 46.0 / 24 + 1.0 / 24);
}

TEST(GreatCircleTest, BearingsOnTheEquator) {
  EXPECT_EQ(GreatCircleBearing(0, 0, 0, 10), 90);
  EXPECT_EQ(GreatCircleBearing(0, 0, 0, -10), 270);
  EXPECT_EQ(GreatCircleBearing(0, 0, -10, 0), 180);
  EXPECT_EQ(GreatCircleBearing(0, 0, 10, 0), 0);
}

TEST(GreatCircleTest, DistanceUnits) {
  // One degree of arc: 60 nautical miles of the program's chain.
  const double miles = GreatCircleDistance(0, 0, 0, 1, 'M');
  EXPECT_NEAR(miles, 60 * 1.1515, 1e-9);
  EXPECT_NEAR(GreatCircleDistance(0, 0, 0, 1, 'K'), miles * 1.609344, 1e-9);
  // 69.09 * 0.8684 is 59.9978, not 60, so the expected value is built from the factor and not from
  // the round number.
  EXPECT_NEAR(GreatCircleDistance(0, 0, 0, 1, 'N'), miles * 0.8684, 1e-9);
  EXPECT_NEAR(CentralAngleToKm(DegToRad(1)), miles * 1.609344, 1e-9);
}

class GeographyTest : public ::testing::Test {
 protected:
  // A failed ASSERT in SetUp keeps the test body from running, so no test measures from the
  // initial position 0, 0.
  void SetUp() override { ASSERT_TRUE(geo.SetStationLocator("PM95VQ")); }
  ScriptedMessageBox box;
  StationGeography geo{box};
};

// Lengths other than 4 and 6 get the first warning. With a right length, the warning names that
// length: S in PS95 lies past R, the last field letter, and Y and Z lie past X, the last subsquare
// letter.
TEST_F(GeographyTest, BadLocatorsWarnAndLeaveNoBearing) {
  struct Case {
    const char* text;
    const char* warning;
  } cases[] = {
      {"PM9", "GridLocatorが異常です"},      {"PM95V", "GridLocatorが異常です"},
      {"", "GridLocatorが異常です"},         {"PS95", "4桁のGridLocatorが不正です"},
      {"PM95VY", "6桁のGridLocatorが不正です"}, {"PM95VZ", "6桁のGridLocatorが不正です"},
  };
  for (const Case& c : cases) {
    box.Clear();
    std::string text = c.text;
    // 7 is neither failure value, so the checks below prove that both outputs are overwritten on a
    // refusal.
    std::uint32_t bearing = 7;
    double distance = 7;
    EXPECT_FALSE(geo.GridBearingDistance(text, bearing, distance)) << c.text;
    EXPECT_EQ(bearing, 0xFFFFFFFFu);
    EXPECT_EQ(distance, -1.0);
    ASSERT_EQ(box.shown().size(), 1u) << c.text;
    EXPECT_EQ(box.shown()[0].text, J(c.warning));
    EXPECT_EQ(box.shown()[0].flags, MB_OK | MB_ICONEXCLAMATION);
  }
}

TEST_F(GeographyTest, LowerCaseIsAcceptedAndUpperCasedInPlace) {
  std::string text = "pm95vq";
  std::uint32_t bearing = 0;
  double distance = 0;
  EXPECT_TRUE(geo.GridBearingDistance(text, bearing, distance));
  EXPECT_EQ(text, "PM95VQ");
  EXPECT_TRUE(box.shown().empty());
}

// PM95VR is the subsquare just north, 1/24 degree or 4.63 km away, and shows one decimal because
// it is below 10 km. PM95 stands for the centre of the whole square, so it is 75 km off although
// the own position lies inside it.
TEST_F(GeographyTest, BearingDistanceAndTextFromTheOwnPosition) {
  struct Case {
    const char* locator;
    std::uint32_t bearing;
    double km;  // < 0: not compared
    const char* text;
    bool withLocator;
  } cases[] = {
      {"FN42", 22, 10775.29, " 22°10,775km FN42", true},
      {"JO62", 330, -1, " 330°8,940km", false},
      {"QF56", 170, -1, " 170°7,781km", false},
      {"PM95", 253, -1, " 253°75km", false},
      {"PM95VR", 0, 4.63, " 0°4.6km PM95VR", true},
      {"PM95VQ", 0, 0, " 0°0.0km", false},
  };
  for (const Case& c : cases) {
    std::string text = c.locator;
    std::uint32_t bearing = 0;
    double distance = 0;
    ASSERT_TRUE(geo.GridBearingDistance(text, bearing, distance)) << c.locator;
    EXPECT_EQ(bearing, c.bearing) << c.locator;
    if (c.km >= 0) EXPECT_NEAR(distance, c.km, 0.005) << c.locator;
    EXPECT_EQ(FormatBearingText(static_cast<int>(bearing), distance, c.withLocator ? c.locator : ""), J(c.text))
        << c.locator;
  }
}

// Rounding carried the cosine sum of identical positions past 1, where the arc cosine has no
// value: an own square showed no distance. Every square against itself now gives a distance
// that shows as 0.0 km (0, or the arc of one unit in the last place below 1).
TEST(GreatCircleClampTest, EverySquareAgainstItselfIsZeroKilometres) {
  ScriptedMessageBox box;
  StationGeography geo(box);
  ASSERT_TRUE(geo.SetStationLocator("JJ02"));
  std::string jj02 = "JJ02";
  std::uint32_t bearing = 1;
  double distance = 1;
  ASSERT_TRUE(geo.GridBearingDistance(jj02, bearing, distance));
  EXPECT_EQ(bearing, 0u);
  EXPECT_EQ(distance, 0.0);
  EXPECT_EQ(FormatBearingText(0, distance, "JJ02"), J(" 0°0.0km JJ02"));

  int zero = 0, half = 0, other = 0;
  // The fifth character stays zero and ends the string; the loops fill only the first four.
  char square[5] = {};
  for (char a = 'A'; a <= 'R'; ++a)
    for (char b = 'A'; b <= 'R'; ++b)
      for (char c = '0'; c <= '9'; ++c)
        for (char d = '0'; d <= '9'; ++d) {
          square[0] = a, square[1] = b, square[2] = c, square[3] = d;
          double lat = 0, lon = 0;
          GridToLatLon4(square, lat, lon);
          const double km = GreatCircleDistance(lat, lon, lat, lon, 'K');
          // Written as two comparisons that must hold, so a NaN fails here too.
          ASSERT_TRUE(km >= 0 && km < 0.001) << square << " " << km;
          ASSERT_EQ(FormatBearingText(0, km), J(" 0°0.0km")) << square;
          const int b0 = GreatCircleBearing(lat, lon, lat, lon);
          (b0 == 0 ? zero : b0 == 180 ? half : other)++;
        }
  // 18 * 18 letter pairs times 100 digit pairs make 32400 squares. 30960 and 1440 add up to that
  // total, so a bearing other than 0 or 180 fails the test.
  EXPECT_EQ(zero + half + other, 32400);
  EXPECT_EQ(zero, 30960);
  EXPECT_EQ(half, 1440);
}

// The form is chosen before rounding: 9.96 is below 10, keeps its decimal and becomes 10.0, while
// 10.4 becomes 10. A negative bearing, a distance of -1 and a NaN give an empty text.
TEST(FormatBearingTextTest, DistanceForms) {
  EXPECT_EQ(FormatBearingText(5, 9.96), J(" 5°10.0km"));
  EXPECT_EQ(FormatBearingText(5, 10.4), J(" 5°10km"));
  EXPECT_EQ(FormatBearingText(5, 12345.6), J(" 5°12,346km"));
  EXPECT_EQ(FormatBearingText(359, 20003.9, "RR99XX"), J(" 359°20,004km RR99XX"));
  EXPECT_EQ(FormatBearingText(-1, 100), "");
  EXPECT_EQ(FormatBearingText(10, -1.0), "");
  EXPECT_EQ(FormatBearingText(10, std::nan("")), "");
}

TEST(OwnPositionTest, InvalidLocatorKeepsTheLastValidPosition) {
  ScriptedMessageBox box;
  StationGeography geo(box);
  EXPECT_EQ(geo.Own().latitude, 0);
  EXPECT_EQ(geo.Own().longitude, 0);
  EXPECT_FALSE(geo.SetStationLocator("PS95"));
  EXPECT_EQ(geo.Own().latitude, 0);
  EXPECT_TRUE(geo.SetStationLocator("pm95"));
  EXPECT_EQ(geo.Own().locator, "PM95");
  // Text and coordinates must both stay as pm95 set them, so that they keep describing the same
  // place.
  for (const char* bad : {"", "PM9", "PM95VY", "XX00"}) {
    EXPECT_FALSE(geo.SetStationLocator(bad)) << bad;
    EXPECT_EQ(geo.Own().locator, "PM95");
    EXPECT_EQ(geo.Own().latitude, 35.5);
    EXPECT_EQ(geo.Own().longitude, 139);
  }
  EXPECT_TRUE(box.shown().empty());
}

}  // namespace
}  // namespace qbx
