/*
 * Scores single QSOs and answers exchange checks by handing the rule work to free functions. The
 * constructor fills a table of evaluators indexed by contest number. ScoreLoggedQso passes a QSO
 * through its filters, then takes either the band's point value or the evaluator's points, and
 * adds them to the running total. The point values come from LoadPointSettings or SetPointValues.
 * A context built for each call gives the rules the host, the list files and the totals.
 */
#include "scoring/ScoringComponent.h"

#include "app/ContestIds.h"
#include "scoring/ExchangeCheckDispatch.h"
#include "scoring/OtherInternationalChecks.h"
#include "scoring/SponsorRules.h"

#include "contest/ContestSetup.h"
#include "contest/ContestSetupTable.h"
#include "contest/ExchangeText.h"
#include "platform/IniStore.h"
#include "scoring/evaluators/GridDistanceRules.h"
#include "scoring/evaluators/OverseasKeyRules.h"
#include "scoring/evaluators/WorldwideRules.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

ScoringComponent::ScoringComponent(IScoringHost& host, IniStore& ini) : host_(host), ini_(ini), lists_(host) {
  // A contest without an evaluator row, or whose evaluator is not found, keeps an empty function,
  // which ScoreLoggedQso tests before calling.
  for (int c = 0; c < kContestCount; ++c) {
    const ScoreDispatchRow* row = FindScoreDispatchRow(c);
    if (row && row->kind == ScoreRowKind::kEvaluator) {
      if (EvaluatorFn fn = FindBuiltEvaluator(row->evaluator)) evaluators_[static_cast<std::size_t>(c)] = fn;
    }
  }
  // The host is asked for its entities at each call, not once here.
  waeMultiplier_ = [this](std::string_view call, std::string& text) {
    return GetWaeMultiplier(host_.Entities(), call, text);
  };
}

std::string ScoringComponent::ScoreQsoByContinent(const std::string& call, BandCode band) {
  EvaluatorInput in;
  in.call = call;
  in.band = band;
  in.mode = host_.CurrentMode();
  in.contestNo = host_.ContestNumber();
  EvaluatorOutput out;
  ScoringContext ctx{host_, lists_, totals_};
  // Lives until the return, so the whole evaluation runs as one list-file operation.
  MultiListFiles::Operation once(lists_);
  // The qualifier is needed: the member of the same name hides the free function.
  qbx::ScoreQsoByContinent(ctx, in, out);
  return out.mainText;
}

// A number outside the table is ignored. A contest without a dispatch row never reaches the
// function set here, because ScoreLoggedQso looks for the row first.
void ScoringComponent::SetEvaluator(int contest, Evaluator evaluator) {
  if (contest >= 0 && contest < kContestCount) evaluators_[static_cast<std::size_t>(contest)] = std::move(evaluator);
}

void ScoringComponent::SetPointValues(const PointTables& points, int pointTwice) {
  totals_.pointValues = points;
  twice_ = pointTwice;
}

void ScoringComponent::LoadPointSettings() {
  // The 1.8-MHz choice comes from the settings the host already holds, the points from the
  // settings file.
  qbx::LoadPointSettings(ini_, totals_.pointValues, twice_, host_.LoadedSettings().currentData.k1R8MHz == 1);
  targetPoint_ = ini_.GetInt("CurrentData", "TargetPoint", 0);
}

int ScoringComponent::IsExcludedByFreqModeLimit(ModeCode mode, BandCode band) const {
  const EntrySettings& entry = host_.LoadedSettings();
  // The range test comes first, so a mode outside the table never reaches the switch look-up; the
  // band test below works alike.
  if (mode >= kModeCount || FreqModeLimModeSwitch(entry, mode) == 0) return 1;
  if (band >= kBandCount || FreqModeLimBandSwitch(entry, band) == 0) return 1;
  return 0;
}

std::string ScoringComponent::GridDistanceText(int contest, ModeCode mode, const std::string& rcvd,
                                               const std::string& sent) {
  // Any contest but these four gets an empty text. The number is the caller's and need not be the
  // running contest.
  if (contest != kContestArrlIntlDigital && contest != kContestFtChallenge && contest != kContestWwDigi &&
      contest != kContestFt4Ft8Dx)
    return {};
  const ScoreDispatchRow* row = FindScoreDispatchRow(contest);
  EvaluatorInput in;
  in.mode = mode;
  in.rawRcvd = rcvd;
  in.rawSent = sent;
  in.contestNo = contest;
  if (row) {
    PrepareExchange(row->rcvd, rcvd, mode, in.rcvd);
    PrepareExchange(row->sent, sent, mode, in.sent);
  } else {
    // Without a row there is no preparation rule, so the exchanges go in as typed.
    in.rcvd = rcvd;
    in.sent = sent;
  }
  EvaluatorOutput out;
  ScoringContext ctx{host_, lists_, totals_};
  if (contest == kContestArrlIntlDigital) qbx::ScoreQsoArrlDigital(ctx, in, out);
  else if (contest == kContestFtChallenge) qbx::ScoreQsoFtChallenge(ctx, in, out);
  else if (contest == kContestWwDigi) qbx::ScoreQsoWwDigi(ctx, in, out);
  else qbx::ScoreQsoFt4Ft8Dx(ctx, in, out);
  // Only the text is used; the points in out are not added to the totals here.
  return out.mainText;
}

ScoreResult ScoringComponent::ScoreLoggedQso(ModeCode mode, BandCode band, const std::string& rcvd,
                                             const std::string& call, const std::string& sent) {
  ScoreResult result;
  // The three filters return a default result before any total is touched. This one must stay
  // first: it rejects bands from kBandCount up, and band indexes the point arrays below.
  if (IsExcludedByFreqModeLimit(mode, band) == 1) return result;
  if (!ContestUsesBand(host_.ContestNumber(), band)) return result;  // a band the contest does not use
  if (!SponsorRulesLetCount(host_, host_.ContestNumber(), call, rcvd, mode)) return result;  // a busted call, a DX station in ARRL DX
  const bool phone = IsPhoneMode(mode);
  // A reference, so each += below writes straight into the phone or non-phone total of the band.
  std::int64_t& total = (phone ? totals_.pointsPhone : totals_.pointsOther)[band];
  const int value = (phone ? totals_.pointValues.phone : totals_.pointValues.other)[band];

  const int contest = host_.ContestNumber();
  const ScoreDispatchRow* row = FindScoreDispatchRow(contest);
  if (row && row->kind == ScoreRowKind::kWaeMultiplierText) {
    result.entityFlag = 1;
    // The return value is not used: the flag is set and the band's points are added even when the
    // call gives no multiplier text.
    if (waeMultiplier_) waeMultiplier_(call, result.text);
    total += value;
    return result;
  }
  const Evaluator* evaluator = row ? &evaluators_[static_cast<std::size_t>(contest)] : nullptr;
  if (!evaluator || !*evaluator) {
    total += value;  // no rule of its own (or not built yet): the band's point value
    return result;
  }

  EvaluatorInput in;
  in.call = call;
  in.mode = mode;
  in.band = band;
  in.rawRcvd = rcvd;
  in.rawSent = sent;
  in.contestNo = contest;
  in.registerOption = contest == kContestCqWwRttyDx || contest == kContestCqWw160m ||
                              contest == kContestArrlRttyRoundup
                          ? 1
                          : 0;
  // The rule sees both forms: the prepared exchange here and the untouched one in rawRcvd and
  // rawSent.
  PrepareExchange(row->rcvd, rcvd, mode, in.rcvd);
  PrepareExchange(row->sent, sent, mode, in.sent);
  EvaluatorOutput out;
  ScoringContext ctx{host_, lists_, totals_, &worked_};
  {
    MultiListFiles::Operation once(lists_);  // each list file is found and checked once
    (*evaluator)(ctx, in, out);
  }
  // The evaluator's points replace the band value: with a band value of 1 and out.points 3, the
  // total grows by 3.
  total += out.points;
  if (contest == kContestCqWwDx || contest == kContestWwsaGacw) result.entityFlag = 1;
  // Without copyOut the result's text stays empty, whatever the evaluator wrote.
  if (row->copyOut) result.text = std::move(out.mainText);
  return result;
}

ExchangeCheck ScoringComponent::CheckExchangeDispatch(BandCode band, ModeCode mode, const std::string& call,
                                                      const std::string& rcvd, const std::string& sent,
                                                      std::int64_t time) {
  CheckContext ctx{host_, lists_, totals_, worked_, twice_, &names_};
  return DispatchExchangeCheck(ctx, band, mode, call, rcvd, sent, time);
}

int ScoringComponent::CheckMultiAustralianShires(ModeCode mode, const std::string& rcvd, BandCode band) {
  CheckContext ctx{host_, lists_, totals_, worked_, twice_, &names_};
  // Call, sent exchange and time are left at their defaults; only the fields set below reach the
  // check.
  CheckInput in;
  in.contest = host_.ContestNumber();
  in.band = band;
  in.mode = mode;
  in.rcvd = rcvd;
  return qbx::CheckMultiAustralianShires(ctx, in);
}

}  // namespace qbx
