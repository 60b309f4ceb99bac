/*
 * Answers the Cabrillo writer's questions from the scoring component and from counts over the log,
 * which is fetched anew through log_ for each count. BandTotal and the contest 18 multipliers only
 * read stored totals, so the recount has to run before them. A linked counter for continents or
 * QTCs goes before the built-in one.
 */
#include "logio/LogCabrilloScoring.h"

#include <cstring>

#include "app/ContestIds.h"
#include "contest/ExchangeText.h"

#include "scoring/LogCounters.h"
#include "scoring/ScoringComponent.h"
#include "scoring/evaluators/OverseasListRules.h"
#include "scoring/evaluators/RttyDigitalRules.h"
#include "scoring/registrars/DayCounters.h"

namespace qbx {

void LogCabrilloScoring::RecalcBandPoints(BandCode band) {
  if (!scoring_) return;
  scoring_->RecalcBandPoints(band);
  // BandTotal reads the multiplier counts this call stores; without it they would be those of an
  // earlier caption.
  scoring_->MultiCaptionDispatch(band);  // the band's multiplier counts
}

void LogCabrilloScoring::RecalcEveryBand(const std::function<void(BandCode)>& beforeBand,
                                         const std::function<void(BandCode)>& afterBand) {
  if (!scoring_) return ICabrilloScoring::RecalcEveryBand(beforeBand, afterBand);
  scoring_->RecalcEveryBand(beforeBand, [&](BandCode band) {
    // Comes before afterBand, so that the callback can already read the band's new counts through
    // BandTotal.
    scoring_->MultiCaptionDispatch(band);  // the band's multiplier counts
    if (afterBand) afterBand(band);
  });
}

std::int64_t LogCabrilloScoring::CountOperatingDays() {
  // The qbx:: is needed because the member of the same name hides the free function.
  return scoring_ ? qbx::CountOperatingDays(log_(), scoring_->Worked().list) : 0;
}

std::int64_t LogCabrilloScoring::CountOperatingDaysUtc() {
  return scoring_ ? qbx::CountOperatingDaysUtc(log_(), scoring_->Worked().list) : 0;
}

std::int64_t LogCabrilloScoring::CountWorkedContinents() {
  if (workedContinents_) return workedContinents_();
  // The call needs a text to fill; only its count is used here.
  std::string words;
  return scoring_ ? scoring_->CountWorkedContinents(words) : 0;
}

std::int64_t LogCabrilloScoring::CountBonusBands() {
  if (!scoring_) return 0;
  std::string text;
  const bool show18 = scoring_->Host().LoadedSettings().currentData.k1R8MHz == 1;
  return qbx::CountBonusBands(log_(), text, show18,
                              [this](ModeCode m, BandCode b) { return scoring_->IsExcludedByFreqModeLimit(m, b); });
}

CabrilloBandTotal LogCabrilloScoring::BandTotal(BandCode band) {
  CabrilloBandTotal t;
  // The band indexes the arrays of the totals, so a code from kBandCount up gets the default
  // answer.
  if (!scoring_ || band >= kBandCount) return t;
  const BandScoreTotals& s = scoring_->Totals();
  t.otherPoints = s.pointsOther[band];
  t.phonePoints = s.pointsPhone[band];
  t.multi1 = s.multiCount[band];
  t.multi2 = s.multiCount2[band];
  return t;
}

std::int64_t LogCabrilloScoring::Contest18CwMultipliers() { return scoring_ ? scoring_->Totals().multiTotalCw : 0; }

std::int64_t LogCabrilloScoring::Contest18OtherMultipliers() {
  return scoring_ ? scoring_->Totals().multiTotalPhone : 0;
}

std::int64_t LogCabrilloScoring::CountValidQsos() { return qbx::CountValidQsos(log_()); }

std::int64_t LogCabrilloScoring::CountQtcs() {
  if (qtcs_) return qtcs_();
  // A QTC-only entry ("[QTC_only]") is no QTC.
  std::int64_t n = 0;
  for (const CQsoData& q : log_()) {
    const char* at = std::strstr(q.GetRemarks(), "[QTC");
    // Only the first "[QTC" of a remark is looked at, so a QSO counts once at most. at[4] can be
    // read even when the remark ends there: it is then the closing NUL, and the QSO counts.
    n += at != nullptr && at[4] != '_' ? 1 : 0;
  }
  return n;
}

int LogCabrilloScoring::ScoreQsoVoltaRtty(const std::string& call, BandCode band, const std::string& rcvd) {
  if (!scoring_) return 0;
  EvaluatorInput in;
  in.call = call;
  in.band = band;
  // The caller hands over no mode, so the host's current one is used.
  in.mode = scoring_->Host().CurrentMode();
  in.rcvd = rcvd;  // the rule takes the received exchange as typed
  in.rawRcvd = rcvd;
  in.contestNo = kContestVoltaRtty;
  EvaluatorOutput out;
  ScoringContext ctx{scoring_->Host(), scoring_->Lists(), scoring_->Totals()};
  // Lives until the return, so the whole rule runs within one operation on the lists.
  MultiListFiles::Operation once(scoring_->Lists());
  qbx::ScoreQsoVoltaRtty(ctx, in, out);
  return static_cast<int>(out.points);
}

std::string LogCabrilloScoring::CheckRsgbDistrict(const std::string& exchange) {
  if (!scoring_) return {};
  std::string key;
  MultiListFiles::Operation once(scoring_->Lists());
  // Any result but 1 gives an empty district, whatever key holds by then.
  if (qbx::CheckRsgbDistrict(scoring_->Lists(), exchange, key) != 1) return {};
  return key;
}

}  // namespace qbx
