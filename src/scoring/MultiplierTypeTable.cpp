/*
 * Answers two lookups by contest number: the multiplier type, and for type 4 the row saying where
 * text 1 comes from. Each table is built from the contest records on first use and then turned
 * into an array indexed by contest, so a lookup costs one array access. The row functions must
 * come first in that chain, as the index builders call them. Contests without an entry fall back
 * to the by-table type and to the last type-4 row.
 */
#include "scoring/MultiplierTypeTable.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/ContestIds.h"
#include "contest/rules/ContestRecord.h"

namespace qbx {

namespace {

// One row per type, its contests in number order; the type-4 row lists none.
std::vector<MultiplierTypeRow> MakeTypeRows() {
  // Row i holds type i, including types without contests, so a type can be used directly as an
  // index.
  std::vector<MultiplierTypeRow> rows(kMultiplierTypeCount);
  for (int type = 0; type < kMultiplierTypeCount; ++type) rows[static_cast<std::size_t>(type)].type = type;
  for (const ContestRecord& record : ContestRecords()) {
    const int type = record.multiplierType;
    if (type == kMultiplierTypeByTable || type < 0 || type >= kMultiplierTypeCount) continue;
    rows[static_cast<std::size_t>(type)].contests.push_back(record.id);
  }
  return rows;
}

// Turns the rows round, from contest to type. Contests that no row lists keep the fill value. The
// ids are used as indexes unchecked, so they must lie in 0 to kContestCount - 1.
std::array<signed char, kContestCount> MakeTypeIndex() {
  std::array<signed char, kContestCount> index;
  index.fill(static_cast<signed char>(kMultiplierTypeByTable));
  for (const MultiplierTypeRow& row : MultiplierTypeRows())
    for (int c : row.contests) index[static_cast<std::size_t>(c)] = static_cast<signed char>(row.type);
  return index;
}

// One row per line of the records' type-4 specs, in line order, its contests in number order.
std::vector<Type4Row> MakeType4Rows() {
  std::vector<std::pair<int, Type4Row>> lines;
  for (const ContestRecord& record : ContestRecords()) {
    if (!record.type4) continue;
    const Type4Spec& spec = *record.type4;
    // Records with the same line number share a row. The first one met sets its source and name;
    // later ones add just their contest id.
    auto line = std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.first == spec.line; });
    if (line == lines.end()) {
      lines.push_back({spec.line, Type4Row{{}, spec.source, spec.name}});
      // push_back may move the vector's storage, which invalidates the old iterator, so it is
      // taken again.
      line = lines.end() - 1;
    }
    line->second.contests.push_back(record.id);
  }
  // The order matters beyond looks: the row with the highest line number ends up last and serves
  // as the fallback.
  std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Type4Row> rows;
  rows.reserve(lines.size());
  for (auto& line : lines) rows.push_back(std::move(line.second));
  return rows;
}

// Starts with each contest on the last row, then overwrites those that a row lists. At least one
// type-4 row must exist, since the fallback is rows.size() - 1.
std::array<short, kContestCount> MakeType4Index() {
  std::array<short, kContestCount> index;
  const auto& rows = Type4Rows();
  index.fill(static_cast<short>(rows.size() - 1));
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (int c : rows[i].contests) index[static_cast<std::size_t>(c)] = static_cast<short>(i);
  return index;
}

}  // namespace

const std::vector<MultiplierTypeRow>& MultiplierTypeRows() {
  static const std::vector<MultiplierTypeRow> rows = MakeTypeRows();
  return rows;
}

int MultiplierTypeOf(int contest, BandCode band) {
  if (contest < 0 || contest >= kContestCount) return -1;
  // The index holds one type per contest, so the two band-dependent contests are settled before
  // it. They differ at kBand1200 itself: the first gives 1 there, the second 3.
  if (contest == kContest6mAndDown) return band <= kBand1200 ? 1 : 3;
  if (contest == kContest6mAndDownFieldDayOld) return band < kBand1200 ? 1 : 3;
  static const std::array<signed char, kContestCount> index = MakeTypeIndex();
  return index[static_cast<std::size_t>(contest)];
}

const std::vector<Type4Row>& Type4Rows() {
  static const std::vector<Type4Row> rows = MakeType4Rows();
  return rows;
}

const Type4Row& FindType4Row(int contest) {
  static const std::array<short, kContestCount> index = MakeType4Index();
  const auto& rows = Type4Rows();
  // Numbers outside the table get the fallback row too, so the returned reference is usable for
  // any argument.
  if (contest < 0 || contest >= kContestCount) return rows.back();
  return rows[static_cast<std::size_t>(index[static_cast<std::size_t>(contest)])];
}

}  // namespace qbx
