// The three choices that make a contest's score sheet, as tables keyed by contest number:
// the heading, the table layout (which bands, which columns, how the multiplier total is
// formed) and the score formula. A contest named in no row of a table takes its default.
#pragma once

#include <string>
#include <vector>

namespace qbx {

enum class SheetLayout : unsigned char {
  kPlain,       // 0: QSOs only
  kCounted,     // 250: QSOs and QSOs without the zero-point mark
  kPerBand,     // QSOs, points and multipliers per band, 136 kHz first
  kAllBand,     // multipliers of the whole log: the largest band count
  kSumOnly,     // 119: no multiplier column, their sum
  kDistance,    // wide points column, 136 kHz first
  kHfOnly,      // 199: 1.9 MHz to 28 MHz (no 136 kHz), one multiplier
  kTwoMulti,    // two multiplier columns
  kGridPrefix,  // two multiplier columns, a band with only the second one shown too
  kSecond,      // 249: only the second multiplier
  kWeighted,    // 141, 164: weighted multipliers and a QTC row
  kByMode,      // 18: 28 MHz in a CW and a phone row
};

enum class SheetFormula : unsigned char {
  kNone,               // no score
  kArrl10m,            // P[28 MHz] x M
  kPlusTen,            // P + 10 x M
  kPlusTenSpaced,      // the same with blanks in the line
  kTwoMultiProduct,    // P x M x M2 (x c)
  kTwoMultiSum,        // P x (M + M2) (x c)
  kLocalDays,          // P x M x local days (x c)
  kUtcDays,            // P x M x UTC days (x c)
  kTimesOnePointTwo,   // P x M (x 1.2 when c >= 2)
  kMultiOnly,          // M
  kPointsPlusQtcs,     // (P + QTCs) x M
  kTenthDistance,      // P x M (x c / 10 when c >= 2)
  kTenthRoundedUp,     // P x M (x c / 10 rounded up when c >= 2)
  kValidQsos,          // P x M x valid QSOs
  kPointsWhenNoMulti,  // P x M, or P when M is 0
  kPointsOnly,         // P
  kCoefficientOnly,    // P (x c)
  kGridPrefix,         // P x M x M2
  kSecondOnly,         // P x M2
  kContinents,         // the usual formula with c = worked continents
  kBonusBands,         // the usual formula with c = bonus bands
  kUsual,              // P x M (x c)
};

struct SheetHeadingRow {
  std::vector<int> contests;  // empty: the default row
  const char* text;           // UTF-8
};
struct SheetLayoutRow {
  SheetLayout layout;
  const char* name;
  std::vector<int> contests;  // empty: the default row
};
struct SheetFormulaRow {
  SheetFormula formula;
  const char* name;
  std::vector<int> contests;  // empty: the default row
};

const std::vector<SheetHeadingRow>& ScoreSheetHeadingRows();
const std::vector<SheetLayoutRow>& ScoreSheetLayoutRows();
const std::vector<SheetFormulaRow>& ScoreSheetFormulaRows();

// The contest's choices (any number outside 0-254 takes the defaults). The heading is CP932.
std::string ScoreSheetHeading(int contest);
SheetLayout ScoreSheetLayout(int contest);
SheetFormula ScoreSheetFormula(int contest);

}  // namespace qbx
