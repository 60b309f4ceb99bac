// The hour tables of the analysis windows: QSOs (or new multipliers) per local clock hour,
// counted from the start of the local hour of the log's first QSO, for at most 96 hours.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "app/QsoList.h"

namespace qbx {

inline constexpr int kAnalysisHourSlots = 256;
// A mode or band filter that lets every code pass.
inline constexpr int kAnalysisAnyCode = 0xFFFF;

// [Settings] AnalysysDupeCount: 1 counts every QSO, 0 leaves out QSOs with the zero-point
// mark, any other value lets none pass.
bool PassesAnalysisDupeRule(int dupeCount, const CQsoData& qso);

// The origin of the hour columns: the start of the local clock hour of the first QSO. A time
// that cannot be broken into a local date (before 1970) gives no origin.
struct AnalysisOrigin {
  bool ok = false;
  int startHour = 0;
  std::int64_t instant = 0;
};
AnalysisOrigin AnalysisHourOrigin(std::int64_t firstQsoTime);

// A QSO's hour index from the origin (minutes and hours truncated toward zero, so up to 59
// minutes before the origin is hour 0); ends is set when the QSO lies an hour or more before
// the origin or 96 hours or more after it, which ends the count.
struct AnalysisHourPlace {
  bool ends = false;
  int hour = 0;
};
AnalysisHourPlace PlaceInHours(const AnalysisOrigin& origin, std::int64_t time);

// Counts per row key and hour slot.
struct AnalysisHourTable {
  std::vector<std::array<std::int64_t, kAnalysisHourSlots>> counts;  // one per row key
  int hourColumns = 0;       // hour index of the last counted QSO + 1
  int startHour = 0;         // local clock hour of the first column
  std::int64_t counter = 0;  // QSOs that passed (new multipliers read), the one ending the count too

  explicit AnalysisHourTable(std::size_t rowKeys = 0) : counts(rowKeys) {
    for (auto& row : counts) row.fill(0);
  }
  std::int64_t RowTotal(std::size_t row) const;
  // The hour's count summed over every row key.
  std::int64_t HourTotal(int hour) const;
};

// "%02d" of the clock hour of column i.
std::string HourLabel(int startHour, int column);

}  // namespace qbx
