// The Cabrillo writer's view of the scoring in the program: the recount goes to the scoring
// component; the counts that the log alone answers (valid QSOs, QSOs with a QTC marker) are
// counted here; the band totals and the other counters stay 0 until the scoring component
// keeps them.
#pragma once

#include <functional>

#include "app/QsoList.h"
#include "logio/CabrilloScoring.h"

namespace qbx {

class LogCabrilloScoring : public ICabrilloScoring {
 public:
  LogCabrilloScoring(std::function<const QsoList&()> log, std::function<void(BandCode)> recalc)
      : log_(std::move(log)), recalc_(std::move(recalc)) {}

  void RecalcBandPoints(BandCode band) override {
    if (recalc_) recalc_(band);
  }
  CabrilloBandTotal BandTotal(BandCode) override { return {}; }
  std::int64_t Contest18CwMultipliers() override { return 0; }
  std::int64_t Contest18OtherMultipliers() override { return 0; }
  std::int64_t CountOperatingDays() override { return 0; }
  std::int64_t CountOperatingDaysUtc() override { return 0; }
  std::int64_t CountWorkedContinents() override { return 0; }
  std::int64_t CountBonusBands() override { return 0; }
  std::int64_t CountValidQsos() override;
  std::int64_t CountQtcs() override;
  int ScoreQsoVoltaRtty(const std::string&, BandCode, const std::string&) override { return 0; }
  std::string CheckRsgbDistrict(const std::string&) override { return {}; }

 private:
  std::function<const QsoList&()> log_;
  std::function<void(BandCode)> recalc_;
};

}  // namespace qbx
