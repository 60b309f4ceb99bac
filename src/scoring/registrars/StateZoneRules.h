// The three scoring rules that also register the state, province or zone they find
// (contests 96, 123, 133). registerOption of the input: 0 only reads the flags and shows
// nothing; 1 clears the flags and reports (logging, registration, recount); 2 clears them
// and contest 123 stays silent (the electronic-log writer and printing).
#pragma once

#include "scoring/Evaluator.h"

namespace qbx {

// 96: 1, 2 or 3 points by the entity's class; the zone, and for K and VE stations the state.
void ScoreQsoCqWwRtty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
// 123: 2, 5 or 10 points by class, 5 for a maritime mobile; the state of K and VE stations.
void ScoreQsoCqWw160(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
// 133: 1 point for every QSO; the state of K and VE stations.
void ScoreQsoArrlRttyRoundup(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);

}  // namespace qbx
