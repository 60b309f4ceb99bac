/*
 * Checks the multiplier of one QSO in contests whose rule yields two keys, mostly an entity and a
 * district, and tells the operator the outcome. Most checks run RunContestRule, validate its main
 * and second text against the exchange, and pass a key to ApplyKeyPattern or test and announce it
 * themselves. The answer is -1 for a fault, 0 for a new multiplier and 1 for a worked one. Where
 * two keys are applied, the entity goes first and a fault there ends the check.
 */
#include "scoring/NationalTwoKeyChecks.h"

#include <string>

#include "contest/ExchangeText.h"
#include "contest/TextChecks.h"
#include "platform/Cp932.h"
#include "scoring/ContestRuleRun.h"
#include "scoring/ScoringHost.h"
#include "scoring/evaluators/DxRuleSupport.h"
#include "scoring/evaluators/NationalDxRules.h"

namespace qbx {
namespace {

std::string TwoKeyNotFound(std::string_view text) { return J("ﾏﾙﾁ") + std::string(text) + J("が見つかりません"); }
std::string TwoKeyNewText(std::string_view key) { return J("ﾏﾙﾁ") + std::string(key) + J("は NEW です"); }

// A fault these checks report without the warning beep.
void QuietFault(CheckContext& ctx, const std::string& text) { ctx.host.SetMultiStatus(text, 1); }

// The entity by the key pattern, then (when the rule gives one) the district, whose result
// replaces the entity's.
int EntityThenDistrict(CheckContext& ctx, const CheckInput& in, const std::string& key1, const std::string& key2,
                       const std::string& notFound) {
  const int entity = ApplyKeyPattern(ctx, in.band, key1, notFound);
  // Without a second key the entity's answer is final. With one, an entity answering 0 and a
  // district answering 1 give 1.
  if (entity == -1 || key2.empty()) return entity;
  return ApplyKeyPattern(ctx, in.band, key2, notFound);
}

// The Russian and European PSK contests: an exchange of letters is an oblast, which follows
// the entity.
int EntityThenOblast(CheckContext& ctx, const CheckInput& in) {
  const EvaluatorOutput out = RunContestRule(ctx, in);
  const std::string s = StrippedExchange(in.rcvd, in.mode);
  const int entity = ApplyKeyPattern(ctx, in.band, out.mainText, s);
  // A serial such as "123" ends with the entity; an exchange such as "MO" goes on to the oblast
  // key.
  if (entity == -1 || IsAllLetters(s) != 1) return entity;
  return ApplyKeyPattern(ctx, in.band, out.secondText, s);
}

}  // namespace

int CheckMultiIaruHf(CheckContext& ctx, const CheckInput& in) {
  return ApplyKeyPattern(ctx, in.band, RunContestRule(ctx, in).mainText, StrippedExchange(in.rcvd, in.mode));
}

int CheckMultiEaRtty(CheckContext& ctx, const CheckInput& in) {
  const EvaluatorOutput out = RunContestRule(ctx, in);
  const std::string& key = out.mainText;
  const std::string s = StrippedExchange(in.rcvd, in.mode);
  // rfind with position 0 is a prefix test, so "EA", "EA6" and "EA8" all count as Spain. An empty
  // key does not, and takes the serial-number branch.
  if (key.rfind("EA", 0) != 0) {
    // Stations outside Spain send a serial number.
    if (s.empty()) {
      QuietFault(ctx, J("ナンバーが入力されていません"));
      return -1;
    }
    if (IsAllDigits(s) != 1) {
      QuietFault(ctx, J("ナンバーに数字以外が含まれています"));
      return -1;
    }
  } else if (out.secondText.empty()) {
    ReportCheckFault(ctx, TwoKeyNotFound(s));
    return -1;
  }
  // The entity is the key applied for both kinds of station. For Spanish ones the second text
  // merely proves that the exchange was recognised.
  return ApplyKeyPattern(ctx, in.band, key, in.call);
}

int CheckMultiMexicoRtty(CheckContext& ctx, const CheckInput& in) {
  const EvaluatorOutput out = RunContestRule(ctx, in);
  // The main text wins; the second text is the key just when there is no main text. The last
  // argument below stays the main text, so it is empty in that case.
  const std::string& key = out.mainText.empty() ? out.secondText : out.mainText;
  return ApplyKeyPattern(ctx, in.band, key, out.mainText);
}

int CheckMultiKingOfSpain(CheckContext& ctx, const CheckInput& in) {
  const EvaluatorOutput out = RunContestRule(ctx, in);
  const std::string& key1 = out.mainText;
  const std::string& key2 = out.secondText;
  // One worked key, either of the two, is enough for the answer 1. The fault test sits between the
  // two lookups, so from there on at least one key is known to be present.
  if (IsKeyWorked(ctx, key1)) {
    ShowWorkedMulti(ctx, key1);
    return 1;
  }
  if (key1.empty() && key2.empty()) {
    ReportCheckFault(ctx, TwoKeyNotFound(in.rcvd));
    return -1;
  }
  if (IsKeyWorked(ctx, key2)) {
    ShowWorkedMulti(ctx, key2);
    return 1;
  }
  // Reached when neither key is worked. The message names the first key if there is one, otherwise
  // the second.
  AnnounceNewMulti(ctx, in.band, TwoKeyNewText(key1.empty() ? key2 : key1));
  return 0;
}

int CheckMultiWapc(CheckContext& ctx, const CheckInput& in) {
  const EvaluatorOutput out = RunContestRule(ctx, in);
  const std::string s = StrippedExchange(in.rcvd, in.mode);
  // A maritime mobile without an entity is accepted as new with an empty message; going on would
  // hand ApplyKeyPattern an empty key.
  if (out.mainText.empty() && dx::IsMaritimeMobile(in.call)) {
    AnnounceNewMulti(ctx, in.band, "");
    return 0;
  }
  const int entity = ApplyKeyPattern(ctx, in.band, out.mainText, s);
  const std::string& e = out.mainText;
  const bool chinese = e == "BY" || e == "BV" || e == "VR" || e == "XX9" || e == "BS7" || e == "BV9P";
  // The second key is applied for the six entities above alone; for others the entity's answer
  // stands.
  if (entity == -1 || !chinese) return entity;
  return ApplyKeyPattern(ctx, in.band, out.secondText, s);
}

int CheckMultiOkOmDx(CheckContext& ctx, const CheckInput& in) {
  const EvaluatorOutput out = RunContestRule(ctx, in);
  // All three must be missing for a fault. A QSO that earns points but has no key passes on and
  // ends below as worked.
  if (out.mainText.empty() && out.secondText.empty() && out.points == 0) {
    ReportCheckFault(ctx, TwoKeyNotFound(StrippedExchange(in.rcvd, in.mode)));
    return -1;
  }
  // Only the first key is announced.
  if (!out.mainText.empty() && !IsKeyWorked(ctx, out.mainText)) {
    AnnounceNewMulti(ctx, in.band, TwoKeyNewText(out.mainText));
    return 0;
  }
  // The main text is either worked or empty here, and both answer 1.
  ShowWorkedMulti(ctx, out.mainText);
  return 1;
}

int CheckMultiEpcUkraine(CheckContext& ctx, const CheckInput& in) {
  const EvaluatorOutput out = RunContestRule(ctx, in);
  std::string shown;
  if (out.mainText == "UR") {
    // Filled for Ukrainian stations alone, whose exchange carries the district; for others the
    // text handed on stays empty.
    shown = std::string(in.rcvd);
    StripReportFromExchange(shown, kModeCW);  // a three-character report
  }
  // An entity is required of all stations, a second text of Ukrainian ones too. The message shows
  // the stripped exchange when the district is what is missing, and no name when the entity is.
  if (out.mainText.empty() || (out.mainText == "UR" && out.secondText.empty())) {
    ReportCheckFault(ctx, TwoKeyNotFound(out.mainText.empty() ? out.mainText : shown));
    return -1;
  }
  return EntityThenDistrict(ctx, in, out.mainText, out.secondText, shown);
}

int CheckMultiRussianPsk(CheckContext& ctx, const CheckInput& in) { return EntityThenOblast(ctx, in); }
int CheckMultiEuropeanPsk(CheckContext& ctx, const CheckInput& in) { return EntityThenOblast(ctx, in); }

int CheckMultiUkrainianDxDigi(CheckContext& ctx, const CheckInput& in) {
  const EvaluatorOutput out = RunContestRule(ctx, in);
  // The worked test comes first, so a worked entity answers 1 before the second text is looked at.
  if (IsKeyWorked(ctx, out.mainText)) {
    ShowWorkedMulti(ctx, out.mainText);
    return 1;
  }
  if (out.mainText.empty()) {
    ReportCheckFault(ctx, J("Entityが見つかりません"));
    return -1;
  }
  // A Ukrainian station whose entity is not yet worked must also give a recognised district.
  if (out.mainText == "UR" && out.secondText.empty()) {
    ReportCheckFault(ctx, TwoKeyNotFound(StrippedExchange(in.rcvd, in.mode)));
    return -1;
  }
  AnnounceNewMulti(ctx, in.band, TwoKeyNewText(out.mainText));
  return 0;
}

int CheckMultiUkEiDx(CheckContext& ctx, const CheckInput& in) {
  const EvaluatorOutput out = RunContestRule(ctx, in);
  const std::string s = StrippedExchange(in.rcvd, in.mode);
  // Here the district key stands in for the entity, and the digit test below is skipped because
  // the exchange need not be a serial.
  if (out.result == 1) return ApplyKeyPattern(ctx, in.band, out.secondText, s);  // a district
  if (IsAllDigits(s) != 1) {
    ReportCheckFault(ctx, J("数字以外の文字が含まれています"));
    return -1;
  }
  if (out.mainText.empty()) {
    ReportCheckFault(ctx, J("Entityが見つかりません"));
    return -1;
  }
  return ApplyKeyPattern(ctx, in.band, out.mainText, s);
}

int CheckMultiUbaPsk63(CheckContext& ctx, const CheckInput& in) {
  std::string prefix;
  std::string club;
  // The keys come from the section list and the call, not from RunContestRule. The return value 1
  // marks a station whose section is not in the list.
  const int unlisted =
      GetUbaPsk63Keys(ctx.lists, ctx.host.Entities(), StrippedExchange(in.rcvd, in.mode), prefix, in.call, club);
  if (prefix.empty() && club.empty()) {
    ReportCheckFault(ctx, J("ON局のUBA sectionが見つからないかON以外の局のprefixが異常です"));
    return -1;
  }
  if (unlisted == 1) {
    ReportCheckFault(ctx, J("ON局のUBA sectionが見つかりません"));
    return -1;
  }
  int result = 1;
  // When club is empty, prefix cannot be, because both empty was refused above; the starting value
  // 1 is therefore not what gets returned.
  if (!prefix.empty()) result = ApplyKeyPattern(ctx, in.band, prefix, prefix);
  if (club.empty()) return result;
  // With a club present its answer replaces the prefix's: a worked prefix and a new club give 0.
  if (IsKeyWorked(ctx, club)) return 1;
  AnnounceNewMulti(ctx, in.band, TwoKeyNewText(club));
  return 0;
}

int CheckMultiYuDxHf(CheckContext& ctx, const CheckInput& in) {
  const EvaluatorOutput out = RunContestRule(ctx, in);
  if (out.mainText == "YU" && out.secondText.empty()) {
    ReportCheckFault(ctx, TwoKeyNotFound(""));
    return -1;
  }
  // No entity is not treated as a fault: the check answers 1 and shows nothing.
  if (out.mainText.empty()) return 1;
  // The district is passed on for YU alone. The empty string given for others makes
  // EntityThenDistrict stop after the entity.
  return EntityThenDistrict(ctx, in, out.mainText, out.mainText == "YU" ? out.secondText : std::string(), "");
}

int CheckMultiHelvetia(CheckContext& ctx, const CheckInput& in) {
  const EvaluatorOutput out = RunContestRule(ctx, in);
  // Same choice as in CheckMultiMexicoRtty, but the chosen key is also the text handed on for the
  // message, so it is shown whichever of the two it is.
  const std::string& key = out.mainText.empty() ? out.secondText : out.mainText;
  return ApplyKeyPattern(ctx, in.band, key, key);
}

}  // namespace qbx
