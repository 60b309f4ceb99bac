// Logs for the print tests: n QSOs with calls "JA1A001" .. in log order, one minute apart.
#pragma once

#include <cstdio>
#include <string>

#include "app/QsoList.h"
#include "support/TestTime.h"

namespace qbx::test {

inline std::string PrintTestCall(int i) {
  char call[16];
  std::snprintf(call, sizeof call, "JA1A%03d", i);
  return call;
}

inline QsoList PrintTestLog(int n) {
  QsoList log;
  for (int i = 1; i <= n; ++i) {
    CQsoData q;
    q.SetCall(PrintTestCall(i));
    q.SetBand(kBand7);
    q.SetMode(kModeCW);
    q.SetTime(UtcAt(2024, 5, 3, 3, 0) + 60 * i);
    q.SetSent("599100");
    q.SetRcvd("599200");
    log.push_back(q);
  }
  return log;
}

}  // namespace qbx::test
