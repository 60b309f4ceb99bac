/*
 * Turns the stored end time into countdown text, and a CQ repeat state into a second countdown.
 * The stored fields are corrected, taken as local civil time and made an instant, from which the
 * current time is subtracted in seconds. No state is kept here: callers pass the current time in,
 * as seconds for the end timer and steady milliseconds for the CQ countdown.
 */
#include "tools/EndTimer.h"

#include <cstdio>

#include "keying/CqRepeatState.h"
#include "platform/Clock.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsTable.h"

namespace qbx {

namespace {

constexpr const char* kSection = "EndTimer";

int Get(const IniStore& ini, const char* key) {
  const SettingDef* row = FindSetting(kSection, key);
  // A missing key takes the settings table's default, or 0 when the table has no row for it;
  // CorrectEndTime then brings the value into range.
  return ini.GetInt(kSection, key, row ? row->intDefault : 0);
}

int InRange(int v, int lo, int hi, int otherwise) { return v >= lo && v <= hi ? v : otherwise; }

}  // namespace

EndTimeFields CorrectEndTime(EndTimeFields f) {
  if (f.year < 1990) f.year = 2026;
  f.month = InRange(f.month, 1, 12, 1);
  f.day = InRange(f.day, 1, 31, 1);
  f.hour = InRange(f.hour, 0, 23, 0);
  f.minute = InRange(f.minute, 0, 59, 0);
  f.second = InRange(f.second, 0, 59, 0);
  return f;
}

EndTimeFields ReadEndTime(const IniStore& ini) {
  EndTimeFields f;
  f.year = Get(ini, "year");
  f.month = Get(ini, "month");
  f.day = Get(ini, "day");
  f.hour = Get(ini, "hour");
  f.minute = Get(ini, "min");
  f.second = Get(ini, "sec");
  return CorrectEndTime(f);
}

void WriteEndTime(IniStore& ini, const EndTimeFields& f) {
  ini.WriteInt(kSection, "year", f.year);
  ini.WriteInt(kSection, "month", f.month);
  ini.WriteInt(kSection, "day", f.day);
  ini.WriteInt(kSection, "hour", f.hour);
  ini.WriteInt(kSection, "min", f.minute);
  ini.WriteInt(kSection, "sec", f.second);
}

namespace {

TimeFields ToTimeFields(const EndTimeFields& f) {
  TimeFields t;
  t.year = f.year;
  t.month = f.month;
  t.day = f.day;
  t.hour = f.hour;
  t.minute = f.minute;
  t.second = f.second;
  return t;
}

}  // namespace

std::int64_t EndTimeInstant(const EndTimeFields& f) { return LocalFieldsToInstant(ToTimeFields(f)); }

EndTimerReading EndTimerText(std::int64_t endUtc, std::int64_t nowUtc) {
  const std::int64_t diff = endUtc - nowUtc;
  const std::int64_t h = diff / 3600;
  // Whole minutes less those in the hours: 3725 seconds give h = 1, m = 62 - 60 = 2, s = 3725 -
  // 3720 = 5, shown as " 1:02:05  ".
  const std::int64_t m = diff / 60 - 60 * h;
  const std::int64_t s = diff - 60 * (diff / 60);
  // Division truncates towards zero, so a negative difference makes no part positive, and both
  // zero and past times read as ended.
  if (h > 0 || m > 0 || s > 0) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%2lld:%02lld:%02lld  ", static_cast<long long>(h), static_cast<long long>(m),
                  static_cast<long long>(s));
    return {buf, false};
  }
  return {"Ended", true};
}

EndTimerReading EndTimerText(const IniStore& ini, std::int64_t nowUtc) {
  return EndTimerText(EndTimeInstant(ReadEndTime(ini)), nowUtc);
}

EndTimeFields EndTimeFromEntry(int year, int month, int day, int hour, int minute, bool utc) {
  const EndTimeFields f = CorrectEndTime({year, month, day, hour, minute, 0});
  if (!utc) return f;
  // Corrected first, so the conversion gets fields in range. The shift can change the date too: at
  // UTC+9, 15:00 on 31 December is stored as 00:00 on 1 January of the next year.
  const TimeFields local = LocalFields(UtcFieldsToInstant(ToTimeFields(f)));
  return {local.year, local.month, local.day, local.hour, local.minute, local.second};
}

std::string CqCountdownText(const CqRepeatState& cq, int extraTenths, std::int64_t nowSteadyMs) {
  if (cq.on == 0) return "";
  // Pause and extra are tenths of a second: 30 and 15 make 4500 ms, so 1200 ms after arming the
  // text is " 3.3s".
  const double left =
      static_cast<double>(cq.armedAtMs + 100LL * (cq.pause + extraTenths) - nowSteadyMs) / 1000.0;
  if (!(left > 0) || cq.repeatsLeft < 1) return "";
  char buf[32];
  std::snprintf(buf, sizeof buf, " %0.1fs", left);
  return buf;
}

std::string CqCountdownLine(const CqRepeatState& cq, const std::string& countdown) {
  // Zero repeats left still gives a line, "CQ1" with an empty countdown, while CqCountdownText
  // needs at least one.
  if (cq.on == 0 || cq.repeatsLeft < 0) return "";
  char buf[64];
  std::snprintf(buf, sizeof buf, "CQ%d %s ", cq.repeatsLeft + 1, countdown.c_str());
  return buf;
}

}  // namespace qbx
