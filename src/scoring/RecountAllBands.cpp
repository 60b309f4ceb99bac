/*
 * Drives the recount through the two interfaces and keeps no state of its own; one count of the
 * log fills both tallies, and the contest number picks the caller's.
 */
#include "scoring/RecountAllBands.h"

#include "app/ContestIds.h"
#include "ports/IMultiWindows.h"
#include "ports/IScoring.h"

namespace qbx {

void RecountAllBands(IScoring& scoring, IMultiWindows& windows, const QsoList& log, int contest,
                     BandCounts& counts) {
  scoring.RecalcEveryBand({}, [&windows](BandCode b) { windows.MultiCaptionDispatch(b); });
  BandCounts all{};
  BandCounts withoutMark{};
  CountQsosPerBand(log, contest, all, withoutMark);
  counts = contest == kContestNewcomerHamtteWelcome ? withoutMark : all;
  windows.RefreshAllWindows();
}

}  // namespace qbx
