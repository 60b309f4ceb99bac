// The grid-square distance contests: one distance between square centres, each contest's
// points rule of it, and the grid multiplier keys.
#include <gtest/gtest.h>

#include <cmath>

#include "EvaluatorRig.h"
#include "scoring/GridDistance.h"
#include "scoring/evaluators/GridDistanceRules.h"

namespace qbx {
namespace {

// Distances run between square centres, so FN20 and FN21, one degree of latitude apart, give 111km
// and a square to itself gives 0km. AA00 and RR99 lie half a degree from opposite poles but only
// two degrees apart in longitude, so their distance stays about one degree short of the antipodes.
TEST(GridDistance, DistanceTextsBetweenSquares) {
  struct Case { const char* a; const char* b; const char* text; };
  for (const Case& c : {Case{"FN31", "PM95", "10852km"}, Case{"PM95", "PM95", "0km"}, Case{"FN20", "FN21", "111km"},
                        // Exact antipodes: the cosine rounds just below -1.
                        Case{"OJ05", "FI04", "20014km"}, Case{"AA00", "RR99", "19903km"}}) {
    // Starts at -1 so that a call which returned true without writing a distance would show up in
    // the text.
    double km = -1;
    ASSERT_TRUE(GridSquareDistanceKm(c.a, c.b, km)) << c.a << " " << c.b;
    // An arc cosine of a value just outside -1 to 1 is NaN, which is what the antipodal pair would
    // give if the rounded cosine went in unclamped.
    EXPECT_FALSE(std::isnan(km));
    EXPECT_EQ(DistanceKmText(km), c.text) << c.a << " " << c.b;
  }
  double km = 0;
  // Only two capital field letters from A to R and two digits make a square. The refused texts are
  // lower case, one character short, one too long, a field letter past R, a report in front, and
  // nothing at all.
  for (const char* bad : {"pm95", "PM9", "PM95A", "SA00", "599PM95", ""}) EXPECT_FALSE(GridSquareDistanceKm(bad, "PM95", km)) << bad;
  // printf rounds a half to even.
  EXPECT_EQ(DistanceKmText(2.5), "2km");
  EXPECT_EQ(DistanceKmText(3.5), "4km");
}

// A field is 20 degrees of longitude by 10 of latitude, and a square is 2 by 1. PM95 gives
// 15*20-180+9*2+1 = 139.0 east and 12*10-90+5+0.5 = 35.5 north; the last term of each sum moves
// from the corner to the centre.
TEST(GridDistance, SquareCentre) {
  double lat = 0, lon = 0;
  ASSERT_TRUE(GridSquareCentre("PM95", lat, lon));
  EXPECT_DOUBLE_EQ(lat, 35.5);
  EXPECT_DOUBLE_EQ(lon, 139.0);
  ASSERT_TRUE(GridSquareCentre("AA00", lat, lon));
  EXPECT_DOUBLE_EQ(lat, -89.5);
  EXPECT_DOUBLE_EQ(lon, -179.0);
}

// The first two rules count started steps, of 3000 km and of 500 km, so a distance exactly on the
// boundary already earns the next point. DigiFest rounds to the nearest kilometre with a half
// going up (10.5 gives 11), unlike the distance text, where 2.5 gives 2km.
TEST(GridDistance, PointsRulesAtGivenDistances) {
  EXPECT_EQ(Ft4Ft8DxPointsForKm(3000.0), 2);
  EXPECT_EQ(Ft4Ft8DxPointsForKm(2999.9), 1);
  EXPECT_EQ(Ft4Ft8DxPointsForKm(0.0), 1);
  EXPECT_EQ(StewPerryPointsForKm(499.9), 1);
  EXPECT_EQ(StewPerryPointsForKm(500.0), 2);
  EXPECT_EQ(DigiFestPointsForKm(10.49), 10);
  EXPECT_EQ(DigiFestPointsForKm(10.5), 11);
  // The band factor is applied before rounding: 1234.4*2 = 2468.8 gives 2469, where doubling a
  // rounded 1234 would give 2468. On kBand7 the factor is 1.5, so 1851.6 gives 1852.
  EXPECT_EQ(MakrothenPointsForKm(1234.4, kBand3R5), 2469);
  EXPECT_EQ(MakrothenPointsForKm(1234.4, kBand1R9), 2469);
  EXPECT_EQ(MakrothenPointsForKm(1234.4, kBand7), 1852);
  EXPECT_EQ(MakrothenPointsForKm(1234.4, kBand14), 1234);
  // Below one kilometre the rule pays a flat 100 points, so a contact inside the own square earns
  // more than one at exactly 1 km, which gets 1.
  EXPECT_EQ(MakrothenPointsForKm(0.99, kBand14), 100);
  EXPECT_EQ(MakrothenPointsForKm(1.0, kBand14), 1);
}

// One contact and what its rule must give. The qso lists call, band, mode, received exchange and
// sent exchange in that order; main is the distance text and second the other multiplier text.
struct Case {
  EvaluatorFn rule;
  int contest;
  RuleQso qso;
  std::int64_t points;
  const char* main;
  const char* second;
};

// Expected points follow from the 10852 km between FN31 and PM95: three full steps of 3000 plus
// one is 4, and 21 full steps of 500 plus one is 22. The doubled Makrothen score is 21705, not
// 21704, because the fraction of a kilometre is still there when the factor is applied. The second
// text comes from the received square: its field, the whole square, or a single space where only
// the distance counts. A contact lacking a valid square on either side gets 0 points and two empty
// texts, which differ from that space.
TEST(GridDistanceRules, PointsAndTextsPerContest) {
  EvaluatorRig rig;
  const ModeCode ft8 = kModeFT8;
  const Case cases[] = {
      {ScoreQsoFt4Ft8Dx, 251, {"W1AW", kBand14, ft8, "FN31", "PM95"}, 4, "10852km", "FN"},
      {ScoreQsoWwDigi, 212, {"W1AW", kBand14, ft8, "FN31", "PM95"}, 4, "10852km", "FN"},
      {ScoreQsoStewPerry, 165, {"W1AW", kBand1R9, kModeCW, "FN31", "PM95"}, 22, "10852km", " "},
      {ScoreQsoDigiFest, 187, {"W1AW", kBand14, ft8, "FN31", "PM95"}, 10852, "10852km", "FN31"},
      {ScoreQsoMakrothen, 184, {"W1AW", kBand14, kModeRTTY, "FN31", "PM95"}, 10852, "10852km", " "},
      {ScoreQsoMakrothen, 184, {"W1AW", kBand3R5, kModeRTTY, "FN31", "PM95"}, 21705, "10852km", " "},
      {ScoreQsoMakrothen, 184, {"W1AW", kBand3R5, kModeRTTY, "599FN31", "599PM95"}, 21705, "10852km", " "},
      {ScoreQsoMakrothen, 184, {"JA1ABC", kBand14, kModeRTTY, "599JN58", "JN58"}, 100, "0km", " "},
      {ScoreQsoMakrothen, 184, {"JA1ABC", kBand14, kModeRTTY, "599", "PM95"}, 0, "", ""},
      // The same square.
      {ScoreQsoFt4Ft8Dx, 251, {"JA1ABC", kBand14, ft8, "PM95", "PM95"}, 1, "0km", "PM"},
      {ScoreQsoStewPerry, 165, {"JA1ABC", kBand1R9, kModeCW, "PM95", "PM95"}, 1, "0km", " "},
      {ScoreQsoDigiFest, 187, {"JA1ABC", kBand14, ft8, "PM95", "PM95"}, 0, "0km", "PM95"},
      {ScoreQsoMakrothen, 184, {"JA1ABC", kBand14, kModeRTTY, "PM95", "PM95"}, 100, "0km", " "},
      // Antipodes.
      {ScoreQsoFt4Ft8Dx, 251, {"W1AW", kBand14, ft8, "FI04", "OJ05"}, 7, "20014km", "FI"},
      {ScoreQsoStewPerry, 165, {"W1AW", kBand1R9, kModeCW, "FI04", "OJ05"}, 41, "20014km", " "},
      {ScoreQsoDigiFest, 187, {"W1AW", kBand14, ft8, "FI04", "OJ05"}, 20014, "20014km", "FI04"},
      // No square on either side.
      {ScoreQsoFt4Ft8Dx, 251, {"JA1ABC", kBand14, ft8, "pm95", "PM95"}, 0, "", ""},
      {ScoreQsoFt4Ft8Dx, 251, {"JA1ABC", kBand14, ft8, "599PM95", "PM95"}, 0, "", ""},
      {ScoreQsoWwDigi, 212, {"JA1ABC", kBand14, ft8, "PM95", ""}, 0, "", ""},
      {ScoreQsoDigiFest, 187, {"JA1ABC", kBand14, ft8, "PM9", "PM95"}, 0, "", ""},
  };
  for (const Case& c : cases) {
    const EvaluatorOutput out = rig.Run(c.rule, c.contest, c.qso);
    // The band is part of the message because some Makrothen rows differ in nothing else but the
    // band and the points it brings.
    EXPECT_EQ(out.points, c.points) << c.contest << " " << c.qso.rcvd << " " << c.qso.sent << " " << c.qso.band;
    EXPECT_EQ(out.mainText, c.main) << c.contest << " " << c.qso.rcvd << " " << c.qso.sent;
    EXPECT_EQ(out.secondText, c.second) << c.contest << " " << c.qso.rcvd << " " << c.qso.sent;
  }
}

// The received text ZZ00 is a special case: it earns one point and result 1 with no distance, even
// when the sent square is empty or malformed. Z lies past the last field letter R, so the rule has
// to accept this text before it judges either square. Other texts need two valid squares, or the
// result is 0.
TEST(GridDistanceRules, FtChallenge) {
  EvaluatorRig rig;
  struct FtCase { const char* rcvd; const char* sent; std::int64_t points; const char* main; int result; };
  for (const FtCase& c : {FtCase{"ZZ00", "PM95", 1, "", 1}, FtCase{"ZZ00", "", 1, "", 1}, FtCase{"ZZ00", "zz", 1, "", 1},
                          FtCase{"FN31", "PM95", 4, "10852km", 1}, FtCase{"pm95", "PM95", 0, "", 0},
                          FtCase{"599PM95", "PM95", 0, "", 0}, FtCase{"FN31", "599", 0, "", 0}}) {
    const EvaluatorOutput out = rig.Run(ScoreQsoFtChallenge, 242, {"W1AW", kBand14, kModeFT8, c.rcvd, c.sent});
    EXPECT_EQ(out.points, c.points) << c.rcvd << " " << c.sent;
    EXPECT_EQ(out.mainText, c.main) << c.rcvd << " " << c.sent;
    EXPECT_EQ(out.result, c.result) << c.rcvd << " " << c.sent;
    // The second text must be empty for refused contacts and for ZZ00; for the contact with a real
    // distance it is left unchecked.
    if (c.result == 0 || std::string_view(c.rcvd) == "ZZ00") {
      EXPECT_EQ(out.secondText, "");
    }
  }
}

// The first key is a number from 1 to 90 and two letters from A to R, padded to two digits and
// marked _c for CW or _s for SSB and FM. 5PM in CW therefore becomes 05PM_c, while 0PM, 00PM and
// 95PM fail on the number and 5PS on its second letter.
TEST(GridDistanceRules, GridKeys) {
  struct HamCase { const char* exchange; ModeCode mode; int result; const char* key; };
  for (const HamCase& c : {HamCase{"5PM", kModeCW, 1, "05PM_c"}, HamCase{"45PM", kModeSSB, 1, "45PM_s"},
                           HamCase{"90AR", kModeFM, 1, "90AR_s"}, HamCase{"01RA", kModeCW, 1, "01RA_c"},
                           HamCase{"00PM", kModeCW, 0, ""}, HamCase{"95PM", kModeCW, 0, ""},
                           HamCase{"0PM", kModeCW, 0, ""}, HamCase{"5PS", kModeCW, 0, ""},
                           HamCase{"5pm", kModeCW, 0, ""}, HamCase{"5PM9", kModeCW, 0, ""}, HamCase{"", kModeCW, 0, ""}}) {
    // The key starts filled, so an empty one after a refusal proves that the function cleared it
    // and did not just leave it alone.
    std::string key = "old";
    EXPECT_EQ(HamSpiritGridKey(c.exchange, key, c.mode), c.result) << c.exchange;
    EXPECT_EQ(key, c.key) << c.exchange;
  }

  // A locator has four or six characters, never five. The last two letters go to their own outputs
  // and end at X, so PM95QX splits into PM95, Q and X while PM95QY is refused as a whole, with all
  // three outputs emptied.
  struct SplitCase { const char* exchange; int result; const char* key; const char* fifth; const char* sixth; };
  for (const SplitCase& c : {SplitCase{"PM95", 1, "PM95", "", ""}, SplitCase{"PM95QX", 1, "PM95", "Q", "X"},
                             SplitCase{"PM9", 0, "", "", ""}, SplitCase{"PM95QY", 0, "", "", ""},
                             SplitCase{"PM95Q", 0, "", "", ""}}) {
    std::string key = "k", fifth = "f", sixth = "s";
    EXPECT_EQ(SplitGridLocator(c.exchange, key, fifth, sixth), c.result) << c.exchange;
    EXPECT_EQ(key, c.key) << c.exchange;
    EXPECT_EQ(fifth, c.fifth) << c.exchange;
    EXPECT_EQ(sixth, c.sixth) << c.exchange;
  }

  std::string key = "old";
  GridSquareOfExchange("PM95", key);
  EXPECT_EQ(key, "PM95");
  // A text that is no square empties the key, so the earlier PM95 cannot survive into the next
  // contact.
  GridSquareOfExchange("PM9X", key);
  EXPECT_EQ(key, "");
}

}  // namespace
}  // namespace qbx
