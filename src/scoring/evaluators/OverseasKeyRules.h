// The rules of the DX and Japanese contests whose points and multiplier keys come from the
// entity class, a list file or the exchange alone: Holyland, Croatian, Aegean, ARI, Portugal
// Day, CQ-M, CQMM, Batavia FT8, Anatolian, BARTG, DMC, DL-DX, ARRL International Digital, the
// CW championship, Birthday, UEC, All Asahikawa and the British Columbia QSO party; the key
// rules of A1 Club and ARRL 160 m; the CQ-M region lookup.
//
// How each rule fills the evaluator outputs (main text / second text):
//   Holyland, UEC, BC QSO party, Portugal Day: the list name / the key
//   Croatian DX: the county or serial / the key with its mode suffix
//   Croatian CW, CQ-M: the key (the entity or region) / -
//   ARI: - / the key
//   CQMM, Batavia, Anatolian, BARTG, DMC, DL-DX: the entity / the (second) key
//   ARRL Digital: the distance ("111km") / the key (one blank)
//   Birthday: the key / the day text
#pragma once

#include <string>
#include <string_view>

#include "ports/EntityInfo.h"
#include "scoring/Evaluator.h"

namespace qbx {

class MultiListFiles;

void ScoreQsoHolyland(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);        // 79; result 1 counts
void ScoreQsoCroatianDx(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);      // 234
void ScoreQsoCroatianCw(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);      // 74
void ScoreQsoAegeanRtty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);      // 199
void ScoreQsoAriDx(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);           // 55
// 66, 144. The entity second key of 144 (stored by its registrar) is in `secondKey`.
struct PortugalDayScore {
  std::int64_t points = 0;
  std::string name, key, secondKey;
};
PortugalDayScore ScorePortugalDayQso(ScoringContext& ctx, std::string_view exchange, std::string_view call,
                                     int contestNo);
void ScoreQsoPortugalDay(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void ScoreQsoCqm(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);             // 143
void ScoreQsoCqmm(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);            // 192
void ScoreQsoBataviaFt8(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);      // 219
void ScoreQsoAnatolianRtty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);   // 87
void ScoreQsoBartg(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);           // 89, 150
void ScoreQsoDmcRtty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);         // 175
void ScoreQsoDlDxRtty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);        // 160
// 227: the leading digits of both exchanges are removed in the input's own copies.
void ScoreQsoArrlDigital(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void ScoreQsoCwChampionship(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);  // 117
void ScoreQsoBirthday(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);        // 126
void ScoreQsoUec(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);             // 148
void ScoreQsoAllAsahikawa(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);    // 220
void ScoreQsoBcQsoParty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);      // 244

// The distance in km between the centres of two four-character grid squares (both valid);
// equal squares 0, antipodal squares 20014 (the cosine is held within [-1, 1]).
double GridSquareDistanceKm(std::string_view a, std::string_view b);

// CQ-M.MD: the region key of a call ("%s%s%d%s%s%s" lines, prefix pattern and key); empty
// when no line matches or the list is missing (reported).
void FindCqmRegion(MultiListFiles& lists, std::string_view call, std::string& key);

// A1 Club (107, 128): "Zone%02d" for a station abroad in 107 (zone 1-40), "%02d" (0-99) for
// Japan and in 128; empty when the exchange does not fit.
void GetA1ClubMultiKey(IEntityLookup& entities, int contestNo, std::string_view exchange, std::string& key,
                       std::string_view call);
inline void GetA1ClubMultiplier(IEntityLookup& entities, int contestNo, std::string_view exchange,
                                std::string& key, std::string_view call) {
  GetA1ClubMultiKey(entities, contestNo, exchange, key, call);
}
// ARRL 160 m (213): the exchange when ARRL160m.md lists it (name: the rest of the line, at
// most 127 bytes); else an empty key.
void GetArrl160MultiKey(MultiListFiles& lists, std::string_view exchange, std::string& key, std::string& name);
inline void LookupArrl160Section(MultiListFiles& lists, std::string_view exchange, std::string& key,
                                 std::string& name) {
  GetArrl160MultiKey(lists, exchange, key, name);
}

}  // namespace qbx
