/*
 * Turns the call into its WPX prefix and tells whether that prefix is a new multiplier, after or
 * before judging the exchange. The WPX and Oceania checks demand a numeric serial first and stop
 * at -1 without one. The old South America check judges the prefix first and then lets a wrong
 * continent code overrule that answer.
 */
#include "scoring/PrefixChecks.h"

#include "app/ContestIds.h"
#include "contest/TextChecks.h"
#include "platform/Cp932.h"
#include "scoring/CallPrefix.h"
#include "scoring/ScoringHost.h"

namespace qbx {
namespace {

// The serial number the WPX-style contests exchange: -1 with the text (no beep) when it is
// missing or not all digits, else 1.
int CheckSerialNumber(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  if (stripped.empty()) {
    ctx.host.SetMultiStatus(J("ナンバーが入力されていません"), 1);
    return -1;
  }
  if (IsAllDigits(stripped) != 1) {
    ctx.host.SetMultiStatus(J("ナンバーに数字以外が含まれています"), 1);
    return -1;
  }
  return 1;
}

// A call without a blank comes back whole, since npos as a length means up to the end. The result
// is a view into the caller's text and must not outlive it.
std::string_view CallUpToBlank(std::string_view call) { return call.substr(0, call.find(' ')); }

// The length test guards the subtraction, which would wrap round for a call shorter than three
// characters.
bool EndsWithMm(std::string_view call) { return call.size() >= 3 && call.substr(call.size() - 3) == "/MM"; }

}  // namespace

int CheckMultiWpxPrefix(CheckContext& ctx, const CheckInput& in) {
  if (CheckSerialNumber(ctx, in) == -1) return -1;
  const std::string_view call = CallUpToBlank(in.call);
  if (call.empty()) return 1;
  // In this contest only South American prefixes are multipliers. Maritime-mobile calls leave
  // before the entity lookup, and both cases return 1 without a message.
  if (in.contest == kContestSaSprint) {
    if (EndsWithMm(call)) return 1;
    EntityInfo info;
    ctx.host.Entities().LookupEntity(call, 1, info);
    if (info.continent != "SA") return 1;
  }
  const std::string prefix = GetWpxCallPrefix(call, 1);
  if (prefix.empty()) return 1;
  if (IsKeyWorked(ctx, prefix)) {
    ShowWorkedMulti(ctx, prefix);
    return 1;
  }
  ctx.host.SetMultiStatus(J("NEW ﾏﾙﾁ ") + prefix + J("です"), 0);
  return 0;
}

int CheckMultiOceaniaDx(CheckContext& ctx, const CheckInput& in) {
  if (CheckSerialNumber(ctx, in) == -1) return -1;
  const std::string_view call = CallUpToBlank(in.call);
  if (call.empty()) return 1;
  return ApplyKeyPattern(ctx, in.band, GetWpxCallPrefix(call, 1), call);
}

int CheckMultiSouthAmericaOld(CheckContext& ctx, const CheckInput& in) {
  const std::string_view call = CallUpToBlank(in.call);
  // Has to run before the exchange test, so that a fault reported below is the last message shown.
  const int prefixResult = ApplyKeyPattern(ctx, in.band, GetWpxCallPrefix(call, 1), call);
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  for (const char* c : {"AS", "OC", "NA", "SA", "EU", "AF"}) {
    // The match is exact: "SA" passes, "SA1" is refused.
    if (stripped == c) return prefixResult;
  }
  ReportCheckFault(ctx, J("ﾅﾝﾊﾞｰが不正です"));
  return -1;
}

}  // namespace qbx
