// The Field Day checks on entry (contest 64): the prefecture number on the bands up to
// 1200 MHz, the city number from 2.4 GHz, each with the power letters L, M and P, then the
// fixed-station rule and the morning section's hours.
#pragma once

#include "contest/TextChecks.h"
#include "scoring/ExchangeCheckSteps.h"

namespace qbx {

// What the fixed-station rule reads: the contest, the old-rule flag, [Point] twice and
// [CurrentData] FdayFixError.
FieldDayRuleState FieldDayRulesOf(CheckContext& ctx, int contest);

int CheckMultiFieldDay(CheckContext& ctx, const CheckInput& in);
int CheckMultiFieldDayCity(CheckContext& ctx, const CheckInput& in);

}  // namespace qbx
