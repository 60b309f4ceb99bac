// The Japanese domestic rules as the scoring of a logged QSO calls them (the evaluator
// contract): each hands its row's exchanges to the rule and gives back the points and, as
// main text, the multiplier name (the key of the call-shape rules, the grid square of the
// digital JAG sections with the call prefix as second text); the rules on code lists give
// the multiplier code as second text, which the registrars store.
#pragma once

#include "scoring/Evaluator.h"

namespace qbx::domestic {

// Exchanges on code lists.
void AllJa8(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void Kyoto(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void HiroshimaWas(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void AllOsaka(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void Shizuoka(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void AllChiba(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void IshikariShiribeshi(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void AllYamaguchi(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void Yamanashi(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void IburiHidaka(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void AichiExpo(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void TelecomDay(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void AllYokohama(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void Kagoshima(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void Oita(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void Kcj(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void Ja9Vu(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void IwateWinter(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void AllSaitama(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void HighSchoolPoints(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
// Class letters, special stations and call shape.
void UecVus(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void Habikino(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void HamlandSummer(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void JlrsHina(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void JlrsParty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void Kanham(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void AllMie33(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void OitaOld(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void YearEnd(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void Qrp(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void AllShiga(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void Tokyo(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void Xpo(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void Jag(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void JagDigital(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void IwateSnowFestival(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void AllJa0Hf(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);

}  // namespace qbx::domestic
