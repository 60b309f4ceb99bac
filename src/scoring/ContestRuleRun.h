// The contest's scoring rule run for the QSO being checked on entry, so that a check and the
// registration see the same keys.
#pragma once

#include <string>

#include "scoring/Evaluator.h"
#include "scoring/ExchangeCheckSteps.h"

namespace qbx {

// The rule of the contest's scoring row, its exchanges prepared as that row hands them; an
// empty output (no points, no texts, result 0) when the contest has no built rule.
EvaluatorOutput RunContestRule(CheckContext& ctx, const CheckInput& in);
// A named rule with the exchanges given.
EvaluatorOutput RunRuleWith(CheckContext& ctx, const CheckInput& in, EvaluatorFn rule, std::string rcvd,
                            std::string sent);

}  // namespace qbx
