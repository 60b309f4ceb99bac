// The log-sheet lines' view of the scoring component: the multiplier type and columns of the
// walk, the output limit, the band's point values and the points of one QSO by the log
// sheet's own rule table. The state, province and zone rules (contests 96, 123 and 133) run
// in their registering mode without messages; the caller recounts its current band after the
// walk (RestoreCurrentBandAfterWalk).
#pragma once

#include "logio/LogSheet.h"

namespace qbx {

class ScoringComponent;

class LogSheetScoring : public ILogSheetScoring {
 public:
  explicit LogSheetScoring(ScoringComponent& scoring) : scoring_(scoring) {}

  int SelectMultiplierType(BandCode band) override;
  int GetQsoMultiplierColumns(const CQsoData& qso, int type, MultiplierRun& run, int& secondFlag,
                              int& newCount) override;
  int IsExcludedByFreqModeLimit(ModeCode mode, BandCode band) override;
  int PointValue(BandCode band, bool phone) override;
  Points ScoreQso(int contest, const LogSheetPointsRow& row, const CQsoData& qso, const std::string& rcvd,
                  const std::string& sent) override;

 private:
  ScoringComponent& scoring_;
};

}  // namespace qbx
