// Which extractor gives the multiplier texts of a logged QSO in a contest (the multiplier
// type 0-52), and where text 1 comes from in the contests of type 4.
#pragma once

#include <string_view>

namespace qbx {

inline constexpr int kMultiplierTypeCount = 53;
// The type of the contests that take their text 1 from the type-4 table.
inline constexpr int kMultiplierTypeByTable = 4;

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

// A contest's line of the type-4 table. The table is kept in the order of `line`; the
// contests of one line share it (a line holds contests that take their text alike).
struct Type4Spec {
  int line = 0;
  Type4Source source = Type4Source::kNoReport;
  std::string_view name;  // the rule or lookup the texts come from
};

}  // namespace qbx
