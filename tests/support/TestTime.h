// Instants of a date and time of day for tests (tests run in Asia/Tokyo): local time or UTC.
#pragma once

#include <cstdint>

#include "platform/Clock.h"

namespace qbx::test {

inline TimeFields DateTime(int year, int month, int day, int hour, int minute) {
  TimeFields f;
  f.year = year;
  f.month = month;
  f.day = day;
  f.hour = hour;
  f.minute = minute;
  return f;
}

inline std::int64_t LocalAt(int year, int month, int day, int hour = 12, int minute = 0) {
  return LocalFieldsToInstant(DateTime(year, month, day, hour, minute));
}

inline std::int64_t UtcAt(int year, int month, int day, int hour = 12, int minute = 0) {
  return UtcFieldsToInstant(DateTime(year, month, day, hour, minute));
}

}  // namespace qbx::test
