// Which extractor gives the multiplier texts of a logged QSO in each contest (the multiplier
// type 0-52), and where text 1 comes from in the contests of type 4. Both tables are built
// from the contest records.
#pragma once

#include <string_view>
#include <vector>

#include "app/BandCode.h"
#include "contest/rules/MultiplierTypeSpec.h"

namespace qbx {

struct MultiplierTypeRow {
  int type = 0;
  std::vector<int> contests;
};

// The rows of the type table; the type-4 row lists no contest (it takes every contest that
// no other row names). Contests 2 and 11 are resolved by band (MultiplierTypeOf).
const std::vector<MultiplierTypeRow>& MultiplierTypeRows();

// The type of a contest on a band (the band matters to contests 2 and 11 only); -1 for a
// contest number outside 0-254.
int MultiplierTypeOf(int contest, BandCode band);

struct Type4Row {
  std::vector<int> contests;
  Type4Source source = Type4Source::kNoReport;
  std::string_view name;  // the rule or lookup the texts come from
};

const std::vector<Type4Row>& Type4Rows();
// The row of a type-4 contest: its own row, else the last row (the exchange without its
// report).
const Type4Row& FindType4Row(int contest);

}  // namespace qbx
