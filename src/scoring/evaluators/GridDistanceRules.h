// The grid-square distance contests (FT4/FT8 DX, FT Challenge, WW Digi, Stew Perry, DigiFest,
// Makrothen): the received square and the own square (the QSO's sent exchange) give a
// distance; the main text is that distance ("10852km"), the points follow each contest's
// rule of it. An exchange that is no square scores 0 with empty texts. Also the small
// extractors that turn a grid exchange into a multiplier key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "scoring/Evaluator.h"

namespace qbx {

void ScoreQsoFt4Ft8Dx(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);     // 251
void ScoreQsoFtChallenge(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);  // 242
void ScoreQsoWwDigi(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);       // 212
void ScoreQsoStewPerry(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);    // 165
void ScoreQsoDigiFest(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);     // 187
void ScoreQsoMakrothen(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);    // 184

// The points of each rule for a distance in kilometres.
std::int64_t Ft4Ft8DxPointsForKm(double km);   // 1 per started 3000 km (also WW Digi, FT Challenge)
std::int64_t StewPerryPointsForKm(double km);  // 1 per started 500 km
std::int64_t DigiFestPointsForKm(double km);   // the kilometres, rounded
std::int64_t MakrothenPointsForKm(double km, BandCode band);  // x2 on 1.9/3.5, x1.5 on 7 MHz

// Contest 93: the exchange when it is a 4-character square, else empty.
void GridSquareOfExchange(std::string_view exchange, std::string& key);
// Contest 21: a square gives the key and empty fifth and sixth characters; a 6-character
// locator its square as key and its last two characters apart. 1 valid, else 0 with all
// three empty.
int SplitGridLocator(std::string_view exchange, std::string& key, std::string& fifth, std::string& sixth);
// Contest 241: a digit 1-9 and two letters A-R, or a number 01-90 and two letters A-R, as
// "%02d" and the letters, then "_c" in CW and "_s" in any other mode. 1 valid, else 0 with
// an empty key.
int HamSpiritGridKey(std::string_view exchange, std::string& key, ModeCode mode);

}  // namespace qbx
