// The multiplier caption of the scoring component and the restoring recount after a walk of
// the log writers.
#include "scoring/ScoringComponent.h"
#include "scoring/windows/MultiCaption.h"

namespace qbx {

std::string ScoringComponent::MultiCaptionDispatch(BandCode band) {
  CaptionState s{host_.ContestNumber(), host_.CurrentMode(), worked_, names_, host_, totals_};
  return qbx::MultiCaptionDispatch(s, band);
}

std::string ScoringComponent::RestoreCurrentBandAfterWalk() {
  const BandCode band = host_.CurrentBand();
  RecalcBandPoints(band);
  return MultiCaptionDispatch(band);
}

}  // namespace qbx
