// The scoring as the Cabrillo writer sees it, answered from values the test sets; records the
// bands recounted.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "logio/CabrilloScoring.h"

namespace qbx {

// Nothing is calculated here: the answers are the public members, all zero or empty until the test
// sets them, and the arguments of the scoring calls don't affect them.
class FakeCabrilloScoring : public ICabrilloScoring {
 public:
  std::array<CabrilloBandTotal, kBandCount> totals{};
  std::int64_t cw18 = 0, other18 = 0, days = 0, daysUtc = 0, continents = 0, bonusBands = 0, validQsos = 0,
               qtcs = 0;
  int voltaPoints = 0;
  std::string district;
  std::vector<BandCode> recounted;

  // Keeps order and repeats, so a test can check which bands were recounted and how often. The
  // totals stay as set.
  void RecalcBandPoints(BandCode band) override { recounted.push_back(band); }
  // A band at or beyond kBandCount gets an empty total instead of an index past the end of the
  // array.
  CabrilloBandTotal BandTotal(BandCode band) override { return band < kBandCount ? totals[band] : CabrilloBandTotal{}; }
  std::int64_t Contest18CwMultipliers() override { return cw18; }
  std::int64_t Contest18OtherMultipliers() override { return other18; }
  std::int64_t CountOperatingDays() override { return days; }
  std::int64_t CountOperatingDaysUtc() override { return daysUtc; }
  std::int64_t CountWorkedContinents() override { return continents; }
  std::int64_t CountBonusBands() override { return bonusBands; }
  std::int64_t CountValidQsos() override { return validQsos; }
  std::int64_t CountQtcs() override { return qtcs; }
  int ScoreQsoVoltaRtty(const std::string&, BandCode, const std::string&) override { return voltaPoints; }
  std::string CheckRsgbDistrict(const std::string&) override { return district; }
};

}  // namespace qbx
