/*
 * Gets the multiplier key from the contest's scoring rule and turns the rule's output into a
 * status message and a result. RunRuleWith is given a named rule and its texts, while
 * RunContestRule is given just the context and the input. Checks whose key settles the matter pass
 * it to ApplyKeyPattern or ApplyKeyAndNamePattern; the others test the worked keys and the points
 * themselves, and there the order of the tests decides the answer. The result is -1 for a refusal,
 * 0 for an accepted new contact and 1 when nothing new is to be announced. The ARRL 160 check
 * reads its key from the lists instead.
 */
#include "scoring/InternationalRuleChecks.h"

#include <string>
#include <utility>

#include "contest/TextChecks.h"
#include "platform/Cp932.h"
#include "scoring/BandScoreTotals.h"
#include "scoring/ContestRuleRun.h"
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

// Both exchanges as typed go to the distance rule; its second text is the key (a blank), so a
// single multiplier per band stands for "a distance was worked".
int GridDistancePattern(CheckContext& ctx, const CheckInput& in, EvaluatorFn rule) {
  const EvaluatorOutput out = RunRuleWith(ctx, in, rule, std::string(in.rcvd), std::string(in.sent));
  // The worked test comes before the points, so once the key is worked, later contacts return 1
  // whatever they score.
  if (IsKeyWorked(ctx, out.secondText)) {
    ShowWorkedMulti(ctx, out.secondText);
    return 1;
  }
  if (out.points > 0) {
    ctx.host.SetMultiStatus(" ", 0);
    // The count is set to 1, not increased, because a band has a single multiplier here; the size
    // test keeps a band outside the table from being written.
    if (in.band < ctx.totals.multiCount.size()) ctx.totals.multiCount[in.band] = 1;
    return 0;
  }
  // No points: an own locator of the wrong form is named first, even if the received one is wrong
  // too; otherwise the received one is named.
  if (IsGridLocator4(in.sent) == 1) {
    ReportCheckFault(ctx, J("GL ") + std::string(in.rcvd) + J("が正しくありません"));
  } else {
    ReportCheckFault(ctx, J("自局GL ") + std::string(in.sent) + J("が正しくありません"));
  }
  return -1;
}

// A key taken from the call alone: an empty key names the call in the refusal.
int CallKeyPattern(CheckContext& ctx, const CheckInput& in, EvaluatorFn rule, const KeyPatternOptions& o = {}) {
  const EvaluatorOutput out = RunRuleWith(ctx, in, rule, {}, {});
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
  // The rule runs first, so the maritime mobile exception applies just when it found no key; any
  // other call without a key goes on to ApplyKeyPattern with the call as text.
  const EvaluatorOutput out = RunRuleWith(ctx, in, &ScoreQsoCqm, {}, {});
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
  const EvaluatorOutput out = RunRuleWith(ctx, in, &ScoreQsoEpcWw, stripped, {});
  if (out.mainText.empty() && dx::IsMaritimeMobile(in.call)) {
    // Unlike the CQ-M check, this one passes the maritime mobile contact through AnnounceNewMulti,
    // with an empty text.
    AnnounceNewMulti(ctx, in.band, "");
    return 0;
  }
  return ApplyKeyPattern(ctx, in.band, out.mainText, stripped);
}

int CheckMultiDrcg(CheckContext& ctx, const CheckInput& in) {
  // An empty key is refused with its own (empty) text, as the rule gives it.
  const EvaluatorOutput out = RunRuleWith(ctx, in, &ScoreQsoDrcg, std::string(in.rcvd), {});
  return ApplyKeyPattern(ctx, in.band, out.mainText, out.mainText);
}

int CheckMultiVoltaRtty(CheckContext& ctx, const CheckInput& in) {
  const EvaluatorOutput out = RunRuleWith(ctx, in, &ScoreQsoVoltaRtty, std::string(in.rcvd), {});
  // The key depends on the received exchange as well, but the text passed beside it is the call,
  // not the exchange.
  return ApplyKeyPattern(ctx, in.band, out.mainText, in.call);
}

namespace {

std::string NotFoundText(std::string_view text) { return J("ﾏﾙﾁ") + std::string(text) + J("が見つかりません"); }

// The grid-distance contests with a field as key: the received box must hold four characters.
int GridFieldKey(CheckContext& ctx, const CheckInput& in) {
  std::string rcvd(in.rcvd.substr(0, 30));
  // A shorter exchange skips the rule and leaves the key empty. The length is tested after the cut
  // to 30 characters, which cannot bring a longer text below four.
  const std::string key = rcvd.size() >= 4 ? RunContestRule(ctx, in).secondText : std::string();
  return ApplyKeyPattern(ctx, in.band, key, in.rcvd);
}

// The key and name of a list (the key is the rule's second text, the name its main text).
int ListKeyAndName(CheckContext& ctx, const CheckInput& in, bool starCase) {
  const EvaluatorOutput out = RunContestRule(ctx, in);
  KeyPatternOptions o;
  o.starCase = starCase;
  return ApplyKeyAndNamePattern(ctx, in.band, out.secondText, out.mainText, StrippedExchange(in.rcvd, in.mode), o);
}

}  // namespace

// The star case is switched on for this contest alone; the two QSO parties below share the same
// path without it.
int CheckMultiJidxOverseas(CheckContext& ctx, const CheckInput& in) { return ListKeyAndName(ctx, in, true); }
int CheckMultiHawaiiQsoParty(CheckContext& ctx, const CheckInput& in) { return ListKeyAndName(ctx, in, false); }
int CheckMultiBcQsoParty(CheckContext& ctx, const CheckInput& in) { return ListKeyAndName(ctx, in, false); }

int CheckMultiTriathlon(CheckContext& ctx, const CheckInput& in) {
  // The rule adds the mode's mark to the entity even when there is none.
  EntityInfo info;
  const bool known = ctx.host.Entities().LookupEntity(in.call, 1, info) >= 0 && !info.prefix.empty();
  // Running the rule for a known entity only keeps a lone mode mark from becoming a key; an
  // unknown call reaches ApplyKeyPattern with an empty key.
  const std::string key = known ? RunContestRule(ctx, in).mainText : std::string();
  return ApplyKeyPattern(ctx, in.band, key, in.call);
}

int CheckMultiDlDxRtty(CheckContext& ctx, const CheckInput& in) {
  return ApplyKeyPattern(ctx, in.band, RunContestRule(ctx, in).mainText, in.call);
}

int CheckMultiDmcRtty(CheckContext& ctx, const CheckInput& in) {
  const std::string key = RunContestRule(ctx, in).mainText;
  return ApplyKeyPattern(ctx, in.band, key, key);
}

int CheckMultiWwPmc(CheckContext& ctx, const CheckInput& in) {
  const EvaluatorOutput out = RunContestRule(ctx, in);
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  // A worked key returns 1 before the points are looked at, so the refusal below concerns unworked
  // keys only.
  if (IsKeyWorked(ctx, out.secondText)) {
    ShowWorkedMulti(ctx, out.secondText);
    return 1;
  }
  if (out.points == 0) {
    ReportCheckFault(ctx, NotFoundText(stripped));
    return -1;
  }
  // This must follow the points test: an all-digit exchange is accepted without a multiplier only
  // if the rule gave it points, and is refused otherwise.
  if (IsAllDigits(stripped) == 1) return 1;  // a serial number from outside the club
  AnnounceNewMulti(ctx, in.band, J("ﾏﾙﾁ") + out.secondText + J("は NEW です"));
  return 0;
}

int CheckMultiDigiFest(CheckContext& ctx, const CheckInput& in) {
  const EvaluatorOutput out = RunContestRule(ctx, in);
  if (IsKeyWorked(ctx, out.secondText)) {
    ShowWorkedMulti(ctx, out.secondText);
    return 1;
  }
  // Two well-formed locators are enough for acceptance, even when the rule gives no points.
  const bool grids = IsGridLocator4(in.rcvd) == 1 && IsGridLocator4(in.sent) == 1;
  if (out.points > 0 || grids) {
    // Every square is a multiplier, counted by the registration alone.
    ctx.host.SetMultiStatus(J("ﾏﾙﾁ") + out.secondText + J("は NEW です"), 0);
    return 0;
  }
  // Here at least one locator is malformed. The own one is named first, so the received one is
  // named only when the own one is good.
  if (IsGridLocator4(in.sent) != 1) {
    ReportCheckFault(ctx, J("自局GL ") + std::string(in.sent) + J("が正しくありません"));
  } else {
    ReportCheckFault(ctx, J("GL ") + std::string(in.rcvd) + J("が正しくありません"));
  }
  return -1;
}

int CheckMultiRsgbDx(CheckContext& ctx, const CheckInput& in) {
  const std::string key = RunContestRule(ctx, in).secondText;
  if (key.empty()) return 1;  // a station outside the UK: no multiplier, nothing wrong
  return ApplyKeyPattern(ctx, in.band, key, key);
}

int CheckMultiWwDigi(CheckContext& ctx, const CheckInput& in) { return GridFieldKey(ctx, in); }
int CheckMultiFt4Ft8Dx(CheckContext& ctx, const CheckInput& in) { return GridFieldKey(ctx, in); }

int CheckMultiFtChallenge(CheckContext& ctx, const CheckInput& in) {
  // Fewer than four characters are refused before the rule runs.
  if (in.rcvd.size() < 4) {
    ReportCheckFault(ctx, NotFoundText(in.rcvd));
    return -1;
  }
  const EvaluatorOutput out = RunContestRule(ctx, in);
  if (!out.secondText.empty()) return ApplyKeyPattern(ctx, in.band, out.secondText, in.rcvd);
  // Without a key the rule's result decides: 0 refuses the exchange, 1 clears the status and
  // accepts it with nothing new, and any other value announces a new multiplier without naming it.
  if (out.result == 0) {
    ReportCheckFault(ctx, NotFoundText(in.rcvd));
    return -1;
  }
  if (out.result == 1) {
    ctx.host.SetMultiStatus("", 0);
    return 1;
  }
  AnnounceNewMulti(ctx, in.band, J("ﾏﾙﾁは NEW です"));
  return 0;
}

int CheckMultiArrl160(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  std::string key;
  std::string name;
  // The key and the name come from the lists through the last two arguments; an empty key means
  // the exchange was not found.
  GetArrl160MultiKey(ctx.lists, stripped, key, name);
  if (key.empty()) {
    ReportCheckFault(ctx, NotFoundText(stripped));
    return -1;
  }
  if (IsKeyWorked(ctx, key)) {
    ShowWorkedMulti(ctx, key + " " + name);
    return 1;
  }
  AnnounceNewMulti(ctx, in.band, J("ﾏﾙﾁ") + key + " " + name + J("は NEW です"));
  return 0;
}

int CheckMultiCroatianDx(CheckContext& ctx, const CheckInput& in) {
  const EvaluatorOutput out = RunContestRule(ctx, in);
  // Worked keys are handled before the points, so a contact with zero points is still shown as
  // worked if its key is.
  if (IsKeyWorked(ctx, out.secondText)) {
    ShowWorkedMulti(ctx, out.secondText);
    return 1;
  }
  if (out.points == 0) {
    ReportCheckFault(ctx, NotFoundText(StrippedExchange(in.rcvd, in.mode)));
    return -1;
  }
  AnnounceNewMulti(ctx, in.band, J("ﾏﾙﾁ") + out.secondText + J(" は NEW です"));
  return 0;
}

int CheckMultiUrcDxRtty(CheckContext& ctx, const CheckInput& in) {
  const EvaluatorOutput out = RunContestRule(ctx, in);
  // Here the points come first, the reverse of the Croatian check: a contact without points is
  // refused even if its region is already worked.
  if (out.points == 0) {
    ReportCheckFault(ctx, NotFoundText(in.rcvd));
    return -1;
  }
  if (out.mainText.empty()) return 1;  // a maritime-mobile station: points, no region
  // The worked test uses the main text, while the messages show the second text, so the two must
  // not be swapped.
  if (IsKeyWorked(ctx, out.mainText)) {
    ShowWorkedMulti(ctx, out.secondText);
    return 1;
  }
  AnnounceNewMulti(ctx, in.band, J("ﾏﾙﾁ") + out.secondText + J("は NEW です"));
  return 0;
}

}  // namespace qbx
