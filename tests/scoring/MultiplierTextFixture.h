// A scoring component over a host with a log, the table entity lookup and every mode and band
// switched on, and helpers that build QSO records and ask their multiplier texts.
#pragma once

#include <ctime>
#include <string>

#include "DxRuleFixture.h"
#include "scoring/ScoringComponent.h"

namespace qbx {

class MultiTextHost : public DxScoringHost {
 public:
  MultiTextHost() { settings.freqModeLim.Switch.fill(1); }
  QsoList* LogRecords() override { return &log; }
  void RefreshAllWindows() override { ++refreshes; }
  int refreshes = 0;
};

// Local time (the tests run under TZ=Asia/Tokyo).
inline std::int64_t LocalTime(int year, int month, int day, int hour) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&tm));
}

struct QsoSpec {
  const char* call;
  const char* rcvd;
  ModeCode mode = kModeCW;
  BandCode band = kBand14;
  const char* sent = "599";
  bool dupe = false;
  std::int64_t time = 0;
};

inline CQsoData MakeQso(const QsoSpec& s) {
  CQsoData d;
  d.SetCall(s.call);
  d.SetRcvd(s.rcvd);
  d.SetSent(s.sent);
  d.SetMode(s.mode);
  d.SetBand(s.band);
  d.SetTime(s.time ? s.time : LocalTime(2026, 8, 1, 10));
  d.SetDupeFlag(s.dupe ? 1 : 0);
  return d;
}

class MultiplierTextTest : public ::testing::Test {
 protected:
  MultiTextHost host;
  ScoringComponent scoring{host, host.ini};

  void Contest(int n) { host.contestNo = n; }
  MultiplierTexts Texts(const CQsoData& q, int option = 0) {
    const int type = scoring.SelectMultiplierType(q.GetBand());
    return scoring.GetQsoMultiplierText(q, type, option);
  }
  MultiplierTexts Texts(int contest, const QsoSpec& s, int option = 0) {
    Contest(contest);
    return Texts(MakeQso(s), option);
  }
  // The QSO appended to the log, registered and its new texts appended, as logging does.
  void Log(const QsoSpec& s) {
    const CQsoData d = MakeQso(s);
    host.log.push_back(d);
    if (!s.dupe) scoring.RegisterQsoMulti(d.GetMode(), d.GetBand(), d.GetRcvd(), d.GetCall(), d.GetSent(), d.GetTime());
    scoring.RegisterNewMultipliers();
  }
};

}  // namespace qbx
