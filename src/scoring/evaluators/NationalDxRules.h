// The rules of the national DX contests, in which the world works one country: its stations
// are worth more and give a second multiplier (province, county, oblast, canton, district or
// call prefix) from their exchange or their call. Also the multiplier keys of the
// Scandinavian Activity and UBA PSK63 Prefix contests.
#pragma once

#include <string>
#include <string_view>

#include "ports/EntityInfo.h"
#include "scoring/Evaluator.h"

namespace qbx {

class MultiListFiles;

void ScoreQsoEpcUkraine(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);   // 178
void ScoreQsoHungarianDx(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);  // 47, 214
void ScoreQsoHelvetia(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);     // 210
void ScoreQsoDxColombia(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);   // 84
void ScoreQsoLzDx(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);         // 72
void ScoreQsoOkOmDx(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);       // 166
void ScoreQsoRef(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);          // 65
void ScoreQsoRsgbDx(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);       // 196
void ScoreQsoRussianDx(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);    // 43, 146
void ScoreQsoKingOfSpain(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);  // 92, 161
void ScoreQsoUbaDx(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);        // 80
// 189; the result is 1 for a British Isles station, else 0.
void ScoreQsoUkEiDx(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void ScoreQsoUndx(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);         // 129
void ScoreQsoUkrainianDx(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);  // 75, 182
void ScoreQsoWapc(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);         // 155, 207, 215
void ScoreQsoYbDx(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);         // 200, 205, 206
void ScoreQsoYoDx(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);         // 56
void ScoreQsoYuDxHf(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);       // 208
void ScoreQsoVenezuela(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);    // 53
// 73, 100 (ITU zone, scored by continent) and 154; the result is -1 for a zone out of range
// (73, 100) or an unknown call (154), else 1.
void ScoreQsoYuDxOld(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);

// The district of a DX Colombia home station ("HK" + the call-area digit); empty when the
// call shows none.
std::string DxColombiaDistrict(std::string_view call);

// Contest 58: the Scandinavian entity with the call-area digit (OH2ABC -> OH2, SM5ABC/7 ->
// SM7, OJ0X -> OJ0), empty for any other entity. 1 with a key, else 0.
int GetSacKey(IEntityLookup& entities, std::string_view call, std::string& key);

// Contest 197: the call's WPX prefix; for a Belgian station also its club + blank when
// UBAclub.md lists it. 1 when a Belgian station's club is not listed (or the list is
// missing), else 0.
int GetUbaPsk63Keys(MultiListFiles& lists, IEntityLookup& entities, std::string_view exchange,
                    std::string& prefix, std::string_view call, std::string& club);

}  // namespace qbx
