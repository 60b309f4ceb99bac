/*
 * Builds a multiplier key from the call or the exchange and reports it as new, worked or refused.
 * Contests that bar certain pairs of stations test that first, so a barred QSO never reaches the
 * key. Letter multipliers are looked up in flags of ctx.worked, while the other keys are compared
 * as text. Checks ending in NeverInvalid return 0 or 1 from there, so a refusal has to come from
 * an earlier test.
 */
#include "scoring/DomesticKeyChecks.h"

#include "app/ContestIds.h"
#include "contest/ExchangeText.h"
#include "contest/TextChecks.h"
#include "platform/Cp932.h"
#include "scoring/BandScoreTotals.h"
#include "scoring/CallPrefix.h"
#include "scoring/ScoringHost.h"
#include "scoring/WorkedMultiFlags.h"
#include "scoring/evaluators/DomesticClassRules.h"
#include "scoring/evaluators/DomesticListRules.h"

namespace qbx {
namespace {

ScoringContext KeyScoring(CheckContext& ctx) { return ScoringContext{ctx.host, ctx.lists, ctx.totals}; }

// The letter flags (one per capital letter) of the letter contests: 1 when the letter is new.
bool LetterIsNew(const CheckContext& ctx, char letter) {
  // Keeps the flag index within 0 to 25: A gives 0 and Z gives 25. Other characters count as not
  // new.
  if (letter < 'A' || letter > 'Z') return false;
  return ctx.worked.flags.zoneWorked[static_cast<std::size_t>(letter - 'A')] == 1;
}

// Worked: the key under DispNoNewMulti, 1; anything else announced as new, even an empty key.
int NeverInvalid(CheckContext& ctx, BandCode band, const std::string& key) {
  if (IsKeyWorked(ctx, key)) {
    ShowWorkedMulti(ctx, key);
    return 1;
  }
  AnnounceNewMulti(ctx, band, J("ﾏﾙﾁ") + key + J("は NEW です"));
  return 0;
}

// Without a blank, find gives npos and the whole call is kept; "JA1ABC /1" gives "JA1ABC".
std::string_view CallUpToBlank(std::string_view call) { return call.substr(0, call.find(' ')); }

}  // namespace

int CheckMultiNaraVuhf(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  std::string key, letter;
  if (NaraVuhfMulti(stripped, key, letter, in.call) != 1) {
    std::string shown = stripped;
    // Only the text for the message loses its final N; the lookup has already used the full
    // number.
    if (!shown.empty() && shown.back() == 'N') shown.pop_back();
    ReportCheckFault(ctx, J("ﾏﾙﾁ") + shown + J("が見つかりません"));
    return -1;
  }
  // A new letter is a second multiplier, counted apart in multiCount2. It does not end the check:
  // the key below still decides the return value.
  if (!letter.empty() && LetterIsNew(ctx, letter[0])) {
    ctx.host.SetMultiStatus(J("NEW ﾏﾙﾁ") + letter + J(" です"), 0);
    if (in.band < ctx.totals.multiCount2.size()) ++ctx.totals.multiCount2[in.band];
  }
  return ApplyKeyPattern(ctx, in.band, key, stripped);
}

int CheckMultiTokaiMarathon(CheckContext& ctx, const CheckInput& in) {
  std::string key;
  if (LastLetterOfCall({}, key, in.call) != 1) {
    ReportCheckFault(ctx, J("ﾏﾙﾁ") + std::string(in.call) + J("が見つかりません"));
    return -1;
  }
  if (LetterIsNew(ctx, key[0])) {
    AnnounceNewMulti(ctx, in.band, J("NEW ﾏﾙﾁ") + key + J(" です"));
    return 0;
  }
  ShowWorkedMulti(ctx, key);
  return 1;
}

int CheckMultiKagoshimaOld(CheckContext& ctx, const CheckInput& in) {
  // The key is the first three characters as they stand, so JA6XYZ gives JA6. A shorter call has
  // no key.
  if (in.call.size() < 3) {
    ReportCheckFault(ctx, J("ﾏﾙﾁ") + std::string(in.call) + J("が見つかりません"));
    return -1;
  }
  return NeverInvalid(ctx, in.band, std::string(in.call.substr(0, 3)));
}

int CheckMultiPlainNumber(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  std::string name;
  ExtractNumberCode(in.contest, stripped, name);
  // Two different keys are tried: first the whole stripped number, then the extracted name in the
  // shared pattern. A hit on the number still shows the name.
  if (IsKeyWorked(ctx, stripped)) {
    ShowWorkedMulti(ctx, name);
    return 1;
  }
  return ApplyKeyPattern(ctx, in.band, name, stripped);
}

int CheckMultiCwChampionship(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  std::string key;
  ExtractCwKingCode(stripped, key);
  return ApplyKeyPattern(ctx, in.band, key, stripped);
}

int CheckMultiTokyo(CheckContext& ctx, const CheckInput& in) {
  std::string number(in.rcvd);
  // The text after the leading digits is cut while the report is still in front, then the report
  // goes. What is left serves both as key and as message text.
  CutAfterLeadingDigits(number);
  StripReportFromExchange(number, in.mode);
  std::string name;
  ScoringContext sc = KeyScoring(ctx);
  LookupTokyoName(sc, number, name);
  KeyPatternOptions noStar;
  noStar.starCase = false;
  return ApplyKeyAndNamePattern(ctx, in.band, number, name, number, noStar);
}

int CheckMultiJlrsHina(CheckContext& ctx, const CheckInput& in) {
  std::string prefix;
  GetCallPrefix(CallUpToBlank(in.call), prefix, 0);
  return NeverInvalid(ctx, in.band, prefix);
}

int CheckMultiPcc(CheckContext& ctx, const CheckInput& in) {
  return NeverInvalid(ctx, in.band, GetWpxCallPrefix(CallUpToBlank(in.call), 1));
}

int CheckMultiJlrsParty(CheckContext& ctx, const CheckInput& in) {
  if (in.contest == kContestJlrsParty2024To2025) {
    char own = '\0', his = '\0';
    JlrsClassLetters(in.rcvd, in.sent, own, his);
    // One class letter on either side is enough; only when both stay '\0' is the QSO refused. The
    // other contests of this check skip the test.
    if (own == '\0' && his == '\0') {
      ctx.host.SetMultiStatus(J("OM局同士のQSOは無効です"), 1);
      return -1;
    }
  }
  std::string prefix;
  GetCallPrefix(CallUpToBlank(in.call), prefix, 0);
  return NeverInvalid(ctx, in.band, prefix);
}

int CheckMultiKansaiVus(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  const std::string sent = StrippedExchange(in.sent, in.mode);
  // Length stands for area here: numbers of 2 and 3 characters are refused together, while 4 and 2
  // pass because one long number is enough.
  if (stripped.size() <= 3 && sent.size() <= 3) {
    ReportCheckFault(ctx, J("ナンバー不正もしくは管外局同士のQSOは無効"));
    return -1;
  }
  std::string name, code;
  ScoringContext sc = KeyScoring(ctx);
  LookupKansaiVhfMulti(sc, stripped, name, code, in.sent);
  return ApplyKeyAndNamePattern(ctx, in.band, code, name, stripped);
}

int CheckMultiAllYamaguchi(CheckContext& ctx, const CheckInput& in) {
  // Must precede the scoring call, or a QSO between two outside stations could be announced as a
  // new multiplier.
  if (HasAreaCode31To35(in.rcvd, in.sent, in.mode) != 1) {
    ReportCheckFault(ctx, J("4エリア外の局同士のQSOは無効です"));
    return -1;
  }
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  std::string name, code;
  int points = 0;
  ScoringContext sc = KeyScoring(ctx);
  ScoreQsoAllYamaguchi(sc, in.contest, stripped, name, code, points, in.band);
  return ApplyKeyAndNamePattern(ctx, in.band, code, name, stripped);
}

}  // namespace qbx
