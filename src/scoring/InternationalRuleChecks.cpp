#include "scoring/InternationalRuleChecks.h"

#include <string>

#include "contest/TextChecks.h"
#include "platform/Cp932.h"
#include "scoring/BandScoreTotals.h"
#include "scoring/Evaluator.h"
#include "scoring/ScoringHost.h"
#include "scoring/evaluators/DxRuleSupport.h"
#include "scoring/evaluators/GridDistanceRules.h"
#include "scoring/evaluators/NationalDxRules.h"
#include "scoring/evaluators/OverseasKeyRules.h"
#include "scoring/evaluators/RttyDigitalRules.h"
#include "scoring/evaluators/WorldwideRules.h"

namespace qbx {
namespace {

EvaluatorOutput RunRule(CheckContext& ctx, const CheckInput& in, EvaluatorFn rule, std::string rcvd,
                        std::string sent) {
  ScoringContext sc{ctx.host, ctx.lists, ctx.totals};
  EvaluatorInput ein;
  ein.call = in.call;
  ein.mode = in.mode;
  ein.band = in.band;
  ein.rcvd = std::move(rcvd);
  ein.sent = std::move(sent);
  ein.rawRcvd = in.rcvd;
  ein.rawSent = in.sent;
  ein.contestNo = in.contest;
  EvaluatorOutput out;
  rule(sc, ein, out);
  return out;
}

// Both exchanges as typed go to the distance rule; its second text is the key (a blank), so a
// single multiplier per band stands for "a distance was worked".
int GridDistancePattern(CheckContext& ctx, const CheckInput& in, EvaluatorFn rule) {
  const EvaluatorOutput out = RunRule(ctx, in, rule, std::string(in.rcvd), std::string(in.sent));
  if (IsKeyWorked(ctx, out.secondText)) {
    ShowWorkedMulti(ctx, out.secondText);
    return 1;
  }
  if (out.points > 0) {
    ctx.host.SetMultiStatus(" ", 0);
    if (in.band < ctx.totals.multiCount.size()) ctx.totals.multiCount[in.band] = 1;
    return 0;
  }
  if (IsGridLocator4(in.sent) == 1) {
    ReportCheckFault(ctx, J("GL ") + std::string(in.rcvd) + J("が正しくありません"));
  } else {
    ReportCheckFault(ctx, J("自局GL ") + std::string(in.sent) + J("が正しくありません"));
  }
  return -1;
}

// A key taken from the call alone: an empty key names the call in the refusal.
int CallKeyPattern(CheckContext& ctx, const CheckInput& in, EvaluatorFn rule, const KeyPatternOptions& o = {}) {
  const EvaluatorOutput out = RunRule(ctx, in, rule, {}, {});
  return ApplyKeyPattern(ctx, in.band, out.mainText, in.call, o);
}

}  // namespace

int CheckMultiStewPerry(CheckContext& ctx, const CheckInput& in) {
  return GridDistancePattern(ctx, in, &ScoreQsoStewPerry);
}
int CheckMultiMakrothen(CheckContext& ctx, const CheckInput& in) {
  return GridDistancePattern(ctx, in, &ScoreQsoMakrothen);
}
int CheckMultiArrlDigital(CheckContext& ctx, const CheckInput& in) {
  return GridDistancePattern(ctx, in, &ScoreQsoArrlDigital);
}

int CheckMultiCqm(CheckContext& ctx, const CheckInput& in) {
  const EvaluatorOutput out = RunRule(ctx, in, &ScoreQsoCqm, {}, {});
  // A maritime mobile station scores without a region: accepted, nothing shown or counted.
  if (out.mainText.empty() && dx::IsMaritimeMobile(in.call)) return 0;
  return ApplyKeyPattern(ctx, in.band, out.mainText, in.call);
}

int CheckMultiMarconi(CheckContext& ctx, const CheckInput& in) { return CallKeyPattern(ctx, in, &ScoreQsoMarconi); }
int CheckMultiYbDx(CheckContext& ctx, const CheckInput& in) { return CallKeyPattern(ctx, in, &ScoreQsoYbDx); }
int CheckMultiYbdxpiSsb(CheckContext& ctx, const CheckInput& in) {
  return CallKeyPattern(ctx, in, &ScoreQsoYbdxpiSsb);
}

int CheckMultiRsgbFt4(CheckContext& ctx, const CheckInput& in) {
  KeyPatternOptions o;
  o.notFoundPrefix = "entityﾏﾙﾁ";
  return CallKeyPattern(ctx, in, &ScoreQsoRsgbFt4, o);
}

int CheckMultiEpcWw(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  const EvaluatorOutput out = RunRule(ctx, in, &ScoreQsoEpcWw, stripped, {});
  if (out.mainText.empty() && dx::IsMaritimeMobile(in.call)) {
    AnnounceNewMulti(ctx, in.band, "");
    return 0;
  }
  return ApplyKeyPattern(ctx, in.band, out.mainText, stripped);
}

int CheckMultiDrcg(CheckContext& ctx, const CheckInput& in) {
  // An empty key is refused with its own (empty) text, as the rule gives it.
  const EvaluatorOutput out = RunRule(ctx, in, &ScoreQsoDrcg, std::string(in.rcvd), {});
  return ApplyKeyPattern(ctx, in.band, out.mainText, out.mainText);
}

int CheckMultiVoltaRtty(CheckContext& ctx, const CheckInput& in) {
  const EvaluatorOutput out = RunRule(ctx, in, &ScoreQsoVoltaRtty, std::string(in.rcvd), {});
  return ApplyKeyPattern(ctx, in.band, out.mainText, in.call);
}

}  // namespace qbx
