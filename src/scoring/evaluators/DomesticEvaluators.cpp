/*
 * Adapts the common evaluator signature (context, input, output) to the differing parameter lists
 * of the rules in DomesticListRules and DomesticClassRules. Each adapter starts a local point
 * count at 0, lets its rule fill it by reference and copies it to out.points. A multiplier name is
 * written straight into out.mainText, while a list code mostly goes through a local string that is
 * moved to out.secondText. Only Kagoshima, Oita, HighSchoolPoints, JagDigital and AllJa0Hf set
 * out.result; the others leave it as the caller had it. The rules order their arguments
 * differently, so check a changed call against its own declaration.
 */
#include "scoring/evaluators/DomesticEvaluators.h"

#include <string>

#include "scoring/evaluators/DomesticClassRules.h"
#include "scoring/evaluators/DomesticListRules.h"

namespace qbx::domestic {

void AllJa8(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  std::string code;
  // The name and the code are both string references, so exchanging them would still compile; here
  // the name comes first and the code last.
  ScoreQsoAllJa8(ctx, in.contestNo, in.rcvd, out.mainText, p, code);
  out.points = p;
  out.secondText = std::move(code);
}

void Kyoto(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  std::string code, suffix;
  // suffix takes the characters behind the code in the longer exchange forms; it is not passed on.
  ScoreQsoKyoto(ctx, in.contestNo, in.rcvd, out.mainText, p, code, suffix, in.call);
  out.points = p;
  out.secondText = std::move(code);
}

void HiroshimaWas(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  // The rule uses in.rcvd itself as the lookup key, so a change the lookup makes to the key stays
  // in the input. There is no code, and the second text is left alone.
  ScoreQsoHiroshimaWas(ctx, in.rcvd, out.mainText, p);
  out.points = p;
}

void AllOsaka(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  std::string code;
  ScoreQsoAllOsaka(ctx, in.rcvd, out.mainText, p, code);
  out.points = p;
  out.secondText = std::move(code);
}

void Shizuoka(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  std::string code;
  // Band and mode pick the point value, and the call is needed because a final /QRP doubles it.
  ScoreQsoShizuoka(ctx, in.rcvd, out.mainText, p, code, in.mode, in.band, in.call);
  out.points = p;
  out.secondText = std::move(code);
}

void AllChiba(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  std::string code;
  // A final H, L, M or P is cut from in.rcvd itself, so whoever needs the full exchange afterwards
  // must keep a copy.
  ScoreQsoAllChiba(ctx, in.contestNo, in.rcvd, out.mainText, p, code, in.mode);
  out.points = p;
  out.secondText = std::move(code);
}

void IshikariShiribeshi(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  std::string code;
  // The code comes before the mode and the points last; the points are read from the matched list
  // line, not computed.
  ScoreQsoIshikariShiribeshi(ctx, in.contestNo, in.rcvd, out.mainText, code, in.mode, p);
  out.points = p;
  out.secondText = std::move(code);
}

void AllYamaguchi(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  std::string code;
  ScoreQsoAllYamaguchi(ctx, in.contestNo, in.rcvd, out.mainText, code, p, in.band);
  out.points = p;
  out.secondText = std::move(code);
}

void Yamanashi(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  std::string code;
  ScoreQsoYamanashi(ctx, in.contestNo, in.rcvd, out.mainText, p, code, in.mode, in.band, in.call);
  out.points = p;
  out.secondText = std::move(code);
}

void IburiHidaka(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  std::string code;
  ScoreQsoIburiHidaka(ctx, in.rcvd, out.mainText, code, in.mode, p, in.sent);
  out.points = p;
  out.secondText = std::move(code);
}

void AichiExpo(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  std::string code;
  ScoreQsoAichiExpo(ctx, in.contestNo, in.rcvd, out.mainText, code, in.mode, p, in.call);
  out.points = p;
  out.secondText = std::move(code);
}

void TelecomDay(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  std::string code;
  ScoreQsoTelecomDay(ctx, in.rcvd, out.mainText, p, code);
  out.points = p;
  out.secondText = std::move(code);
}

void AllYokohama(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  // When a code matches, its wildcard mask is applied to in.rcvd itself; no second text is
  // written.
  ScoreQsoAllYokohama(ctx, in.contestNo, in.rcvd, out.mainText, p, in.call, in.mode, in.sent);
  out.points = p;
}

void Kagoshima(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  std::string code;
  // The result is 1 when the own sent exchange ends in KJ and says nothing about whether the QSO
  // scored. A final KJ of the received exchange is cut from in.rcvd.
  out.result = ScoreQsoKagoshima(ctx, in.rcvd, out.mainText, p, code, in.mode, in.sent);
  out.points = p;
  out.secondText = std::move(code);
}

void Oita(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  std::string code;
  out.result = ScoreQsoOita(ctx, in.rcvd, out.mainText, p, code, in.mode, in.sent);
  out.points = p;
  out.secondText = std::move(code);
}

void Kcj(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  std::string code;
  ScoreQsoKcj(ctx, in.contestNo, in.rcvd, out.mainText, p, code, in.mode);
  out.points = p;
  out.secondText = std::move(code);
}

void Ja9Vu(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  std::string code;
  ScoreQsoJa9Vu(ctx, in.contestNo, in.rcvd, out.mainText, code, in.mode, p);
  out.points = p;
  out.secondText = std::move(code);
}

void IwateWinter(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  std::string code;
  // in.sent goes in with its report, which the rule removes from a copy by mode before it reads
  // the own area.
  ScoreQsoIwateWinter(ctx, in.rcvd, out.mainText, p, code, in.mode, in.call, in.sent);
  out.points = p;
  out.secondText = std::move(code);
}

void AllSaitama(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  std::string code;
  ScoreQsoAllSaitama(ctx, in.rcvd, out.mainText, p, code, in.mode);
  out.points = p;
  out.secondText = std::move(code);
}

void HighSchoolPoints(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  int flag = 0;
  // flag becomes 0 only for a phone QSO with a station already worked on the band in another mode.
  // Handing it on as the result lets the caller tell this 0 from a band that has no points.
  ScoreQsoHighSchoolPoints(ctx, p, in.mode, in.band, in.call, flag);
  out.result = flag;
  out.points = p;
}

void UecVus(ScoringContext& /*ctx*/, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  ScoreQsoUecVus(in.mode, in.band, p);
  out.points = p;
}

void Habikino(ScoringContext& /*ctx*/, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  ScoreQsoHabikino(in.rcvd, p, in.mode, in.call);
  out.points = p;
}

void HamlandSummer(ScoringContext& /*ctx*/, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  // The exchange is passed on unchanged and the rule expects it without a report, so in.rcvd must
  // have lost its report before this call.
  ScoreQsoHamlandSummer(in.contestNo, in.rcvd, p, out.mainText, in.call);
  out.points = p;
}

void JlrsHina(ScoringContext& /*ctx*/, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  ScoreQsoJlrsHina(in.rcvd, in.mode, p);
  out.points = p;
}

void JlrsParty(ScoringContext& /*ctx*/, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  ScoreQsoJlrsParty(in.contestNo, in.rcvd, in.mode, p, in.sent);
  out.points = p;
}

void Kanham(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  ScoreQsoKanham(ctx, in.contestNo, in.rcvd, in.mode, p, in.call);
  out.points = p;
}

void AllMie33(ScoringContext& /*ctx*/, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  ScoreQsoAllMie33(in.rcvd, p, in.sent);
  out.points = p;
}

void OitaOld(ScoringContext& /*ctx*/, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  ScoreQsoOitaOld(in.contestNo, in.call, p);
  out.points = p;
}

void YearEnd(ScoringContext& /*ctx*/, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  ScoreQsoYearEnd(in.rcvd, in.mode, p);
  out.points = p;
}

void Qrp(ScoringContext& /*ctx*/, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  ScoreQsoQrp(in.contestNo, in.rcvd, in.mode, p);
  out.points = p;
}

void AllShiga(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  ScoreQsoAllShiga(ctx, in.rcvd, in.mode, p, in.call);
  out.points = p;
}

void Tokyo(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  // Exchange and call are neighbouring views of the same type, so a swap would compile and score
  // by the wrong text.
  ScoreQsoTokyo(ctx, in.mode, in.rcvd, in.call, p);
  out.points = p;
}

void Xpo(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  ScoreQsoXpo(ctx, in.call, p);
  out.points = p;
}

void Jag(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  ScoreQsoJag(ctx, in.contestNo, in.rcvd, in.mode, p, in.call);
  out.points = p;
}

void JagDigital(ScoringContext& /*ctx*/, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  // The rule fills both texts directly, the grid square first and the call prefix second, so
  // nothing is left to move afterwards.
  out.result = ScoreQsoJagDigital(in.contestNo, out.mainText, p, in.call, out.secondText, in.band, in.rcvd);
  out.points = p;
}

void IwateSnowFestival(ScoringContext& /*ctx*/, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  ScoreQsoIwateSnowFestival(in.rcvd, in.sent, p, in.mode);
  out.points = p;
}

void AllJa0Hf(ScoringContext& /*ctx*/, EvaluatorInput& in, EvaluatorOutput& out) {
  int p = 0;
  out.result = ScoreQsoAllJa0Hf(in.contestNo, in.rcvd, out.mainText, in.call, p);
  out.points = p;
}

}  // namespace qbx::domestic
