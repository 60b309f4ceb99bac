/*
 * Places QSO times in hour columns. AnalysisHourOrigin rounds the first QSO down to its local
 * hour, PlaceInHours measures other times from that instant, and the table's totals sum the counts
 * stored under those indexes.
 */
#include "tools/AnalysisHourTable.h"

#include <cstdio>
#include <string>

#include "platform/Clock.h"

namespace qbx {

bool PassesAnalysisDupeRule(int dupeCount, const CQsoData& qso) {
  if (dupeCount == 1) return true;
  return dupeCount == 0 && qso.GetDupeFlag() == 0;
}

AnalysisOrigin AnalysisHourOrigin(std::int64_t firstQsoTime) {
  AnalysisOrigin o;
  if (firstQsoTime < 0) return o;
  TimeFields f = LocalFields(firstQsoTime);
  o.startHour = f.hour;
  f.minute = 0;
  f.second = 0;
  o.instant = LocalFieldsToInstant(f);
  o.ok = true;
  return o;
}

AnalysisHourPlace PlaceInHours(const AnalysisOrigin& origin, std::int64_t time) {
  AnalysisHourPlace p;
  // A time no 64-bit difference can reach from the origin (a damaged log's INT64_MIN) is far
  // outside every hour: the count ends there.
  std::int64_t seconds = 0;
  if (__builtin_sub_overflow(time, origin.instant, &seconds)) {
    p.ends = true;
    return p;
  }
  const std::int64_t minutes = seconds / 60;
  const std::int64_t hour = minutes / 60;
  // The four-day limit is reached first: 345,599 seconds give hour 95, 345,600 end the count, so a
  // valid index stays well below the 256 slots.
  p.ends = hour < 0 || hour > kAnalysisHourSlots - 1 || minutes / 1440 >= 4;
  p.hour = p.ends ? 0 : static_cast<int>(hour);
  return p;
}

std::int64_t AnalysisHourTable::RowTotal(std::size_t row) const {
  std::int64_t sum = 0;
  for (std::int64_t v : counts[row]) sum += v;
  return sum;
}

// The hour indexes the slots directly and must lie in 0-255.
std::int64_t AnalysisHourTable::HourTotal(int hour) const {
  std::int64_t sum = 0;
  for (const auto& row : counts) sum += row[static_cast<std::size_t>(hour)];
  return sum;
}

std::string HourLabel(int startHour, int column) {
  char buf[8];
  // Wraps past midnight: start hour 22 and column 3 give "01".
  std::snprintf(buf, sizeof buf, "%02d", (startHour + column) % 24);
  return buf;
}

}  // namespace qbx
