// Small logs for the analysis tables: QSOs by call, band, mode, local time and mark.
#pragma once

#include <string>

#include "app/QsoList.h"
#include "support/TestTime.h"

namespace qbx::test {

struct AnalysisQso {
  std::string call;
  BandCode band = kBand7;
  std::int64_t time = 0;
  ModeCode mode = kModeCW;
  int dupe = 0;
  std::string rcvd = "599";
};

inline CQsoData MakeAnalysisQso(const AnalysisQso& a) {
  CQsoData q;
  q.SetCall(a.call);
  q.SetBand(a.band);
  q.SetMode(a.mode);
  q.SetTime(a.time);
  q.SetDupeFlag(a.dupe);
  q.SetRcvd(a.rcvd);
  return q;
}

inline QsoList AnalysisLog(std::initializer_list<AnalysisQso> qsos) {
  QsoList log;
  for (const auto& a : qsos) log.push_back(MakeAnalysisQso(a));
  return log;
}

// 2026-03-14 at a local hour and minute (Asia/Tokyo), days later when asked.
inline std::int64_t At(int hour, int minute, int dayOffset = 0) { return LocalAt(2026, 3, 14 + dayOffset, hour, minute); }

}  // namespace qbx::test
