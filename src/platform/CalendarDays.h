// Days of the Gregorian calendar.
#pragma once

namespace qbx {

constexpr bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The days of a month (1-12) of a year; 0 for a month out of range.
constexpr int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// True for a day that exists: 1 up to the days of its month.
constexpr bool IsDayOfMonth(int year, int month, int day) { return day >= 1 && day <= DaysInMonth(year, month); }

}  // namespace qbx
