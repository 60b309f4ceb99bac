// Small builders for dupe tests: QSO records and local instants (tests run in Asia/Tokyo).
#pragma once

#include <cstdint>
#include <string_view>

#include "app/QsoList.h"
#include "platform/Clock.h"

namespace qbx::test {

inline std::int64_t LocalAt(int year, int month, int day, int hour = 12, int minute = 0) {
  TimeFields f;
  f.year = year;
  f.month = month;
  f.day = day;
  f.hour = hour;
  f.minute = minute;
  return LocalFieldsToInstant(f);
}

inline std::int64_t UtcAt(int year, int month, int day, int hour = 12, int minute = 0) {
  TimeFields f;
  f.year = year;
  f.month = month;
  f.day = day;
  f.hour = hour;
  f.minute = minute;
  return UtcFieldsToInstant(f);
}

inline CQsoData MakeQso(std::string_view call, BandCode band, ModeCode mode, std::int64_t time,
                        std::string_view rcvd = "", std::string_view remarks = "") {
  CQsoData q;
  q.SetCall(call);
  q.SetBand(band);
  q.SetMode(mode);
  q.SetTime(time);
  q.SetRcvd(rcvd);
  q.SetRemarks(remarks);
  return q;
}

}  // namespace qbx::test
