#include "dupe/WorkedBefore.h"

#include <cstdio>

#include "platform/Cp932.h"

namespace qbx {

namespace {

// The date's midnight read as local standard time. Both dates of the line are read the
// same way, so their difference is a whole number of days whatever the daylight-saving rules.
std::int64_t StandardMidnight(const TimeFields& f) {
  TimeFields d;
  d.year = f.year;
  d.month = f.month;
  d.day = f.day;
  return UtcFieldsToInstant(d) - LocalStandardOffsetSeconds();
}

std::string DayText(std::int64_t daysAgo) {
  switch (daysAgo) {
    case 0: return J("今日");
    case 1: return J("昨日");
    case 2: return J("一昨日");
    default: {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(daysAgo));
      return buf + J("日前");
    }
  }
}

}  // namespace

std::string FormatWorkedBefore(const CQsoData& qso, const DupeSettings& settings, const IClock& clock,
                               LastDupeQso& last) {
  last.qso = qso;
  last.time = qso.GetTime();

  const bool utc = settings.dupeUtc == 1;
  const TimeFields then = utc ? UtcFields(qso.GetTime()) : LocalFields(qso.GetTime());
  const TimeFields now = utc ? UtcFields(clock.NowUtc()) : LocalFields(clock.NowUtc());
  const std::int64_t daysAgo = (StandardMidnight(now) - StandardMidnight(then)) / 86400;

  char hhmm[16];
  std::snprintf(hhmm, sizeof hhmm, utc ? "%02d:%02dz" : "%02d:%02d", then.hour % 100, then.minute % 100);
  std::string line = qso.GetCall();
  line += J(" QSO済 ");
  line += DayText(daysAgo);
  line += hhmm;
  line += ' ';
  line += qso.GetBandText(settings.band18MHz == 1);
  line += ' ';
  line += qso.GetModeText();
  return line;
}

}  // namespace qbx
