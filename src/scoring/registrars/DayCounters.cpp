#include "scoring/registrars/DayCounters.h"

#include <array>
#include <cstdio>

#include "contest/ExchangeText.h"
#include "platform/Clock.h"

namespace qbx {

namespace {

int CountDays(const QsoList& log, WorkedMultiList& list, bool utc) {
  list.ClearKeys();
  for (const CQsoData& q : log) {
    const TimeFields f = utc ? UtcFields(q.GetTime()) : LocalFields(q.GetTime());
    char key[16];
    std::snprintf(key, sizeof key, "%d/%d", f.month, f.day);
    list.AddWorkedMulti(key);  // a day already counted, or a full list, adds nothing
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
