#include "scoring/RecountAllBands.h"

#include "view/services/IMultiWindows.h"
#include "view/services/IScoring.h"

namespace qbx {

void RecountAllBands(IScoring& scoring, IMultiWindows& windows, const QsoList& log, int contest,
                     BandCounts& counts) {
  for (BandCode b = 0; b < kBandCount; ++b) {
    scoring.RecalcBandPoints(b);
    windows.MultiCaptionDispatch(b);
  }
  BandCounts all{};
  BandCounts withoutMark{};
  CountQsosPerBand(log, contest, all, withoutMark);
  counts = contest == 250 ? withoutMark : all;
  windows.RefreshAllWindows();
}

}  // namespace qbx
