/*
 * Chooses by contest which single count of the scoring object multiplies the score; only the count
 * the contest needs is asked for.
 */
#include "logio/StationFactor.h"

#include "app/ContestIds.h"

namespace qbx {

std::int64_t StationFactor(int contest, ICabrilloScoring& scoring, int twice) {
  switch (contest) {
    case kContestTokaiMarathon: return scoring.CountOperatingDays();
    case kContestQrpQrppOld: return scoring.CountOperatingDaysUtc();
    case kContestBartgHfRtty:
    case kContestBartgSprint:
    case kContestSpDxRttyOld:
    case kContestDrcgLongDistance:
    case kContestDmcRttyUntil2015:
    case kContestSpDxRtty: return scoring.CountWorkedContinents();
    case kContestAllShigaOutside: return scoring.CountBonusBands();
    case kContestVoltaRtty: return scoring.CountValidQsos();
    // A twice of 0 gives the factor 1, a twice of 1 the factor 2.
    default: return static_cast<std::int64_t>(twice) + 1;
  }
}

}  // namespace qbx
