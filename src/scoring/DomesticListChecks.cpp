/*
 * Finds the multiplier of regional contests by list lookup, by splitting the exchange, or from the
 * call's prefix, and shows whether it is new. Most of the work lies in the evaluators, which fill
 * a key and a name; the shared pattern then compares the key and reports. Some contests carry two
 * multipliers per QSO, so the order in which the two are tried decides both the message and the
 * result. Points are filled by the evaluators but not used here.
 */
#include "scoring/DomesticListChecks.h"

#include "app/ContestIds.h"
#include "contest/ExchangeText.h"
#include "contest/TextChecks.h"
#include "platform/Cp932.h"
#include "scoring/BandScoreTotals.h"
#include "scoring/DxExchangeText.h"
#include "scoring/ScoringHost.h"
#include "scoring/WorkedMultiFlags.h"
#include "scoring/evaluators/DomesticClassRules.h"
#include "scoring/evaluators/DomesticListRules.h"
#include "scoring/evaluators/GridDistanceRules.h"

namespace qbx {
namespace {

ScoringContext ListScoring(CheckContext& ctx) { return ScoringContext{ctx.host, ctx.lists, ctx.totals}; }

// The key pattern of the contests that always have a key: an empty one is valid, nothing shown.
int KeyNeverMissing(CheckContext& ctx, BandCode band, const std::string& key) {
  // An empty key must not reach the shared pattern, which is where other checks send a missing
  // multiplier to be reported.
  if (key.empty()) return 1;
  return ApplyKeyPattern(ctx, band, key, key);
}

// A station's number of the IWATE festival: report, then 2-50 or 101-114.
int IwateNumberFault(std::string_view text, ModeCode mode) {
  const std::size_t r = ExchangeReportLength(mode);
  // Two characters after the report are the minimum, which also keeps substr within the text. The
  // result picks the message: with a report of 3 characters, "59902" gives 0, "5991" gives 1,
  // "5990A" gives 2 and "59951" gives 3.
  if (text.size() < r + 2) return 1;
  const std::string_view number = text.substr(r);
  if (IsAllDigits(number) != 1) return 2;
  const long long n = LeadingDigitsValue(number);
  if (!((n >= 2 && n <= 50) || (n >= 101 && n <= 114))) return 3;
  return 0;
}

}  // namespace

int CheckMultiAllOsaka(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  ScoringContext sc = ListScoring(ctx);
  std::string name, code;
  int points = 0;
  ScoreQsoAllOsaka(sc, stripped, name, points, code);
  return ApplyKeyAndNamePattern(ctx, in.band, code, name, stripped);
}

int CheckMultiAllSaitama(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  ScoringContext sc = ListScoring(ctx);
  std::string name, code;
  int points = 0;
  ScoreQsoAllSaitama(sc, stripped, name, points, code, in.mode);
  return ApplyKeyAndNamePattern(ctx, in.band, code, name, stripped);
}

int CheckMultiIwateWinter(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  ScoringContext sc = ListScoring(ctx);
  std::string name, code;
  int points = 0;
  ScoreQsoIwateWinter(sc, stripped, name, points, code, in.mode, in.call, in.sent);
  return ApplyKeyAndNamePattern(ctx, in.band, code, name, stripped);
}

int CheckMultiJa0Vhf(CheckContext& ctx, const CheckInput& in) {
  std::string key(in.rcvd);
  CutAfterLeadingDigits(key);
  StripReportFromExchange(key, in.mode);
  if (in.contest == kContestJa0VhfUntil2005 || in.contest == kContestJa0Vhf2006To2012)
    StripRstFromExchange(key);  // a second report
  // The lookup works on code, while key keeps the cut number for the messages and as the fallback
  // when code comes back empty.
  std::string code = key;
  std::string name;
  ScoringContext sc = ListScoring(ctx);
  const int listed = LookupJa0VhfName(sc, in.contest, code, name);
  if (listed == 1 && name.empty() && in.contest == kContestJa0VhfOutside) {
    // A prefecture or subprefecture number: only stations inside the 0 area count them.
    std::string own(in.sent);
    CutAfterLeadingDigits(own);
    StripReportFromExchange(own, in.mode);
    // The operator's own number decides: 0901 leaves a status line and returns 0 without
    // AnnounceNewMulti, while 1201 is refused with -1.
    if (own.rfind("08", 0) == 0 || own.rfind("09", 0) == 0) {
      ctx.host.SetMultiStatus(J("管外局は都府県支庁をﾏﾙﾁｶｳﾝﾄできません"), 0);
      return 0;
    }
    ReportCheckFault(ctx, J("管外局の0ｴﾘｱ外運用は0ｴﾘｱのみQSO可能"));
    return -1;
  }
  if (code.empty()) code = key;
  KeyPatternOptions noStar;
  noStar.starCase = false;
  return ApplyKeyAndNamePattern(ctx, in.band, code, name, key, noStar);
}

int CheckMultiHiroshimaWas(CheckContext& ctx, const CheckInput& in) {
  std::string exchange = StrippedExchange(in.rcvd, in.mode);
  const bool square = IsGridLocator4(exchange) == 1;
  // Copied before scoring, because exchange is the key afterwards and the messages need the number
  // as received.
  const std::string stripped = exchange;
  ScoringContext sc = ListScoring(ctx);
  std::string name;
  int points = 0;
  ScoreQsoHiroshimaWas(sc, exchange, name, points);
  if (!square) return ApplyKeyAndNamePattern(ctx, in.band, exchange, name, stripped);
  // A grid square is its own name: the texts show the key alone.
  if (IsKeyWorked(ctx, exchange)) {
    ShowWorkedMulti(ctx, exchange);
    return 1;
  }
  // A square left without a name by the evaluator is passed on as an empty key, the way a
  // multiplier that was not found is handed over.
  return ApplyKeyPattern(ctx, in.band, name.empty() ? std::string() : exchange, stripped);
}

int CheckMultiFukuoka(CheckContext& ctx, const CheckInput& in) {
  std::string prefix;
  CallPrefixWithJd1(prefix, in.call);
  return KeyNeverMissing(ctx, in.band, prefix);
}

int CheckMultiJag(CheckContext& ctx, const CheckInput& in) {
  if (in.contest == kContestJag2024To2025) {
    // A member number followed by M, or X before a serial number.
    const std::string e = StrippedExchange(in.rcvd, in.mode);
    // The length of 2 demands at least one digit beside the letter: 123M and X045 pass, while a
    // lone M or X and a plain 123 are refused.
    const bool member = e.size() >= 2 && e.back() == 'M' && IsAllDigits(std::string_view(e).substr(0, e.size() - 1)) == 1;
    const bool serial = e.size() >= 2 && e.front() == 'X' && IsAllDigits(std::string_view(e).substr(1)) == 1;
    if (!member && !serial) {
      ReportCheckFault(ctx, J("ナンバー") + std::string(in.rcvd) + J("が不正(会員番号後にMまたはシリアル番号前にX必要)"));
      return -1;
    }
    // Writes the current text back with 0, so the message stays while the error state is cleared.
    ctx.host.SetMultiStatus(ctx.host.MultiStatusText(), 0);
  }
  std::string prefix;
  GetCallPrefix(in.call, prefix, 0);
  return KeyNeverMissing(ctx, in.band, prefix);
}

int CheckMultiJagDigital(CheckContext& ctx, const CheckInput& in) {
  std::string key, prefix;
  int points = 0;
  const int grid = ScoreQsoJagDigital(in.contest, key, points, in.call, prefix, in.band, in.rcvd);
  if (grid == 0) {
    ReportCheckFault(ctx, J("GL") + std::string(in.rcvd) + J("が不正です"));
    return -1;
  }
  // Two multipliers are tried in turn. A new key is announced and ends the check, so the prefix is
  // not looked at; a worked one is shown and the prefix then decides the result.
  if (!key.empty()) {
    if (!IsKeyWorked(ctx, key)) {
      AnnounceNewMulti(ctx, in.band, J("ﾏﾙﾁ") + key + J("は NEW です"));
      return 0;
    }
    ShowWorkedMulti(ctx, key);
  }
  return KeyNeverMissing(ctx, in.band, prefix);
}

int CheckMultiKansaiVhfOld(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  std::string key, fifth, sixth;
  if (SplitGridLocator(stripped, key, fifth, sixth) != 1) {
    ReportCheckFault(ctx, J("ﾏﾙﾁ") + stripped + J("が見つかりません"));
    return -1;
  }
  // One letter of the locator's last two is announced: the fifth when new, else the sixth.
  for (const std::string& letter : {fifth, sixth}) {
    // The range test keeps the index within 0 to 25. With PM74RS, R is 17 and S is 18: if R is
    // worked and S new, S is announced; if both are new, only R counts, because the loop stops at
    // the first hit.
    if (letter.empty() || letter[0] < 'A' || letter[0] > 'Z') continue;
    const std::size_t index = static_cast<std::size_t>(letter[0] - 'A');
    if (index >= ctx.worked.flags.zoneWorked.size() || ctx.worked.flags.zoneWorked[index] != 1) continue;
    ctx.host.SetMultiStatus(J("NEW ﾏﾙﾁ") + letter.substr(0, 1) + J(" です"), 0);
    if (in.band < ctx.totals.multiCount2.size()) ++ctx.totals.multiCount2[in.band];
    break;
  }
  // The four-character key alone sets the return value, whatever the letters gave.
  return ApplyKeyPattern(ctx, in.band, key, stripped);
}

int CheckMultiIwateSnowFestival(CheckContext& ctx, const CheckInput& in) {
  static const char* const kReceived[] = {"", "受信ナンバーが異常です", "都府県支庁ナンバーに数字以外が含まれています",
                                          "都府県支庁ナンバーが異常です"};
  static const char* const kSent[] = {"", "送信ナンバーが異常です", "送信都府県支庁ナンバーに数字以外が含まれています",
                                      "送信都府県支庁ナンバーが異常です"};
  // The received number is judged before the sent one, so when both are wrong the received fault
  // is shown. Entry 0 of each table is never read, as fault 0 skips the branch.
  if (const int fault = IwateNumberFault(in.rcvd, in.mode)) {
    ReportCheckFault(ctx, J(kReceived[fault]));
    return -1;
  }
  if (const int fault = IwateNumberFault(in.sent, in.mode)) {
    ReportCheckFault(ctx, J(kSent[fault]));
    return -1;
  }
  std::string day, special;
  int points = 0;
  IwateSnowFestivalMulti(in.call, in.time, day, special, in.rcvd, in.sent, points, in.mode);
  // A worked day key ends the check here, before the special key is considered.
  if (IsKeyWorked(ctx, day)) {
    ShowWorkedMulti(ctx, day);
    return 1;
  }
  int result;
  if (day.empty()) {
    ReportCheckFault(ctx, J("ﾏﾙﾁ") + J("が見つかりません"));
    result = -1;
  } else {
    AnnounceNewMulti(ctx, in.band, J("ﾏﾙﾁ") + day + J("は NEW です"));
    result = 0;
  }
  // The bonus station counts on every day it is worked.
  if (special.empty()) return result;
  AnnounceNewMulti(ctx, in.band, J("ﾏﾙﾁ") + special + J("は NEW です"));
  return 0;
}

}  // namespace qbx
