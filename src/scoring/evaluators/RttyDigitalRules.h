// The rules of the international RTTY and digital-mode contests (EA RTTY, JARL WW RTTY, DRCG,
// OK DX RTTY, SARTG, SCRY, SP DX RTTY, Polska PSK, the Russian digital contests, UK DX RTTY,
// URC, VOLTA, Mexico RTTY, SCC RTTY, YBDXPI). Each is an evaluator of the scoring table: it
// looks the worked call up, classes it (0 Japan, 1 Asia, 3 elsewhere) and gives the QSO's
// points, the entity or district as main text and a district, province or prefix as second
// text. Texts are CP932.
#pragma once

#include <string>
#include <string_view>

#include "scoring/Evaluator.h"

namespace qbx {

void ScoreQsoEaRtty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);       // 85, 169
void ScoreQsoJarlWwRtty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);   // 97
void ScoreQsoDrcg(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);         // 158, 170
void ScoreQsoOkDxRtty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);     // 98
void ScoreQsoSartg(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);        // 127
void ScoreQsoScryRtty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);     // 237
void ScoreQsoSpDxRtty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);     // 156, 209
void ScoreQsoPolskaPsk(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);    // 177
void ScoreQsoRussianPsk(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);   // 181
void ScoreQsoRussianWwRtty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);  // 238
void ScoreQsoRussianDigital(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);  // 176
void ScoreQsoUkDxRtty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);     // 147
void ScoreQsoUrcDxRtty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);    // 236
void ScoreQsoVoltaRtty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);    // 168
void ScoreQsoMexicoRtty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);   // 88
void ScoreQsoYbdxpiFt8(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);    // 225
void ScoreQsoYbdxpiSsb(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);    // 253
void ScoreQsoSccRtty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);      // 174

// SCRY: a Nordic station (the entities ES, JW, JX, LA, LY, OH, OH0, OJ0, OX, OY, OZ, SM, TF,
// YL, and SP with the call area 1 or 2) gets its WPX prefix as main text and 1; any other
// station an empty main text and 0.
int GetScryNordicPrefix(std::string_view entity, std::string_view call, std::string& mainText);

}  // namespace qbx
