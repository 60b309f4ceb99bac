#include "scoring/EntityContestLists.h"

#include <cstddef>

namespace qbx {
namespace {

// A list of contest numbers as a table by number, asked once per QSO of a walk.
using ContestFlags = std::array<bool, kContestCount>;

template <std::size_t N, std::size_t M>
constexpr ContestFlags FlagsOf(const std::array<int, N>& shared, const std::array<int, M>& own) {
  ContestFlags flags{};
  for (int c : shared) flags[static_cast<std::size_t>(c)] = true;
  for (int c : own) flags[static_cast<std::size_t>(c)] = true;
  return flags;
}

bool In(const ContestFlags& flags, int contest) {
  return contest >= 0 && contest < kContestCount && flags[static_cast<std::size_t>(contest)];
}

constexpr ContestFlags kRunSecondText = FlagsOf(kEntitySecondTextContests, std::array<int, 12>{
    kContestNaraVuhf,
    kContestKyotoOutside,
    kContestKyotoInside,
    kContestHolyland,
    kContestPortugalDayDx,
    kContestDlDxRtty,
    kContestUbaPsk63Prefix,
    kContestJagDigital2023To2025,
    kContestUrcDxRtty,
    kContestQrpSprintDigital2025,
    kContestJagDigital,
    kContestRsgbFt4,
});

constexpr ContestFlags kColumnSecondText = FlagsOf(kEntitySecondTextContests, std::array<int, 17>{
    kContestKansaiVhfOld,
    kContestNaraVuhf,
    kContestKyotoOutside,
    kContestKyotoInside,
    kContestKoko,
    kContestAllShigaOutsideOld,
    kContestAllShigaInsideOld,
    kContestUkrainianDxClassicRtty,
    kContestPortugalDayDx,
    kContestDlDxRtty,
    kContestUkrainianDxDigi,
    kContestUkEiDx,
    kContestUbaPsk63Prefix,
    kContestIwateYukimatsuri,
    kContestJagDigital2023To2025,
    kContestQrpSprintDigital2025,
    kContestJagDigital,
});

constexpr ContestFlags kEntityContests = FlagsOf(kEntitySecondTextContests, std::array<int, 43>{
    kContestAllAsianDx,
    kContestCqWwWpx,
    kContestArrl10m,
    kContestMarconiMemorialUntil2013,
    kContestIaruHf,
    kContestSeanetOld,
    kContestSouthAmericaOld,
    kContestHungarianDxOld,
    kContestVenezuelanIndependenceDay,
    kContestAriIntlDx,
    kContestYoDx,
    kContestToecWwGrid,
    kContestRef,
    kContestAsiaPacificSprintDmcRtty,
    kContestLzDx,
    kContestCroatianCw,
    kContestUkrainianDxClassicRtty,
    kContestNaQsoParty,
    kContestHolyland,
    kContestCqWwRttyWpx,
    kContestProCw,
    kContestWaeDx,
    kContestCqM,
    kContestTriathlonDx,
    kContestDrcgLongDistance,
    kContestWaeDxRtty,
    kContestVoltaRtty,
    kContestDrcgWwRtty,
    kContestMarconiMemorial2014To2017,
    kContestSeanet,
    kContestSccRtty,
    kContestEpcWwDx,
    kContestUkrainianDxDigi,
    kContestUkEiDx,
    kContestSaSprint,
    kContestAegeanRtty,
    kContestMarconiMemorial,
    kContestHungarianDx,
    kContestYota,
    kContestCroatianDx,
    kContestUrcDxRtty,
    kContestHamSpirit,
    kContestRsgbFt4,
});

}  // namespace

bool RunWalkTakesSecondText(int contest) { return In(kRunSecondText, contest); }

bool ColumnWalkTakesSecondText(int contest) { return In(kColumnSecondText, contest); }

bool IsEntityContest(int contest) { return In(kEntityContests, contest); }

}  // namespace qbx
