// The scoring component's answers of the whole-log display walks.
#include "scoring/LogScans.h"
#include "scoring/ScoringComponent.h"

namespace qbx {

// Without a log the earlier marks are cleared, so the other-band window does not go on showing
// bands of a previous exchange.
void ScoringComponent::MarkBandsWorkedForExchange(const std::string& rcvd, ModeCode mode) {
  const QsoList* log = host_.LoggedQsos();
  if (log == nullptr) {
    ClearExchangeWorkedBands();
    return;
  }
  qbx::MarkBandsWorkedForExchange(*log, host_.ContestNumber(), rcvd, mode, exchangeWorkedBands_, &exchangeWorkedText_);
}

// The text is emptied before the log is tested, so a missing log gives 0 with no stale words.
int ScoringComponent::CountWorkedContinents(std::string& text) {
  text.clear();
  const QsoList* log = host_.LoggedQsos();
  if (log == nullptr) return 0;
  return qbx::CountWorkedContinents(*log, host_.Entities(),
                                    [this](ModeCode m, BandCode b) { return IsExcludedByFreqModeLimit(m, b); }, text);
}

}  // namespace qbx
