// The worked-before line shown when the dupe search finds an earlier QSO, and the view's
// copy of that QSO.
#pragma once

#include <cstdint>
#include <string>

#include "app/QsoData.h"
#include "dupe/DupeSearchRules.h"
#include "platform/Clock.h"

namespace qbx {

// The QSO found by the last check that found one. time 0: the last check found nothing
// (callers clear it when they show "OK! No QSO before.").
struct LastDupeQso {
  CQsoData qso;
  std::int64_t time = 0;
  void Clear() { time = 0; }
};

// Copies the QSO into `last` and returns the line (CP932), for example
// "JA1ABC QSO済 昨日21:05 7MHz CW": call, the day (今日, 昨日, 一昨日 or "<n>日前"), the time,
// band and mode. Dates and the time are local, or UTC with settings.dupeUtc 1 (the time then
// ends "z"); band 0 follows settings.band18MHz. The day count compares calendar dates, so a
// QSO at 23:59 yesterday is "昨日" and a daylight-saving change does not shift it.
std::string FormatWorkedBefore(const CQsoData& qso, const DupeSettings& settings, const IClock& clock,
                               LastDupeQso& last);

}  // namespace qbx
