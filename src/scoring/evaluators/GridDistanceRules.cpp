/*
 * Scores QSOs by the distance between the received and the sent grid square, and forms keys from
 * grid exchanges. The distance rules share one helper that writes the distance text to mainText;
 * each then turns the kilometres into points by its own formula and fills secondText. When the
 * helper fails, a rule returns at once and leaves points and secondText as the caller set them.
 */
#include "scoring/evaluators/GridDistanceRules.h"

#include <cstdio>

#include "contest/TextChecks.h"
#include "scoring/GridDistance.h"

namespace qbx {

namespace {

// The distance between the received and the own square with its text; false (texts left
// empty) when either is no square.
bool Distance(std::string_view received, std::string_view own, double& km, EvaluatorOutput& out) {
  if (!GridSquareDistanceKm(received, own, km)) return false;
  out.mainText = DistanceKmText(km);
  return true;
}

std::string_view GridWithoutLeadingDigits(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  // "599PM95" gives "PM95"; a text of digits only comes back whole, not empty.
  return i == text.size() ? text : text.substr(i);
}

bool IsGridLetter(char c) { return c >= 'A' && c <= 'R'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// The cast drops the fraction, so 2999 km gives 1 point and 3000 km gives 2.
std::int64_t Ft4Ft8DxPointsForKm(double km) { return 1 + static_cast<std::int64_t>(km / 3000); }
std::int64_t StewPerryPointsForKm(double km) { return 1 + static_cast<std::int64_t>(km / 500); }
std::int64_t DigiFestPointsForKm(double km) { return static_cast<std::int64_t>(km + 0.5); }

std::int64_t MakrothenPointsForKm(double km, BandCode band) {
  // The flat 100 applies on every band, before the band factor.
  if (km < 1) return 100;
  double points = km;
  if (band == kBand1R9 || band == kBand3R5) points = km * 2;
  else if (band == kBand7) points = km * 1.5;
  // Adding 0.5 rounds to the nearest point: 101 km on 7 MHz is 151.5 and gives 152.
  return static_cast<std::int64_t>(points + 0.5);
}

void ScoreQsoFt4Ft8Dx(ScoringContext&, EvaluatorInput& in, EvaluatorOutput& out) {
  double km = 0;
  if (!Distance(in.rcvd, in.sent, km, out)) return;
  out.points = Ft4Ft8DxPointsForKm(km);
  out.secondText = in.rcvd.substr(0, 2);  // the field
}

void ScoreQsoWwDigi(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) { ScoreQsoFt4Ft8Dx(ctx, in, out); }

void ScoreQsoFtChallenge(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  if (in.rcvd == "ZZ00") {  // a station that sends no square
    out.points = 1;
    out.result = 1;
    return;
  }
  ScoreQsoFt4Ft8Dx(ctx, in, out);
  // The shared rule returns nothing, so mainText tells whether a distance was found; it must be
  // empty on entry.
  out.result = out.mainText.empty() ? 0 : 1;
}

void ScoreQsoStewPerry(ScoringContext&, EvaluatorInput& in, EvaluatorOutput& out) {
  double km = 0;
  if (!Distance(in.rcvd, in.sent, km, out)) return;
  out.points = StewPerryPointsForKm(km);
  out.secondText = " ";
}

void ScoreQsoDigiFest(ScoringContext&, EvaluatorInput& in, EvaluatorOutput& out) {
  double km = 0;
  if (!Distance(in.rcvd, in.sent, km, out)) return;
  out.points = DigiFestPointsForKm(km);
  out.secondText = in.rcvd;
}

void ScoreQsoMakrothen(ScoringContext&, EvaluatorInput& in, EvaluatorOutput& out) {
  double km = 0;
  if (!Distance(GridWithoutLeadingDigits(in.rcvd), GridWithoutLeadingDigits(in.sent), km, out)) return;
  out.points = MakrothenPointsForKm(km, in.band);
  out.secondText = " ";
}

void GridSquareOfExchange(std::string_view exchange, std::string& key) {
  // A six-character locator gives an empty key here, while SplitGridLocator cuts it to four.
  key = IsGridLocator4(exchange) == 1 ? std::string(exchange) : std::string();
}

int SplitGridLocator(std::string_view exchange, std::string& key, std::string& fifth, std::string& sixth) {
  fifth.clear();
  sixth.clear();
  if (IsGridLocator4(exchange) == 1) {
    key = std::string(exchange);
    return 1;
  }
  if (IsGridLocator6(exchange) == 1) {
    // "PM95UX" gives key "PM95", fifth "U" and sixth "X".
    key = std::string(exchange.substr(0, 4));
    fifth = std::string(1, exchange[4]);
    sixth = std::string(1, exchange[5]);
    return 1;
  }
  key.clear();
  return 0;
}

int HamSpiritGridKey(std::string_view exchange, std::string& key, ModeCode mode) {
  key.clear();
  int number = 0;
  std::string_view letters;
  if (exchange.size() == 3 && exchange[0] >= '1' && exchange[0] <= '9') {
    number = exchange[0] - '0';
    letters = exchange.substr(1);
  } else if (exchange.size() == 4 && IsDigit(exchange[0]) && IsDigit(exchange[1])) {
    number = (exchange[0] - '0') * 10 + (exchange[1] - '0');
    letters = exchange.substr(2);
  } else {
    return 0;
  }
  // Both branches above leave exactly two letters, so the indexing stays in range; "00JO" and
  // "91JO" are refused here.
  if (number < 1 || number > 90 || !IsGridLetter(letters[0]) || !IsGridLetter(letters[1])) return 0;
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", number);
  // The padded number gives "5JO" and "05JO" one key, "05JO_c" on CW; other modes end in "_s" and
  // so count apart.
  key = std::string(buf) + std::string(letters) + (mode == kModeCW ? "_c" : "_s");
  return 1;
}

}  // namespace qbx
