/*
 * Judges a QSO while it is still being entered: each check takes the typed exchange or the call,
 * gets a multiplier key from it and compares that key with the worked state in ctx. Most checks
 * get the key by running the contest's scoring rule through RunContestRule and reading its texts
 * and points; the others ask a list, a grid or a letter directly. The answer is -1 for a refused
 * entry, 1 when the key is worked or nothing is to be announced, and 0 with a new multiplier.
 * Either the shared ApplyKey steps reach that answer, or the check tests worked, refused and new
 * itself, and there the order of the tests decides which message is shown.
 */
#include "scoring/OtherInternationalChecks.h"

#include <string>

#include "app/ContestIds.h"
#include "contest/TextChecks.h"
#include "platform/Cp932.h"
#include "scoring/BandScoreTotals.h"
#include "scoring/ContestRuleRun.h"
#include "scoring/ScoringHost.h"
#include "scoring/WorkedMultiFlags.h"
#include "scoring/evaluators/DxRuleSupport.h"
#include "scoring/evaluators/GridDistanceRules.h"
#include "scoring/evaluators/OverseasKeyRules.h"
#include "scoring/evaluators/OverseasListRules.h"

namespace qbx {
namespace {

// Only the literals pass through J; the text is joined as it stands, so it must already be in the
// encoding that J yields. The same holds for OtherNewText.
std::string OtherNotFound(std::string_view text) { return J("ﾏﾙﾁ") + std::string(text) + J("が見つかりません"); }
std::string OtherNewText(std::string_view key) { return J("ﾏﾙﾁ") + std::string(key) + J("は NEW です"); }

// The key is searched as usual; a key not yet worked is new when the rule gave points, and
// refused with the given text when it gave none.
int KeyByPoints(CheckContext& ctx, BandCode band, const std::string& key, std::int64_t points,
                const std::string& refusal, const char* newSuffix = "は NEW です") {
  // The worked test comes before the points test, so a key already in the list is shown as worked
  // even if the rule gave the QSO no points.
  if (IsKeyWorked(ctx, key)) {
    ShowWorkedMulti(ctx, key);
    return 1;
  }
  // Zero points are the rule's sign that it could not accept the exchange. The caller supplies the
  // text, since only it knows what was typed.
  if (points == 0) {
    ReportCheckFault(ctx, refusal);
    return -1;
  }
  AnnounceNewMulti(ctx, band, J("ﾏﾙﾁ") + key + J(newSuffix));
  return 0;
}

}  // namespace

// The rule is run on a copy of the input whose call ends at the first blank: "AB1CD X" is judged
// as "AB1CD". Without a blank, find gives npos and the whole call is kept.
int CheckMultiSeanet(CheckContext& ctx, const CheckInput& in) {
  CheckInput byCall = in;
  byCall.call = in.call.substr(0, in.call.find(' '));
  if (byCall.call.empty()) return 1;  // nothing to judge yet
  const std::string key = RunContestRule(ctx, byCall).mainText;
  // An empty key is not refused here: it takes the same way out as a worked one and returns 1.
  if (!key.empty() && !IsKeyWorked(ctx, key)) {
    AnnounceNewMulti(ctx, in.band, J("NEW ﾏﾙﾁ ") + key + J("です"));
    return 0;
  }
  ShowWorkedMulti(ctx, key);
  return 1;
}

int CheckMultiRac(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  std::string name;
  std::string key;
  // The lookup fills name before key, while ApplyKeyAndNamePattern below takes key before name.
  // Both are plain strings, so the compiler will not notice an exchange of the two.
  LookupRacProvince(ctx.lists, stripped, name, key);
  return ApplyKeyAndNamePattern(ctx, in.band, key, name, stripped);
}

// The rule's texts have the opposite roles to those in the REF and UBA checks: the key is the
// second text and the main text is only the name shown beside it.
int CheckMultiHungarianDx(CheckContext& ctx, const CheckInput& in) {
  const EvaluatorOutput out = RunContestRule(ctx, in);
  const std::string& key = out.secondText;
  const std::string& name = out.mainText;
  if (IsKeyWorked(ctx, key)) {
    ShowWorkedMulti(ctx, key + " " + name);
    return 1;
  }
  if (out.points == 0) {
    ReportCheckFault(ctx, OtherNotFound(StrippedExchange(in.rcvd, in.mode)));
    return -1;
  }
  // Only a Hungarian county is a multiplier; a serial number from elsewhere is valid.
  const std::int64_t home = in.contest == kContestHungarianDx ? 10 : 6;
  // The points serve as the mark of a home station, so the numbers must follow the scoring rule if
  // its values change. In kContestHungarianDx a 10-point QSO goes on to the new-multiplier message
  // and a 6-point one returns 1; in the other contest 6 points go on.
  if (out.points != home) return 1;
  AnnounceNewMulti(ctx, in.band, J("ﾏﾙﾁ") + key + " " + name + J("は NEW です"));
  return 0;
}

int CheckMultiRef(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  const EvaluatorOutput out = RunContestRule(ctx, in);
  // Zero points do not tell whether the exchange or the entity was at fault, so the refusal text
  // names both.
  return KeyByPoints(ctx, in.band, out.mainText, out.points,
                     J("ﾏﾙﾁ") + stripped + J("またはentityが不正です"), " は NEW です");
}

int CheckMultiPortugalDay(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  ScoringContext sc{ctx.host, ctx.lists, ctx.totals};
  const PortugalDayScore s = ScorePortugalDayQso(sc, stripped, in.call, in.contest);
  // The QSO counts as worked only when no key is left to gain: the first must be worked, and the
  // second either absent or worked too. A worked first key with a new second key therefore goes on
  // to the announcement.
  if (IsKeyWorked(ctx, s.key) && (s.secondKey.empty() || IsKeyWorked(ctx, s.secondKey))) {
    ShowWorkedMulti(ctx, s.key);
    return 1;
  }
  // One key is enough to go on; the exchange is refused only when neither was found.
  if (s.key.empty() && s.secondKey.empty()) {
    ReportCheckFault(ctx, OtherNotFound(stripped));
    return -1;
  }
  AnnounceNewMulti(ctx, in.band, OtherNewText(s.key));
  return 0;
}

int CheckMultiWag(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  // The empty test must come first because the others read stripped[0]. The range test keeps the
  // index below within 0 ('A') to 25 ('Z'); a digit or a small letter is refused. Only the first
  // letter counts, so "K05" is judged as K, index 10.
  if (stripped.empty() || stripped[0] < 'A' || stripped[0] > 'Z') {
    ReportCheckFault(ctx, OtherNotFound(stripped));
    return -1;
  }
  // The letters share the flags of the zones, one flag per letter.
  const char letter = stripped[0];
  if (ctx.worked.flags.zoneWorked[static_cast<std::size_t>(letter - 'A')] == 1) {
    AnnounceNewMulti(ctx, in.band, J("NEW ﾏﾙﾁ") + std::string(1, letter) + J(" です"));
    return 0;
  }
  ShowWorkedMulti(ctx, std::string(1, letter));
  return 1;
}

int CheckMultiYuDxOld(CheckContext& ctx, const CheckInput& in) {
  const EvaluatorOutput out = RunContestRule(ctx, in);
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  // The two sets of rules keep their key in different texts of the same rule output: the second
  // text for this contest number, the main text for the others.
  if (in.contest == kContestYuDx2013To2018) {
    // Only the Serbian stations' prefixes are multipliers; the others score their points.
    if (IsKeyWorked(ctx, out.secondText)) {
      ShowWorkedMulti(ctx, out.secondText);
      return 1;
    }
    // Without a key the points themselves become the answer, held to at most 1: 0 points return 0,
    // while 1 point and 5 points both return 1. No message is shown.
    if (out.secondText.empty()) return out.points > 1 ? 1 : static_cast<int>(out.points);
    AnnounceNewMulti(ctx, in.band, OtherNewText(out.secondText));
    return 0;
  }
  if (IsKeyWorked(ctx, out.mainText)) {
    ShowWorkedMulti(ctx, out.mainText);
    return 1;
  }
  if (!out.mainText.empty()) {
    AnnounceNewMulti(ctx, in.band, OtherNewText(out.mainText));
    return 0;
  }
  if (dx::LeadingInt(stripped) == 0) return 0;
  ReportCheckFault(ctx, OtherNotFound(stripped));
  return -1;
}

int CheckMultiUkrainianDx(CheckContext& ctx, const CheckInput& in) {
  const EvaluatorOutput out = RunContestRule(ctx, in);
  const std::string& key = out.mainText;
  if (IsKeyWorked(ctx, key)) {
    ShowWorkedMulti(ctx, key);
    return 1;
  }
  if (key.empty()) {
    ReportCheckFault(ctx, J("Entityが見つかりません"));
    return -1;
  }
  // The entity alone is enough for every station but those of UR, where the rule must also have
  // given a second text. The refusal then names the typed exchange, not the entity.
  if (key == "UR" && out.secondText.empty()) {
    ReportCheckFault(ctx, OtherNotFound(StrippedExchange(in.rcvd, in.mode)));
    return -1;
  }
  AnnounceNewMulti(ctx, in.band, OtherNewText(key));
  return 0;
}

int CheckMultiHolyland(CheckContext& ctx, const CheckInput& in) {
  const EvaluatorOutput out = RunContestRule(ctx, in);
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  // Refusal hangs on the rule's result field, not on its points as in the REF and UBA checks.
  if (out.result != 1) {
    ReportCheckFault(ctx, OtherNotFound(stripped));
    return -1;
  }
  if (out.secondText.empty()) return 1;  // a maritime-mobile station counts without a key
  // A square of Israel has its area's name; a station elsewhere its entity alone.
  if (out.mainText.empty()) return ApplyKeyPattern(ctx, in.band, out.secondText, stripped);
  // The Australian shires check sets the same option; RAC passes none and takes the defaults.
  KeyPatternOptions o;
  o.starCase = false;
  return ApplyKeyAndNamePattern(ctx, in.band, out.secondText, out.mainText, stripped, o);
}

int CheckMultiUbaDx(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  // Tested before the rule runs, so that an exchange without a leading number gets its own
  // message: "001" goes on, while "AN" or an empty exchange stops here.
  if (stripped.empty() || !dx::Digit(stripped[0])) {
    ReportCheckFault(ctx, J("001形式のナンバーがありません"));
    return -1;
  }
  const EvaluatorOutput out = RunContestRule(ctx, in);
  return KeyByPoints(ctx, in.band, out.mainText, out.points, OtherNotFound(stripped));
}

int CheckMultiBartg(CheckContext& ctx, const CheckInput& in) {
  // This looks at the exchange as typed, report included, so a report alone passes here and is
  // left to the rule and the key step.
  if (in.rcvd.empty()) {
    ReportCheckFault(ctx, J("MyRST欄が空白です"));
    return -1;
  }
  const std::string key = RunContestRule(ctx, in).mainText;
  // The key is also passed as the text to show, where the other checks pass what was typed.
  return ApplyKeyPattern(ctx, in.band, key, key);
}

int CheckMultiTaraGridDip(CheckContext& ctx, const CheckInput& in) {
  std::string key;
  std::string shown(in.rcvd);
  // The square is the last four characters, so the report need not be stripped: "599PM95" gives
  // "PM95". With fewer than four characters the key stays empty and the whole entry is passed on
  // as the text.
  if (in.rcvd.size() >= 4) {
    shown = std::string(in.rcvd.substr(in.rcvd.size() - 4));
    GridSquareOfExchange(shown, key);
  }
  return ApplyKeyPattern(ctx, in.band, key, shown);
}

int CheckMultiJarlWwRtty(CheckContext& ctx, const CheckInput& in) {
  // The length is that of the raw entry, report included: "599" has no room for an age and is
  // refused, while "59925" goes on.
  if (in.rcvd.size() <= 3) {
    ReportCheckFault(ctx, J("ナンバー(年齢)がありません"));
    return -1;
  }
  const EvaluatorOutput out = RunContestRule(ctx, in);
  const std::string& key1 = out.mainText;
  const std::string& key2 = out.secondText;
  // The first key is preferred and the second stands in when it is empty. It is a reference into
  // out, not a copy, so out must outlive it.
  const std::string& either = key1.empty() ? key2 : key1;
  if (IsKeyWorked(ctx, key1)) {
    ShowWorkedMulti(ctx, key1);
    return 1;
  }
  if (IsKeyWorked(ctx, key2)) {
    ShowWorkedMulti(ctx, either);
    return 1;
  }
  // A call the entity lookup cannot place gives no key either, but it is no maritime station.
  if (out.points == 0 || (either.empty() && !dx::IsMaritimeMobile(in.call))) {
    ReportCheckFault(ctx, OtherNotFound(StrippedExchange(in.rcvd, in.mode)));
    return -1;
  }
  // Only a maritime-mobile call with points can arrive here without a key, because the test above
  // has refused the others.
  if (either.empty()) {
    // A maritime-mobile station: points, no multiplier.
    ctx.host.SetMultiStatus("", 0);
    return 0;
  }
  AnnounceNewMulti(ctx, in.band, OtherNewText(either));
  return 0;
}

int CheckMultiAustralianShires(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  std::string name;
  std::string key;
  // The lookup takes the mode as well as the exchange, and, as for RAC, fills name before key.
  LookupAustralianShire(ctx.lists, stripped, name, key, in.mode);
  KeyPatternOptions o;
  o.starCase = false;
  return ApplyKeyAndNamePattern(ctx, in.band, key, name, stripped, o);
}

int CheckMultiUndx(CheckContext& ctx, const CheckInput& in) {
  const EvaluatorOutput out = RunContestRule(ctx, in);
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  // Runs for every station, and for all but UN its answer is final. For UN its messages come first
  // and the oblast tests below then give their own message and the returned answer, so this call
  // has to stay ahead of them.
  const int entity = ApplyKeyPattern(ctx, in.band, out.mainText, stripped);
  if (out.mainText != "UN") return entity;
  // A Kazakh station: its oblast decides.
  if (IsKeyWorked(ctx, out.secondText)) {
    ShowWorkedMulti(ctx, out.secondText);
    return 1;
  }
  if (out.secondText.empty()) {
    ReportCheckFault(ctx, OtherNotFound(stripped));
    return -1;
  }
  AnnounceNewMulti(ctx, in.band, OtherNewText(out.secondText));
  return 0;
}

}  // namespace qbx
