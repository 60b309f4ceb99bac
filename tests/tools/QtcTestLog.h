// QSOs of a WAE log for the QTC tests.
#pragma once

#include <cstdint>
#include <string>

#include "app/QsoData.h"
#include "app/QsoList.h"
#include "support/TestTime.h"

namespace qbx::test {

inline CQsoData QtcQso(const std::string& call, std::int64_t utc, const std::string& rcvd = "599123",
                       const std::string& remarks = "", BandCode band = kBand14, ModeCode mode = kModeCW) {
  CQsoData q;
  q.SetCall(call);
  q.SetTime(utc);
  q.SetRcvd(rcvd);
  q.SetSent("599001");
  q.SetRemarks(remarks);
  q.SetBand(band);
  q.SetMode(mode);
  return q;
}

// n QSOs with K<n>ABC-style calls one minute apart from 10:00 UTC on 10 August 2024.
inline void AddQtcQsos(QsoList& log, int n, int first = 0) {
  for (int i = first; i < first + n; ++i)
    log.push_back(QtcQso("K" + std::to_string(i) + "ABC", UtcAt(2024, 8, 10, 10, 0) + 60 * i,
                         "599" + std::to_string(100 + i)));
}

}  // namespace qbx::test
