/*
 * Builds up a spot's exchange text in up to three steps, in a fixed order: the lookup of an
 * earlier exchange, the prediction from the partial-check data, then one zone or oblast fill
 * chosen by contest. The settings decide which steps run. All of them work on the same string, so
 * a later step sees what an earlier one left there.
 */
#include "cluster/SpotExchangeGuess.h"

#include <algorithm>
#include <initializer_list>

#include "app/ContestIds.h"
#include "app/OneOf.h"
#include "contest/ContestCatalogue.h"

namespace qbx {

namespace {

// The earlier exchange is looked up with serial numbers too in these contests.
bool LooksUpDespiteSerials(int contest, const std::string& call) {
  // Here the call decides: one that starts with OK, OL or OM is looked up, another is not.
  if (contest == kContestOkOmDx)
    return call.rfind("OK", 0) == 0 || call.rfind("OL", 0) == 0 || call.rfind("OM", 0) == 0;
  return OneOf(contest, {kContestKcwaCw, kContestRussianDx, kContestOkOmDxCwOld, kContestUkrainianDxClassicRtty,
                         kContestDutchPaccOld, kContestRsgbIota, kContestWapcDxUntil2018, kContestRussianWwDigital,
                         kContestRussianWwPsk, kContestUkrainianDxDigi, kContestUkEiDx, kContestDutchPacc,
                         kContestUbaPsk63Prefix, kContestWapcDx2019, kContestWapcDx, kContestEuDx,
                         kContestRussianWwRtty});
}

}  // namespace

void GuessSpotExchange(const SpotExchangeSettings& s, ISpotExchangeSources& sources, const std::string& call,
                       std::string& exchange, ModeCode mode, BandCode band) {
  const int c = s.contest;
  if (s.getMynumMode == 1) {
    const bool plain = s.serialMode != 1 && c != kContestJa0Vhf2006To2012 && c != kContestJa0VhfUntil2005;
    if (plain || LooksUpDespiteSerials(c, call)) sources.LookupPreviousExchange(call, exchange);
  }
  // Only a bare report is open to prediction; a text such as "599 25" stays as it is.
  if (s.multiplierMarks == 1 && (exchange == "59" || exchange == "599"))
    sources.PredictExchangeFromPartial(call, exchange, mode, band);
  if (s.wwZoneAuto != 1) return;
  // The branches exclude one another, so a contest gets at most one fill.
  if (IsCqZoneContest(c)) {
    sources.AppendCqZone(call, exchange, mode);
  } else if (OneOf(c, {kContestRussianDx, kContestRussianRadioRtty, kContestRussianWwDigital, kContestRussianWwPsk,
                       kContestRussianWwRtty})) {
    sources.AppendRussianOblast(call, exchange, mode);
  } else if (OneOf(c, {kContestUkrainianDxClassicRtty, kContestUkrainianDxDigi})) {
    sources.AppendUkrainianOblast(call, exchange, mode);
  } else if (OneOf(c, {kContestIaruHf, kContestLzDx, kContestCroatianDx, kContestHamSpirit})) {
    sources.AutoFillZoneText(call, exchange, mode);
  }
}

}  // namespace qbx
