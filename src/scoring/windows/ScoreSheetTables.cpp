/*
 * Maps a contest number to its heading, table layout and score formula. Each choice has its own
 * table, whose row without contest numbers is the default. On first use a lookup turns its table
 * into an array of row positions, and later calls read that array. The three tables are
 * independent, so a contest may be named in one and take the default in another.
 */
#include "scoring/windows/ScoreSheetTables.h"

#include <array>

#include "app/ContestIds.h"
#include "platform/Cp932.h"

namespace qbx {

namespace {

// The row index of every contest number: the row naming it, else the default row.
template <typename Row>
std::array<std::size_t, kContestCount> IndexRows(const std::vector<Row>& rows) {
  std::array<std::size_t, kContestCount> index{};
  // Stays 0 when no row has an empty contest list, which makes the first row the default.
  std::size_t fallback = 0;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].contests.empty()) fallback = i;
  // Every contest starts at the default row, so the loop below needs to touch only the numbers
  // that are named. Filling after that loop would erase its choices.
  index.fill(fallback);
  // A number named in two rows ends up at the later one. Numbers outside the array are skipped,
  // since they would write past its end.
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (int c : rows[i].contests)
      if (c >= 0 && c < kContestCount) index[c] = i;
  return index;
}

// Numbers within the range go through the index. Others, such as -1, have no slot there and search
// for the default row directly.
template <typename Row>
const Row& RowOf(const std::vector<Row>& rows, const std::array<std::size_t, kContestCount>& index, int contest) {
  if (contest >= 0 && contest < kContestCount) return rows[index[contest]];
  for (const Row& r : rows)
    if (r.contests.empty()) return r;
  // Reached only when the table has no default row; the table must not be empty.
  return rows.front();
}

}  // namespace

// The column titles have to suit the layout chosen for the same contest. Contest 150, for example,
// has no multiplier title here, takes the all-band layout and uses the continents formula, so a
// change to one table calls for a look at the other two.
const std::vector<SheetHeadingRow>& ScoreSheetHeadingRows() {
  static const std::vector<SheetHeadingRow> rows{
      {{0}, "  Band   QSOs"},
      {{250}, "  Band   QSOs 有効QSOs"},
      {{10, 39, 68, 86, 119, 133, 149, 150, 162, 165, 175, 184, 185, 187, 192, 193, 199, 226, 227, 248, 254},
       "  Band   QSOs   Pts"},
      {{18}, "  Mode   QSOs   Pts  Multi"},
      {{21, 24, 42, 51}, "  Band   QSOs   Pts  Multi 2nd Multi"},
      {{141, 164}, "  Band   QSOs   Pts  Multi x weight"},
      {{222}, "  Band   QSOs   Pts  Region"},
      {{232, 243}, "  Band   QSOs   Pts   GL  prefix"},
      {{}, "  Band   QSOs   Pts  Multi"},
  };
  return rows;
}

const std::vector<SheetLayoutRow>& ScoreSheetLayoutRows() {
  using L = SheetLayout;
  static const std::vector<SheetLayoutRow> rows{
      {L::kPlain, "plain", {0}},
      {L::kCounted, "counted", {250}},
      {L::kPerBand, "perBand", {}},
      {L::kAllBand, "allBand", {10, 39, 68, 86, 133, 149, 150, 162, 175, 185, 187, 192, 193, 226}},
      {L::kSumOnly, "sumOnly", {119}},
      {L::kDistance, "distance", {165, 184, 227, 248, 254}},
      {L::kHfOnly, "hfOnly", {199}},
      {L::kTwoMulti, "twoMulti", {21, 24, 42, 51}},
      {L::kGridPrefix, "gridPrefix", {232, 243}},
      {L::kSecond, "second", {249}},
      {L::kWeighted, "weighted", {141, 164}},
      {L::kByMode, "byMode", {18}},
  };
  return rows;
}

const std::vector<SheetFormulaRow>& ScoreSheetFormulaRows() {
  using F = SheetFormula;
  static const std::vector<SheetFormulaRow> rows{
      {F::kNone, "none", {0, 250}},
      {F::kArrl10m, "arrl10m", {18}},
      {F::kPlusTen, "plusTen", {15}},
      {F::kPlusTenSpaced, "plusTenSpaced", {222}},
      {F::kTwoMultiProduct, "twoMultiProduct", {21, 24, 51}},
      {F::kTwoMultiSum, "twoMultiSum", {42}},
      {F::kLocalDays, "localDays", {70}},
      {F::kUtcDays, "utcDays", {122}},
      {F::kTimesOnePointTwo, "timesOnePointTwo", {112}},
      {F::kMultiOnly, "multiOnly", {119}},
      {F::kPointsPlusQtcs, "pointsPlusQtcs", {141, 164}},
      {F::kTenthDistance, "tenthDistance", {165}},
      {F::kTenthRoundedUp, "tenthRoundedUp", {28, 29}},
      {F::kValidQsos, "validQsos", {168}},
      {F::kPointsWhenNoMulti, "pointsWhenNoMulti", {193}},
      {F::kPointsOnly, "pointsOnly", {184, 199, 248, 254}},
      {F::kCoefficientOnly, "coefficientOnly", {227}},
      {F::kGridPrefix, "gridPrefix", {232, 243}},
      {F::kSecondOnly, "secondOnly", {249}},
      {F::kContinents, "continents", {89, 150, 156, 158, 175, 209}},
      {F::kBonusBands, "bonusBands", {159}},
      {F::kUsual, "usual", {}},
  };
  return rows;
}

std::string ScoreSheetHeading(int contest) {
  // Built once, at the first call, and holds positions in the rows. This stays valid because the
  // rows are themselves a constant static that is never reordered.
  static const auto index = IndexRows(ScoreSheetHeadingRows());
  // The row text is UTF-8 and J turns it into the CP932 the sheet uses.
  return J(RowOf(ScoreSheetHeadingRows(), index, contest).text);
}

SheetLayout ScoreSheetLayout(int contest) {
  static const auto index = IndexRows(ScoreSheetLayoutRows());
  return RowOf(ScoreSheetLayoutRows(), index, contest).layout;
}

SheetFormula ScoreSheetFormula(int contest) {
  static const auto index = IndexRows(ScoreSheetFormulaRows());
  return RowOf(ScoreSheetFormulaRows(), index, contest).formula;
}

}  // namespace qbx
