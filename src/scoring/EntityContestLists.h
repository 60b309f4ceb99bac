// The contest lists the multiplier walks and the sponsor rules share: the international
// contests that score by the worked station's entity and whose walks compare a second text,
// and what each use adds to them.
#pragma once

#include <array>

#include "app/ContestIds.h"

namespace qbx {

// The entity contests whose multiplier walks (the rebuild's and the writer's) compare text 2.
inline constexpr std::array<int, 51> kEntitySecondTextContests = {
    kContestCqWwDx,
    kContestJapanIntlDx,
    kContestRussianDx,
    kContestYuDxOldRstItu,
    kContestUbaDx,
    kContestDxColombia,
    kContestEaRttyOld,
    kContestAnatolianRtty,
    kContestMexicoRtty,
    kContestBartgHfRtty,
    kContestWwsaGacw,
    kContestKingOfSpain2005To2012,
    kContestCqWwRttyDx,
    kContestJarlWwRtty,
    kContestOkDxRtty,
    kContestYuDxOldItuOnly,
    kContestCqWw160m,
    kContestSartgRtty,
    kContestUndx,
    kContestArrlRttyRoundup,
    kContestRussianRadioRtty,
    kContestUkDxRtty,
    kContestBartgSprint,
    kContestYuDx2013To2018,
    kContestWapcDxUntil2018,
    kContestSpDxRttyOld,
    kContestKingOfSpain,
    kContestOkOmDx,
    kContestEaDxRttyPsk63,
    kContestDmcRttyUntil2015,
    kContestRussianWwDigital,
    kContestPolskaBpsk63,
    kContestEpcUkraineDx,
    kContestRussianWwPsk,
    kContestEuropeanPskDx,
    kContestCqmmDx,
    kContestRsgbIntlDx,
    kContestYbDx,
    kContestJakartaRtty,
    kContestYbDxRtty,
    kContestWapcDx2019,
    kContestYuDx,
    kContestSpDxRtty,
    kContestHelvetia,
    kContestWapcDx,
    kContestBataviaFt8,
    kContestYbdxpiFt8,
    kContestEuDx,
    kContestScryRttyops,
    kContestRussianWwRtty,
    kContestYbdxpiSsb,
};

// Whether the rebuild's walk compares text 2 with the second-text run list.
bool RunWalkTakesSecondText(int contest);
// Whether the writer's walk compares text 2.
bool ColumnWalkTakesSecondText(int contest);
// Whether the contest's evaluator or registrar looks the worked call's entity up (the domestic
// Miyazaki contests look it up only to tell Japan from abroad and are not among them).
bool IsEntityContest(int contest);

}  // namespace qbx
