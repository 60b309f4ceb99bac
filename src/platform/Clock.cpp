#include "platform/Clock.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace qbx {
namespace {

TimeFields FromTm(const std::tm& tm) {
  TimeFields f;
  f.year = tm.tm_year + 1900;
  f.month = tm.tm_mon + 1;
  f.day = tm.tm_mday;
  f.hour = tm.tm_hour;
  f.minute = tm.tm_min;
  f.second = tm.tm_sec;
  f.dayOfWeek = tm.tm_wday;
  f.dayOfYear = tm.tm_yday;
  f.isDst = tm.tm_isdst > 0;
  return f;
}

std::tm ToTm(const TimeFields& f) {
  std::tm tm{};
  tm.tm_year = f.year - 1900;
  tm.tm_mon = f.month - 1;
  tm.tm_mday = f.day;
  tm.tm_hour = f.hour;
  tm.tm_min = f.minute;
  tm.tm_sec = f.second;
  return tm;
}

}  // namespace

std::int64_t RealClock::NowUtc() const {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t RealClock::NowMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

TimeFields UtcFields(std::int64_t utcSeconds) {
  const std::time_t t = static_cast<std::time_t>(utcSeconds);
  std::tm tm{};
  if (!gmtime_r(&t, &tm)) return TimeFields{};
  return FromTm(tm);
}

TimeFields LocalFields(std::int64_t utcSeconds) {
  // The C library works the zone's rules out again at every call; callers often ask for one
  // second many times in a row (every spot of a burst), so the last answer is kept, with the
  // zone setting it was worked out under.
  struct Last {
    std::int64_t utcSeconds = 0;
    std::optional<std::string> zone;  // TZ as it was; none when unset
    TimeFields fields;
  };
  thread_local std::optional<Last> last;
  const char* tz = std::getenv("TZ");
  if (last && last->utcSeconds == utcSeconds && (tz ? last->zone == tz : !last->zone)) return last->fields;
  const std::time_t t = static_cast<std::time_t>(utcSeconds);
  std::tm tm{};
  if (!localtime_r(&t, &tm)) return TimeFields{};
  last = Last{utcSeconds, tz ? std::optional<std::string>(tz) : std::nullopt, FromTm(tm)};
  return last->fields;
}

std::int64_t UtcFieldsToInstant(const TimeFields& f) {
  std::tm tm = ToTm(f);
  return static_cast<std::int64_t>(timegm(&tm));
}

std::int64_t LocalFieldsToInstant(const TimeFields& f) {
  std::tm tm = ToTm(f);
  tm.tm_isdst = -1;  // let the zone's rules decide
  return static_cast<std::int64_t>(std::mktime(&tm));
}

std::int64_t LocalStandardOffsetSeconds() {
  tzset();
  return -static_cast<std::int64_t>(timezone);
}

}  // namespace qbx
