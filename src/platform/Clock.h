// Time source behind an interface, so tests run on a manual clock.
#pragma once

#include <cstdint>

namespace qbx {

class IClock {
 public:
  virtual ~IClock() = default;
  // Seconds since 1970-01-01 00:00 UTC.
  virtual std::int64_t NowUtc() const = 0;
  // Milliseconds on a steady clock (for timers and elapsed times).
  virtual std::int64_t NowMs() const = 0;
};

class RealClock : public IClock {
 public:
  std::int64_t NowUtc() const override;
  std::int64_t NowMs() const override;
};

// A clock that moves only when told; NowMs starts at 0, NowUtc at the given instant.
class ManualClock : public IClock {
 public:
  explicit ManualClock(std::int64_t utcSeconds = 1700000000) : utcMs_(utcSeconds * 1000) {}
  std::int64_t NowUtc() const override { return utcMs_ / 1000; }
  std::int64_t NowMs() const override { return steadyMs_; }
  void AdvanceMs(std::int64_t ms) { steadyMs_ += ms; utcMs_ += ms; }
  void SetUtc(std::int64_t utcSeconds) { utcMs_ = utcSeconds * 1000; }

 private:
  std::int64_t utcMs_;
  std::int64_t steadyMs_ = 0;
};

// Broken-down time.
struct TimeFields {
  int year = 1970;   // four digits
  int month = 1;     // 1-12
  int day = 1;       // 1-31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int dayOfWeek = 0; // 0 Sunday
  int dayOfYear = 0; // 0-365
  bool isDst = false;
};

TimeFields UtcFields(std::int64_t utcSeconds);
// Local time in the system zone ("JST" for the operator; tests set TZ).
TimeFields LocalFields(std::int64_t utcSeconds);
// UTC fields -> instant (independent of the system zone).
std::int64_t UtcFieldsToInstant(const TimeFields& f);
// Local fields -> instant with the system's daylight-saving rules.
std::int64_t LocalFieldsToInstant(const TimeFields& f);
// Local standard-time bias in seconds east of UTC (Tokyo: +32400), daylight saving not applied.
std::int64_t LocalStandardOffsetSeconds();

}  // namespace qbx
