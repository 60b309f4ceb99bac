/*
 * Looks up a code for the received exchange in each contest's own rules and shows whether it is a
 * new multiplier. The usual path is to strip the report, let an evaluator fill name and code, and
 * leave the comparison and messages to the shared pattern. Checks that write out their own steps
 * do so because a second key, the points, a marker or the sent number changes the outcome. In
 * those, 0 is new, 1 is worked or valid without a new multiplier, and -1 is refused.
 */
#include "scoring/DomesticRegionChecks.h"

#include "app/ContestIds.h"
#include "contest/ExchangeText.h"
#include "platform/Cp932.h"
#include "scoring/ScoringHost.h"
#include "scoring/evaluators/DomesticClassRules.h"
#include "scoring/evaluators/DomesticListRules.h"

namespace qbx {
namespace {

ScoringContext RegionScoring(CheckContext& ctx) { return ScoringContext{ctx.host, ctx.lists, ctx.totals}; }

bool RegionEndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

int CheckMultiKcwa(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  ScoringContext sc = RegionScoring(ctx);
  std::string name, code;
  // Evaluators take the name before the code, but the shared pattern takes the code first. Both
  // are strings, so the compiler does not catch a swap.
  LookupKcwaMulti(sc, stripped, name, code);
  return ApplyKeyAndNamePattern(ctx, in.band, code, name, stripped);
}

int CheckMultiAllJa0Hf(CheckContext& ctx, const CheckInput& in) {
  std::string key;
  int points = 0;
  if (ScoreQsoAllJa0Hf(in.contest, StrippedExchange(in.rcvd, in.mode), key, in.call, points) == 0) {
    ReportCheckFault(ctx, J("ﾏﾙﾁ") + std::string(in.call) + J("が見つかりません"));
    return -1;
  }
  // A QSO can be valid without a key, and then nothing is shown. Otherwise the call, not the
  // exchange, serves as the message text.
  if (key.empty()) return 1;
  return ApplyKeyPattern(ctx, in.band, key, in.call);
}

int CheckMultiKyoto(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  ScoringContext sc = RegionScoring(ctx);
  std::string name, code, second;
  int points = 0;
  ScoreQsoKyoto(sc, in.contest, stripped, name, points, code, second, in.call);
  // The second key is tried only when the first is worked: a worked code with a new suffix returns
  // 0, and with a worked or empty suffix returns 1. When the code itself is new, the suffix is not
  // announced.
  if (IsKeyWorked(ctx, code)) {
    ShowWorkedMulti(ctx, code + " " + name);
    // The second key (the code's suffix) can still be new.
    if (!second.empty() && !IsKeyWorked(ctx, second)) {
      AnnounceNewMulti(ctx, in.band, J("ﾏﾙﾁ") + second + J("は NEW です"));
      return 0;
    }
    return 1;
  }
  // A name alone is not enough: a listed code that scores 0 points falls through to the refusal.
  if (!name.empty() && points != 0) {
    AnnounceNewMulti(ctx, in.band, J("ﾏﾙﾁ") + code + " " + name + J("は NEW です"));
    return 0;
  }
  ReportCheckFault(ctx, J("ﾏﾙﾁ") + stripped + J("が見つかりません"));
  return -1;
}

int CheckMultiShizuoka(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  ScoringContext sc = RegionScoring(ctx);
  std::string name, code;
  int points = 0;
  ScoreQsoShizuoka(sc, stripped, name, points, code, in.mode, in.band, in.call);
  return ApplyKeyAndNamePattern(ctx, in.band, code, name, stripped);
}

int CheckMultiAllChiba(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  // The evaluator works on its own copy, so the messages keep the exchange as received.
  std::string exchange = stripped;
  ScoringContext sc = RegionScoring(ctx);
  std::string name, code;
  int points = 0;
  ScoreQsoAllChiba(sc, in.contest, exchange, name, points, code, in.mode);
  return ApplyKeyAndNamePattern(ctx, in.band, code, name, stripped);
}

int CheckMultiAllKanagawa(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  ScoringContext sc = RegionScoring(ctx);
  std::string name, code;
  LookupAllKanagawaMulti(sc, in.contest, stripped, name, code);
  if (in.contest == kContestAllKanagawaOutside && name.empty()) {
    // A listed code of 3 characters or fewer counts for no multiplier outside the prefecture,
    // yet it is a valid exchange: announced with its name and an empty key.
    std::string shortCode;
    // Only the name is taken from this second lookup; code stays as the first one left it. A short
    // code of 3 characters keeps its name, while one of 4 loses it and goes on as not found.
    LookupAllKanagawaMulti(sc, 33, stripped, name, shortCode);
    if (shortCode.size() > 3) name.clear();
  }
  return ApplyKeyAndNamePattern(ctx, in.band, code, name, stripped);
}

int CheckMultiHighSchool(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  ScoringContext sc = RegionScoring(ctx);
  std::string name, code, mark;
  int points = 0;
  // Starts at 1 so that an empty name alone does not look like a QSO already made; the branch
  // below needs the evaluator to leave 0 here.
  int flag = 1;
  ScoreQsoHighSchool(sc, stripped, name, code, in.mode, mark, points, in.band, in.call, flag);
  if (name.empty() && flag == 0) {
    // Already worked on the band in a mode worth more: shown, but the QSO stays valid.
    ReportCheckFault(ctx, J("点数の高いモード(CW)でQSO済"));
    return 1;
  }
  return ApplyKeyAndNamePattern(ctx, in.band, code, name, stripped);
}

int CheckMultiKcj(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  ScoringContext sc = RegionScoring(ctx);
  std::string name, code;
  int points = 0;
  ScoreQsoKcj(sc, in.contest, stripped, name, points, code, in.mode);
  // The plus sign is a marker, not a name. Without this branch it would be passed to the shared
  // pattern as the name.
  if (name == "+") {
    // A listed code without a name of its own: both texts show the code alone.
    if (IsKeyWorked(ctx, code)) {
      ShowWorkedMulti(ctx, code + " ");
      return 1;
    }
    AnnounceNewMulti(ctx, in.band, J("ﾏﾙﾁ") + code + " " + J("は NEW です"));
    return 0;
  }
  return ApplyKeyAndNamePattern(ctx, in.band, code, name, stripped);
}

int CheckMultiJa9Vu(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  ScoringContext sc = RegionScoring(ctx);
  std::string name, code;
  int points = 0;
  ScoreQsoJa9Vu(sc, in.contest, stripped, name, code, in.mode, points);
  return ApplyKeyAndNamePattern(ctx, in.band, code, name, stripped);
}

int CheckMultiIshikariShiribeshiOld(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  ScoringContext sc = RegionScoring(ctx);
  std::string name, code;
  int points = 0;
  ScoreQsoIshikariShiribeshi(sc, in.contest, stripped, name, code, in.mode, points);
  return ApplyKeyAndNamePattern(ctx, in.band, code, name, stripped);
}

int CheckMultiHamlandSummer(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  std::string key;
  int points = 0;
  ScoreQsoHamlandSummer(in.contest, stripped, points, key, in.call);
  // The worked test comes before the points test, so a key already worked returns 1 even when this
  // QSO scores 0. Only a key not yet worked needs points to be accepted.
  if (IsKeyWorked(ctx, key)) {
    ShowWorkedMulti(ctx, key);
    return 1;
  }
  if (points == 0) {
    ReportCheckFault(ctx, J("ﾏﾙﾁ") + stripped + J("が不正です"));
    return -1;
  }
  AnnounceNewMulti(ctx, in.band, J("ﾏﾙﾁ") + key + J(" は NEW です"));
  return 0;
}

int CheckMultiYamanashi(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  ScoringContext sc = RegionScoring(ctx);
  std::string name, code;
  int points = 0;
  ScoreQsoYamanashi(sc, in.contest, stripped, name, points, code, in.mode, in.band, in.call);
  return ApplyKeyAndNamePattern(ctx, in.band, code, name, stripped);
}

int CheckMultiIburiHidaka(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  ScoringContext sc = RegionScoring(ctx);
  std::string name, code;
  int points = 0;
  ScoreQsoIburiHidaka(sc, stripped, name, code, in.mode, points, in.sent);
  // Two stations outside the area: neither number is longer than 3.
  const bool outsiders = stripped.size() <= 3 && StrippedExchange(in.sent, in.mode).size() <= 3;
  const bool worked = IsKeyWorked(ctx, code);
  if (worked) ShowWorkedMulti(ctx, code + " " + name);
  // The refusal follows the worked message and overrides it, so two outsiders get -1 even for a
  // worked code. Outsiders whose number has neither a worked code nor a name skip it, and the
  // shared pattern handles the number instead.
  if (outsiders && (worked || !name.empty())) {
    ReportCheckFault(ctx, J("管外局同士のQSOは無効です"));
    return -1;
  }
  if (worked) return 1;
  return ApplyKeyAndNamePattern(ctx, in.band, code, name, stripped);
}

int CheckMultiAichiExpo(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  ScoringContext sc = RegionScoring(ctx);
  std::string name, code;
  int points = 0;
  ScoreQsoAichiExpo(sc, in.contest, stripped, name, code, in.mode, points, in.call);
  return ApplyKeyAndNamePattern(ctx, in.band, code, name, stripped);
}

int CheckMultiTelecomDay(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  ScoringContext sc = RegionScoring(ctx);
  std::string name, code;
  int points = 0;
  ScoreQsoTelecomDay(sc, stripped, name, points, code);
  if (IsKeyWorked(ctx, code)) {
    ShowWorkedMulti(ctx, code + " " + name);
    return 1;
  }
  // The code decides here, not the name: a code without a name is still announced as new, which
  // the shared pattern is not asked to judge.
  if (code.empty()) {
    ReportCheckFault(ctx, J("ﾏﾙﾁ") + stripped + J("が見つかりません"));
    return -1;
  }
  AnnounceNewMulti(ctx, in.band, J("ﾏﾙﾁ") + code + " " + name + J("は NEW です"));
  return 0;
}

int CheckMultiAllYokohama(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  std::string key = stripped;
  ScoringContext sc = RegionScoring(ctx);
  std::string name;
  int points = 0;
  ScoreQsoAllYokohama(sc, in.contest, key, name, points, in.call, in.mode, in.sent);
  // The raw exchanges are compared by their ending, so the length of the report does not matter:
  // "59900" and "5900" both match. If only one side ends in 00, or the key is worked or named, the
  // shared pattern decides.
  if (!IsKeyWorked(ctx, key) && name.empty() && RegionEndsWith(in.rcvd, "00") && RegionEndsWith(in.sent, "00")) {
    // Two stations outside the city: a valid QSO without a multiplier, no beep.
    ctx.host.SetMultiStatus(J("市外局同士のマルチは非カウント"), ctx.host.MultiError());
    return 1;
  }
  return ApplyKeyAndNamePattern(ctx, in.band, key, name, stripped);
}

}  // namespace qbx
