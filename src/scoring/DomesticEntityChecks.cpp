/*
 * Tells the operator, while a contact is being entered, whether it brings a new multiplier in
 * contests with key rules of their own. A check turns the input into a key, and often a name,
 * through a lookup or an evaluator, then compares it with the multipliers already worked and shows
 * the outcome. Where a check returns its own result, 0 is new, 1 is worked and -1 is refused.
 */
#include "scoring/DomesticEntityChecks.h"

#include "app/ContestIds.h"
#include "platform/Cp932.h"
#include "scoring/BandScoreTotals.h"
#include "scoring/ScoringHelpers.h"
#include "scoring/ScoringHost.h"
#include "scoring/WorkedMultiFlags.h"
#include "scoring/evaluators/OverseasKeyRules.h"
#include "scoring/evaluators/UserContestRules.h"
#include "scoring/evaluators/WorldwideRules.h"

namespace qbx {
namespace {

// Evaluators are handed the host, lists and totals but not ctx.worked, so whether a key is new is
// decided by the checks.
ScoringContext EntityScoring(CheckContext& ctx) { return ScoringContext{ctx.host, ctx.lists, ctx.totals}; }

EvaluatorInput EvaluatorInputOf(const CheckInput& in) {
  EvaluatorInput e;
  e.call = in.call;
  e.mode = in.mode;
  e.band = in.band;
  e.rcvd = StrippedExchange(in.rcvd, in.mode);
  e.sent = StrippedExchange(in.sent, in.mode);
  e.rawRcvd = in.rcvd;
  e.rawSent = in.sent;
  e.contestNo = in.contest;
  return e;
}

bool EndsWith(std::string_view text, std::string_view tail) {
  // The length test must come first: with a shorter text the unsigned subtraction would wrap and
  // substr would throw.
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

int CheckMultiUserContest(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  std::string key = stripped;
  std::string name;
  ScoringContext sc = EntityScoring(ctx);
  // key enters as the exchange and is used as the lookup leaves it, while stripped keeps the
  // received text for the messages.
  LookupUserContestMulti(ctx.lists, UserContestFilePath(sc), key, name);
  name = CutCp932(name, 40);
  return ApplyKeyAndNamePattern(ctx, in.band, key, name, stripped);
}

int CheckMultiUserContestPoints(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  std::string key = stripped;
  std::string name;
  int points = 0;
  ScoringContext sc = EntityScoring(ctx);
  ScoreQsoUserContest(ctx.lists, UserContestFilePath(sc), key, name, points, in.call);
  // The keys of this list may hold the user's wildcards: searched with the pattern compare.
  int index = 0;
  // A return of -1 is the worked case here, not a failed search. An empty key skips the search and
  // goes on to the shared pattern.
  if (!key.empty() && ctx.worked.list.FindWorkedMultiPattern(index, key) == -1) {
    ShowWorkedMulti(ctx, key + " " + name);
    return 1;
  }
  return ApplyKeyAndNamePattern(ctx, in.band, key, name, stripped);
}

int CheckMultiA1Club(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  std::string key;
  GetA1ClubMultiKey(ctx.host.Entities(), in.contest, stripped, key, in.call);
  return ApplyKeyPattern(ctx, in.band, key, stripped);
}

int CheckMultiQrpOld(CheckContext& ctx, const CheckInput& in) {
  std::string key;
  if (GetQrpOldAreaKey(ctx.host.Entities(), in.call, key) == 0) {
    ReportCheckFault(ctx, J("ﾏﾙﾁ") + std::string(in.call) + J("が見つかりません"));
    return -1;
  }
  const int index = AreaOrContinentIndex(key);
  // An index outside the flag array is refused without a message, which also guards the array
  // access below.
  if (index < 0 || static_cast<std::size_t>(index) >= ctx.worked.flags.zoneWorked.size()) return -1;
  // A flag of 1 means the multiplier is still new, despite the name zoneWorked.
  if (ctx.worked.flags.zoneWorked[static_cast<std::size_t>(index)] == 1) {
    AnnounceNewMulti(ctx, in.band, J("NEW ﾏﾙﾁ") + key + J(" です"));
    return 0;
  }
  ShowWorkedMulti(ctx, key);
  return 1;
}

int CheckMultiBirthday(CheckContext& ctx, const CheckInput& in) {
  EvaluatorInput e = EvaluatorInputOf(in);
  const std::string stripped = e.rcvd;
  EvaluatorOutput out;
  ScoringContext sc = EntityScoring(ctx);
  ScoreQsoBirthday(sc, e, out);
  // Not a date: reported, not counted as the multiplier "*".
  const std::string key = out.mainText == "*" ? std::string() : out.mainText;
  KeyPatternOptions options;
  options.newSuffix = " は NEW です";
  return ApplyKeyPattern(ctx, in.band, key, stripped, options);
}

int CheckMultiMiyazaki(CheckContext& ctx, const CheckInput& in) {
  EvaluatorInput e = EvaluatorInputOf(in);
  const std::string stripped = e.rcvd;
  EvaluatorOutput out;
  ScoringContext sc = EntityScoring(ctx);
  ScoreQsoMiyazaki(sc, e, out);
  if (in.contest == kContestMiyazakiOutside && out.result != 1 && out.mainText.empty()) {
    // A listed code of 3 characters or fewer counts for no multiplier outside the prefecture,
    // yet it is a valid exchange: announced with its name and an empty key.
    EvaluatorInput inside = EvaluatorInputOf(in);
    inside.contestNo = kContestMiyazakiInside;
    EvaluatorOutput listed;
    ScoreQsoMiyazaki(sc, inside, listed);
    // A listed code of 3 characters passes its name on. With 5 the name stays empty, and the QSO
    // is refused below unless its key is worked.
    if (listed.result != 1 && !listed.mainText.empty() && listed.secondText.size() <= 3) {
      out.mainText = listed.mainText;
      out.secondText.clear();
    }
  }
  const std::string& name = out.mainText;
  const std::string& key = out.secondText;
  if (!IsKeyWorked(ctx, key) && name.empty()) {
    // Result 1 marks the overseas case. In the inside contest it gets its own text only when the
    // sent number ends in KJ; otherwise the received number is called invalid.
    const bool overseas = out.result == 1;
    std::string text;
    if (in.contest == kContestMiyazakiInside) {
      text = overseas && EndsWith(in.sent, "KJ") ? J("県人局と海外局のQSOは無効")
                                                 : J("不正なﾏﾙﾁ") + stripped + J("です");
    } else {
      text = overseas ? J("県外局と海外局のQSOは無効") : J("不正なﾏﾙﾁ") + stripped + J("もしくは県外局同士のQSOは無効");
    }
    ReportCheckFault(ctx, text);
    return -1;
  }
  return ApplyKeyAndNamePattern(ctx, in.band, key, name, stripped);
}

int CheckMultiUec(CheckContext& ctx, const CheckInput& in) {
  EvaluatorInput e = EvaluatorInputOf(in);
  const std::string stripped = e.rcvd;
  EvaluatorOutput out;
  ScoringContext sc = EntityScoring(ctx);
  ScoreQsoUec(sc, e, out);
  // This evaluator leaves the name in mainText and the key in secondText, whereas the birthday
  // check finds its key in mainText.
  return ApplyKeyAndNamePattern(ctx, in.band, out.secondText, out.mainText, stripped);
}

}  // namespace qbx
