// The points column of the log sheet: which rule scores a QSO of each contest, and which of
// the two exchanges the rule gets without its report. One table for the walk band by band,
// one for the contests whose multipliers count over all bands.
#pragma once

#include <vector>

namespace qbx {

enum class LogSheetPointsKind : unsigned char {
  kBandValue,  // the band's point value (phone or CW by the mode)
  kEvaluator,  // the named rule's points
  kKanagawa,   // the band's point value when the multiplier look-up finds a code, else 0
  kFieldDay,   // 0 for a fixed station or outside the morning hours, else the band's value
};

enum class LogSheetStrip : unsigned char {
  kAsLogged,  // both exchanges as logged
  kReceived,  // the received exchange without its report
  kBoth,      // both exchanges without their reports
};

struct LogSheetPointsRow {
  const char* rule;  // nullptr for the band's point value
  std::vector<int> contests;
  LogSheetPointsKind kind;
  LogSheetStrip strip;
};

// The rows in the order of the tables (the band-by-band walk, the all-band walk).
const std::vector<LogSheetPointsRow>& LogSheetPerBandRows();
const std::vector<LogSheetPointsRow>& LogSheetAllBandRows();
// The row of a contest for a walk; a contest without a row earns the band's point value.
const LogSheetPointsRow& FindLogSheetPointsRow(int contest, bool allBandWalk);

}  // namespace qbx
