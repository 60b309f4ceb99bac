// The contests the operator describes in a list file of their own ([CurrentData]
// MultiUSERTEST, any folder): contest 16 with points per code, special stations ('$') and
// alternative codes ('&'), the list ending at a '%' line; contest 14 with multipliers only.
// Texts are CP932; paths UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "scoring/Evaluator.h"
#include "scoring/MultiListFiles.h"

namespace qbx {

// Contest 16. The first code pattern that fits the exchange (report removed) gives its name
// and points and turns the exchange into the multiplier key in place; a '$' line read before
// that match with the QSO's call gives the special points instead; an '&' code read before
// it equal to the part of the exchange that the pattern's '*' or '%' covers gives the
// alternative's points. No match: empty name and 0 points (a special station keeps its
// points). A missing file is reported and the contest number becomes 0.
void ScoreQsoUserContest(MultiListFiles& files, const std::string& path, std::string& exchange,
                         std::string& name, int& points, std::string_view call);
// The scoring-table form: the file of the loaded settings; the name is the main text and the
// key the second text.
void ScoreQsoUserContest(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);

// Contest 14: the first "%s%s" code that fits the exchange (wildcards of the multiplier keys)
// masks the exchange in place and gives its name. 1 found, 0 not (name empty), -1 missing.
int LookupUserContestMulti(MultiListFiles& files, const std::string& path, std::string& exchange, std::string& name);

// The exchange's characters at the '#' places of the pattern (over the pattern's length, not
// beyond the exchange's end); 1 when the pattern holds a '#', else 0 and nothing changes.
int CompactToHashPositions(std::string_view pattern, std::string& exchange);
// The part of the exchange a pattern's wildcards cover: a '*' or '%' within the exchange's
// length gives the exchange from there on and 1; otherwise the characters at the '?' places
// and 0.
int UserPatternTail(std::string_view pattern, std::string_view exchange, std::string& tail);

// The user-contest file of the settings as a path on disk.
std::string UserContestFilePath(ScoringContext& ctx);

}  // namespace qbx
