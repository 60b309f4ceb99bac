// What the Cabrillo writer uses of the scoring rules and the QTC traffic: the per-band totals
// after the recount, the counters behind the factor of some contests, the points column of
// contest 168, the district of contest 67 and the QTC count. The scoring component serves it
// once its recount lands; tests use a fake.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "app/BandCode.h"

namespace qbx {

struct CabrilloBandTotal {
  std::int64_t otherPoints = 0;
  std::int64_t phonePoints = 0;
  std::int64_t multi1 = 0;
  std::int64_t multi2 = 0;
};

class ICabrilloScoring {
 public:
  virtual ~ICabrilloScoring() = default;
  // Recounts one band's totals (the entry form's band is set to it meanwhile by the caller).
  virtual void RecalcBandPoints(BandCode band) = 0;
  // Bands 0-22 recounted in turn as RecalcBandPoints does, beforeBand(b) called before band
  // b's recount and afterBand(b) after it. The scoring component sorts the log by band once.
  virtual void RecalcEveryBand(const std::function<void(BandCode)>& beforeBand,
                               const std::function<void(BandCode)>& afterBand) {
    for (BandCode b = 0; b < kBandCount; ++b) {
      if (beforeBand) beforeBand(b);
      RecalcBandPoints(b);
      if (afterBand) afterBand(b);
    }
  }
  virtual CabrilloBandTotal BandTotal(BandCode band) = 0;
  // Contest 18: the multiplier counts of the CW class and of the other modes.
  virtual std::int64_t Contest18CwMultipliers() = 0;
  virtual std::int64_t Contest18OtherMultipliers() = 0;
  virtual std::int64_t CountOperatingDays() = 0;
  virtual std::int64_t CountOperatingDaysUtc() = 0;
  virtual std::int64_t CountWorkedContinents() = 0;
  virtual std::int64_t CountBonusBands() = 0;
  virtual std::int64_t CountValidQsos() = 0;
  virtual std::int64_t CountQtcs() = 0;
  // Contest 168: the points of one QSO.
  virtual int ScoreQsoVoltaRtty(const std::string& call, BandCode band, const std::string& rcvd) = 0;
  // Contest 67: the two-letter district of an exchange, or "".
  virtual std::string CheckRsgbDistrict(const std::string& exchange) = 0;
};

}  // namespace qbx
