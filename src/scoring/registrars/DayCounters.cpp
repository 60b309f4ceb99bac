#include "scoring/registrars/DayCounters.h"

#include <array>
#include <cstdio>

#include "contest/ExchangeText.h"
#include "platform/Clock.h"

namespace qbx {

namespace {

bool SameDate(const TimeFields& a, const TimeFields& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day;
}

// The instants [from, to) over which the date of f (the fields of instant t) holds: from
// midnight to the next midnight. An empty range when the bounds cannot be checked.
void DayBounds(const TimeFields& f, std::int64_t t, bool utc, std::int64_t& from, std::int64_t& to) {
  TimeFields start = f;
  start.hour = start.minute = start.second = 0;
  TimeFields next = start;
  next.day += 1;  // normalised into the next month or year
  from = utc ? UtcFieldsToInstant(start) : LocalFieldsToInstant(start);
  to = utc ? UtcFieldsToInstant(next) : LocalFieldsToInstant(next);
  const auto fields = [utc](std::int64_t at) { return utc ? UtcFields(at) : LocalFields(at); };
  const bool sound = from <= t && t < to && SameDate(fields(from), f) && SameDate(fields(to - 1), f) &&
                     !SameDate(fields(to), f);
  if (!sound) {
    from = 1;
    to = 0;
  }
}

int CountDays(const QsoList& log, WorkedMultiList& list, bool utc) {
  list.ClearKeys();
  // QSOs come in runs of the same day: while a QSO falls on the date of the one before, its
  // key was offered already (taken, or refused by a full list alike), so it is skipped.
  std::int64_t from = 1, to = 0;
  for (const CQsoData& q : log) {
    const std::int64_t t = q.GetTime();
    if (t >= from && t < to) continue;
    const TimeFields f = utc ? UtcFields(t) : LocalFields(t);
    char key[16];
    std::snprintf(key, sizeof key, "%d/%d", f.month, f.day);
    list.AddWorkedMulti(key);  // a day already counted, or a full list, adds nothing
    DayBounds(f, t, utc, from, to);
  }
  return list.Count();
}

}  // namespace

int CountOperatingDays(const QsoList& log, WorkedMultiList& list) { return CountDays(log, list, false); }
int CountOperatingDaysUtc(const QsoList& log, WorkedMultiList& list) { return CountDays(log, list, true); }

int CountBonusBands(const QsoList& log, std::string& out, bool show18,
                    const std::function<int(ModeCode, BandCode)>& excluded) {
  out.clear();
  std::array<bool, kBandCount> worked{};
  for (const CQsoData& q : log) {
    if (q.GetDupeFlag() != 0 || q.GetBand() >= kBandCount || excluded(q.GetMode(), q.GetBand()) != 0) continue;
    std::string exchange = q.GetRcvd();
    StripReportFromExchange(exchange, q.GetMode());
    if (exchange.starts_with("23")) worked[q.GetBand()] = true;
  }
  int count = 0;
  for (BandCode b = 0; b < kBandCount; ++b) {
    if (!worked[b]) continue;
    out += BandText(b, show18);
    out += ' ';
    ++count;
  }
  return count;
}

}  // namespace qbx
