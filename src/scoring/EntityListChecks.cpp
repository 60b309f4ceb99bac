/*
 * Checks the multiplier of a QSO being entered for national DX contests. Each check gets a key,
 * either by looking the exchange up in a list or by running the contest's own scoring rule, and
 * compares it with the worked keys. The shared pattern functions do that comparison for most of
 * them; CheckMultiVenezuela and CheckMultiLzDx spell the steps out, with 1 for a worked key, -1
 * for a fault and 0 for a new multiplier. The lookups' own answers are dropped, so what a lookup
 * leaves in the key carries its outcome.
 */
#include "scoring/EntityListChecks.h"

#include <string>

#include "platform/Cp932.h"
#include "scoring/ContestRuleRun.h"
#include "scoring/DxCommonRules.h"
#include "scoring/ScoringHost.h"
#include "scoring/evaluators/NationalDxRules.h"
#include "scoring/evaluators/OverseasListRules.h"

namespace qbx {
namespace {

// A key of the exchange's list with its name, announced with the name; a name beginning '*'
// is a name like any other.
int ListName(CheckContext& ctx, const CheckInput& in, const std::string& key, const std::string& name,
             const std::string& stripped) {
  KeyPatternOptions o;
  o.starCase = false;
  return ApplyKeyAndNamePattern(ctx, in.band, key, name, stripped, o);
}

}  // namespace

// An unlisted province and a missing list both arrive as an empty key and name, so they are
// treated alike from here on.
int CheckMultiSpDx(CheckContext& ctx, const CheckInput& in) {
  const std::string s = StrippedExchange(in.rcvd, in.mode);
  std::string name;
  std::string key;
  LookupSpDxProvince(ctx.lists, s, name, key);
  return ListName(ctx, in, key, name, s);
}

// Not interchangeable with LookupHelvetiaCanton, which keeps the key after a miss: an unlisted
// canton would then go on as a key.
int CheckMultiHelvetiaOld(CheckContext& ctx, const CheckInput& in) {
  const std::string s = StrippedExchange(in.rcvd, in.mode);
  std::string name;
  std::string key;
  LookupHelvetiaCantonOld(ctx.lists, s, name, key);
  return ListName(ctx, in, key, name, s);
}

int CheckMultiDutchPacc(CheckContext& ctx, const CheckInput& in) {
  const std::string s = StrippedExchange(in.rcvd, in.mode);
  std::string name;
  std::string key;
  LookupDutchProvince(ctx.lists, s, name, key, in.mode);
  return ListName(ctx, in, key, name, s);
}

// The key has lost its leading digits while the text passed beside it keeps them: "001M" is looked
// up as "M".
int CheckMultiKingOfSpainOld(CheckContext& ctx, const CheckInput& in) {
  const std::string s = StrippedExchange(in.rcvd, in.mode);
  std::string key;
  LookupSpainProvince(ctx.lists, s, key);
  return ApplyKeyPattern(ctx, in.band, key, s);
}

int CheckMultiRsgb2128(CheckContext& ctx, const CheckInput& in) {
  const std::string s = StrippedExchange(in.rcvd, in.mode);
  std::string key;
  CheckRsgbDistrict(ctx.lists, s, key);
  return ApplyKeyPattern(ctx, in.band, key, s);
}

int CheckMultiOkOmOld(CheckContext& ctx, const CheckInput& in) {
  const std::string s = StrippedExchange(in.rcvd, in.mode);
  std::string key;
  LookupOkomDistrict(ctx.lists, s, key);
  return ApplyKeyPattern(ctx, in.band, key, s);
}

// The key comes from the call alone; the received exchange plays no part, so the call is also the
// text passed along.
int CheckMultiScandinavian(CheckContext& ctx, const CheckInput& in) {
  std::string key;
  GetSacKey(ctx.host.Entities(), in.call, key);
  return ApplyKeyPattern(ctx, in.band, key, in.call);
}

// The rule runs once and its output serves all the steps. The worked test comes before the points
// test, so a worked key answers 1 even when the QSO earns no points.
int CheckMultiVenezuela(CheckContext& ctx, const CheckInput& in) {
  const EvaluatorOutput out = RunContestRule(ctx, in);
  if (IsKeyWorked(ctx, out.mainText)) {
    ShowWorkedMulti(ctx, out.mainText);
    return 1;
  }
  // Points without a multiplier text are refused as well, since there would be nothing to
  // announce.
  if (out.points == 0 || out.mainText.empty()) {
    ReportCheckFault(ctx, J("ﾏﾙﾁ") + std::string(in.call) + J("が見つかりません"));
    return -1;
  }
  AnnounceNewMulti(ctx, in.band, J("ﾏﾙﾁ") + out.mainText + J("は NEW です"));
  return 0;
}

int CheckMultiAnatolianRtty(CheckContext& ctx, const CheckInput& in) {
  return ApplyKeyPattern(ctx, in.band, RunContestRule(ctx, in).mainText, in.call);
}

// The rule's second text is the key here, not its main one; CheckMultiYoDx does the same, while
// the TOEC and Croatian checks take the main text.
int CheckMultiAriDx(CheckContext& ctx, const CheckInput& in) {
  return ApplyKeyPattern(ctx, in.band, RunContestRule(ctx, in).secondText, StrippedExchange(in.rcvd, in.mode));
}

int CheckMultiYoDx(CheckContext& ctx, const CheckInput& in) {
  return ApplyKeyPattern(ctx, in.band, RunContestRule(ctx, in).secondText, StrippedExchange(in.rcvd, in.mode));
}

int CheckMultiToecGrid(CheckContext& ctx, const CheckInput& in) {
  return ApplyKeyPattern(ctx, in.band, RunContestRule(ctx, in).mainText, StrippedExchange(in.rcvd, in.mode));
}

int CheckMultiCroatianCw(CheckContext& ctx, const CheckInput& in) {
  return ApplyKeyPattern(ctx, in.band, RunContestRule(ctx, in).mainText, StrippedExchange(in.rcvd, in.mode));
}

// The same order as in CheckMultiVenezuela, but on the rule's second text. A fault names the
// stripped exchange instead of the call.
int CheckMultiLzDx(CheckContext& ctx, const CheckInput& in) {
  const EvaluatorOutput out = RunContestRule(ctx, in);
  const std::string s = StrippedExchange(in.rcvd, in.mode);
  if (IsKeyWorked(ctx, out.secondText)) {
    ShowWorkedMulti(ctx, out.secondText);
    return 1;
  }
  if (out.points == 0) {
    ReportCheckFault(ctx, J("ﾏﾙﾁ") + s + J("が見つかりません"));
    return -1;
  }
  AnnounceNewMulti(ctx, in.band, J("ﾏﾙﾁ") + out.secondText + J(" は NEW です"));
  return 0;
}

namespace {

// The call's district where the rule gives one (the call-area districts), else its entity.
int DistrictOrEntity(CheckContext& ctx, const CheckInput& in) {
  const EvaluatorOutput out = RunContestRule(ctx, in);
  // With "JA" as main text and "JA1" as second text the key is "JA1"; with no second text it is
  // "JA". A district thus counts in place of its entity, not in addition to it.
  return ApplyKeyPattern(ctx, in.band, out.secondText.empty() ? out.mainText : out.secondText, in.call);
}

}  // namespace

int CheckMultiDxColombia(CheckContext& ctx, const CheckInput& in) { return DistrictOrEntity(ctx, in); }
int CheckMultiSartg(CheckContext& ctx, const CheckInput& in) { return DistrictOrEntity(ctx, in); }
// Stays with the main text even when the rule also gives a second one, so it cannot share
// DistrictOrEntity.
int CheckMultiOkDxRtty(CheckContext& ctx, const CheckInput& in) {
  return ApplyKeyPattern(ctx, in.band, RunContestRule(ctx, in).mainText, in.call);
}

}  // namespace qbx
