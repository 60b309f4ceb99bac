// Which extractor gives the multiplier texts of a logged QSO in each contest (the multiplier
// type 0-52), and where text 1 comes from in the contests of type 4.
#pragma once

#include <string_view>
#include <vector>

#include "app/BandCode.h"

namespace qbx {

inline constexpr int kMultiplierTypeCount = 53;
// The type of the contests that take their text 1 from the type-4 table.
inline constexpr int kMultiplierTypeByTable = 4;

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

// Where text 1 of a type-4 contest comes from.
enum class Type4Source : unsigned char {
  kRegistrar,         // the first key the contest's registrars store for the QSO
  kRegistrarFour,     // the same, none when the raw exchange is shorter than 4 characters
  kUsVeState,         // the state or province after the report, looked up only
  kNaqpLocation,      // the NAQP location whose flag the registrar would clear
  kFirstLetter,       // the first letter of the exchange
  kLastLetter,        // the last letter of the call
  kQrpArea,           // the call area or continent
  kNoReport,          // the received exchange without its report
  kEmpty,             // never a text
};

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
