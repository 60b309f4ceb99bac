// The Cabrillo writer's view of the scoring in the program: the recount, the band totals,
// contest 18's all-band multiplier counts, the points of contest 168 and the districts of
// contest 67 come from the scoring component; each band's recount ends with its multiplier
// caption, which stores the band's multiplier counts. The operating days and the bonus bands
// are counted over the log (the day counters refill the worked list with the days), the
// worked continents by the scoring component's walk of the log. The counts that the log alone
// answers (valid QSOs, QSOs with a QTC marker) are counted here. Without a scoring component
// every scoring answer is 0 or empty.
#pragma once

#include <functional>

#include "app/QsoList.h"
#include "logio/CabrilloScoring.h"

namespace qbx {

class ScoringComponent;

class LogCabrilloScoring : public ICabrilloScoring {
 public:
  LogCabrilloScoring(std::function<const QsoList&()> log, ScoringComponent* scoring)
      : log_(std::move(log)), scoring_(scoring) {}

  void RecalcBandPoints(BandCode band) override;
  void RecalcEveryBand(const std::function<void(BandCode)>& beforeBand,
                       const std::function<void(BandCode)>& afterBand) override;
  CabrilloBandTotal BandTotal(BandCode band) override;
  std::int64_t Contest18CwMultipliers() override;
  std::int64_t Contest18OtherMultipliers() override;
  std::int64_t CountOperatingDays() override;
  std::int64_t CountOperatingDaysUtc() override;
  std::int64_t CountWorkedContinents() override;
  // A counter in place of the scoring component's (contests 89, 150, 156, 158, 175 and 209).
  void SetWorkedContinents(std::function<std::int64_t()> count) { workedContinents_ = std::move(count); }
  std::int64_t CountBonusBands() override;
  std::int64_t CountValidQsos() override;
  // The log's QTC total (with the received lines where they count); without a counter, the
  // QSOs whose remarks hold a sent-QTC marker.
  std::int64_t CountQtcs() override;
  void SetQtcCounter(std::function<std::int64_t()> count) { qtcs_ = std::move(count); }
  int ScoreQsoVoltaRtty(const std::string& call, BandCode band, const std::string& rcvd) override;
  std::string CheckRsgbDistrict(const std::string& exchange) override;

 private:
  std::function<const QsoList&()> log_;
  ScoringComponent* scoring_;
  std::function<std::int64_t()> workedContinents_;
  std::function<std::int64_t()> qtcs_;
};

}  // namespace qbx
