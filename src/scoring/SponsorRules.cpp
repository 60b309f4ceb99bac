#include "scoring/SponsorRules.h"

#include <array>
#include <string>

#include "app/ContestIds.h"
#include "contest/StateTables.h"
#include "scoring/DxExchangeText.h"
#include "scoring/ScoringHost.h"

namespace qbx {
namespace {

// The contests whose evaluator or registrar looks the worked call's entity up (the domestic
// Miyazaki contests look it up only to tell Japan from abroad and are not among them).
constexpr int kEntityContests[] = {
    kContestCqWwDx,
    kContestAllAsianDx,
    kContestCqWwWpx,
    kContestJapanIntlDx,
    kContestArrl10m,
    kContestMarconiMemorialUntil2013,
    kContestIaruHf,
    kContestSeanetOld,
    kContestRussianDx,
    kContestSouthAmericaOld,
    kContestHungarianDxOld,
    kContestVenezuelanIndependenceDay,
    kContestAriIntlDx,
    kContestYoDx,
    kContestToecWwGrid,
    kContestRef,
    kContestAsiaPacificSprintDmcRtty,
    kContestLzDx,
    kContestYuDxOldRstItu,
    kContestCroatianCw,
    kContestUkrainianDxClassicRtty,
    kContestNaQsoParty,
    kContestHolyland,
    kContestUbaDx,
    kContestDxColombia,
    kContestEaRttyOld,
    kContestCqWwRttyWpx,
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
    kContestProCw,
    kContestArrlRttyRoundup,
    kContestWaeDx,
    kContestCqM,
    kContestRussianRadioRtty,
    kContestUkDxRtty,
    kContestBartgSprint,
    kContestTriathlonDx,
    kContestYuDx2013To2018,
    kContestWapcDxUntil2018,
    kContestSpDxRttyOld,
    kContestDrcgLongDistance,
    kContestKingOfSpain,
    kContestWaeDxRtty,
    kContestOkOmDx,
    kContestVoltaRtty,
    kContestEaDxRttyPsk63,
    kContestDrcgWwRtty,
    kContestMarconiMemorial2014To2017,
    kContestSeanet,
    kContestSccRtty,
    kContestDmcRttyUntil2015,
    kContestRussianWwDigital,
    kContestPolskaBpsk63,
    kContestEpcUkraineDx,
    kContestEpcWwDx,
    kContestRussianWwPsk,
    kContestUkrainianDxDigi,
    kContestEuropeanPskDx,
    kContestUkEiDx,
    kContestCqmmDx,
    kContestSaSprint,
    kContestRsgbIntlDx,
    kContestAegeanRtty,
    kContestYbDx,
    kContestMarconiMemorial,
    kContestJakartaRtty,
    kContestYbDxRtty,
    kContestWapcDx2019,
    kContestYuDx,
    kContestSpDxRtty,
    kContestHelvetia,
    kContestHungarianDx,
    kContestWapcDx,
    kContestBataviaFt8,
    kContestYota,
    kContestYbdxpiFt8,
    kContestEuDx,
    kContestCroatianDx,
    kContestUrcDxRtty,
    kContestScryRttyops,
    kContestRussianWwRtty,
    kContestHamSpirit,
    kContestRsgbFt4,
    kContestYbdxpiSsb,
};

// The first Canadian row of the W/VE table (its heading VE1); the rows before it are the USA.
constexpr int kFirstCanadianRow = 59;

// The row of a state or province code of the W/VE table, its aliases included; -1 for an area
// heading or a text of neither.
int WveStateRow(std::string_view code) {
  const auto table = WveStateTable();
  for (std::size_t r = 0; r < table.size(); ++r) {
    if (code != table[r]) continue;
    const char last = code.empty() ? '\0' : code.back();
    if ((last >= '0' && last <= '9') || last == '*') return -1;
    return static_cast<int>(r);
  }
  int row = 0;
  return LookupWveStateAlias(code, row) == 1 ? row : -1;
}

}  // namespace

bool IsEntityContest(int contest) {
  for (int c : kEntityContests)
    if (c == contest) return true;
  return false;
}

bool IsBustedCall(IEntityLookup& entities, int contest, std::string_view call) {
  if (!IsEntityContest(contest) || call.empty()) return false;
  EntityInfo info;
  entities.LookupEntity(call, 0, info);
  return info.prefix == "Unknown";
}

bool ArrlDxStationCounts(IEntityLookup& entities, std::string_view call, std::string_view rcvd, ModeCode mode) {
  EntityInfo info;
  entities.LookupEntity(call, 0, info);
  const bool us = info.prefix == "K";
  const bool canada = info.prefix == "VE";
  if (!us && !canada) return false;
  const int row = WveStateRow(ExchangeAfterReport(rcvd, mode));
  if (row < 0) return false;
  return us ? row < kFirstCanadianRow : row >= kFirstCanadianRow;
}

bool IsArrlDxDxSide(const EntrySettings::MyLoc& own) { return own.ENTITY != "K" && own.ENTITY != "VE"; }

bool SponsorRulesLetCount(IScoringHost& host, int contest, std::string_view call, std::string_view rcvd,
                          ModeCode mode) {
  if (IsBustedCall(host.Entities(), contest, call)) return false;
  if (contest == kContestArrlIntlDx && IsArrlDxDxSide(host.MyLocation()) &&
      !ArrlDxStationCounts(host.Entities(), call, rcvd, mode))
    return false;
  return true;
}

}  // namespace qbx
