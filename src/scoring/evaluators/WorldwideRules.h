// The rules of the worldwide and continental contests, where every station of the world
// counts and the points follow from continents, zones or the entity class (CQ WW and its
// relatives, WPX, All Asian, IARU HF, SEANET, Marconi, HAM Spirit, YOTA, PCC, TOEC, EU DX,
// EPC WW, European PSK, Triathlon, RSGB FT4, the old South America contest), the Miyazaki
// contests and the old QRP contest's multiplier key, and the WAE keys. Each evaluator reads
// the contest number of its input where its points depend on it.
#pragma once

#include <string>
#include <string_view>

#include "app/QsoList.h"
#include "dupe/DupeSearchIndex.h"
#include "ports/EntityInfo.h"
#include "scoring/Evaluator.h"

namespace qbx {

// 7, 91 (and, for their entity text, 96, 17 and 123). Fold 0; returns 1.
void ScoreQsoCqWw(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
// 8 (All Asian), 10 and 86 (WPX), 68 and 193 (1 point each), and for any other contest the
// band's phone value for Asia, its other value outside Asia.
void ScoreQsoByContinent(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void ScoreQsoIaruHf(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);       // 37
void ScoreQsoSeanet(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);       // 39, 172
void ScoreQsoMarconi(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);      // 171, 204
void ScoreQsoHamSpirit(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);    // 241
void ScoreQsoYota(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);         // 223
void ScoreQsoPcc(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);          // 132
void ScoreQsoToecGrid(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);     // 63
void ScoreQsoEuDx(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);         // 230
void ScoreQsoEpcWw(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);        // 180
void ScoreQsoEuropeanPsk(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);  // 183
void ScoreQsoTriathlon(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);    // 151
void ScoreQsoRsgbFt4(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);      // 252
void ScoreQsoSouthAmerica(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out); // 44
// 130, 131; the result is 1 when the station is outside Japan (or unknown), else 0.
void ScoreQsoMiyazaki(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);

// TOEC: the first QSO of the log on this band with the same station (CompareCall), through
// the call index while it is in step with the log, else by walking the log from its start.
const CQsoData* FirstQsoOfStationOnBand(const QsoList& log, const DupeIndex* index, std::string_view call,
                                        BandCode band);

// The old QRP/QRPp contest's multiplier key: the call area of a Japanese call ("1"; 7K-7N
// calls without a portable area "1"), "JD1" for JD/o and JD/m, else the continent ("AN" counts
// as "SA"). 1 with a key, 0 with an empty key.
int GetQrpOldAreaKey(IEntityLookup& entities, std::string_view call, std::string& key);

// The WAE RTTY key (contest 164): the entity (fold 0), with the call area for JA, K, VE, VK,
// ZL, ZS and PY, "UA" + area for UA9, and for UA at areas 0, 8 and 9. 1 with a key; 0 with
// an empty key for a "/MM" call or a call the lookup does not know.
int GetWaeRttyAreaKey(IEntityLookup& entities, std::string_view call, std::string& key);
inline int GetWaeMultiplier(IEntityLookup& entities, std::string_view call, std::string& key) {
  return GetWaeRttyAreaKey(entities, call, key);
}
// Contest 141: 1 with the entity (fold 0) of a European station; -1 and an empty text for a
// station elsewhere; 0 and an empty text for a "/MM" call or a call the lookup does not know.
int IsWaeEntity(IEntityLookup& entities, std::string_view call, std::string& prefix);
inline int GetEuropeanEntity(IEntityLookup& entities, std::string_view call, std::string& prefix) {
  return IsWaeEntity(entities, call, prefix);
}

}  // namespace qbx
