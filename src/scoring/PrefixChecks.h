// The call-prefix checks on entry: WPX and the sprints (10, 68, 86, 193), Oceania DX (36) and
// the old South America rules (44). The prefix is the WPX prefix with the portable digit.
#pragma once

#include "scoring/ExchangeCheckSteps.h"

namespace qbx {

int CheckMultiWpxPrefix(CheckContext& ctx, const CheckInput& in);
int CheckMultiOceaniaDx(CheckContext& ctx, const CheckInput& in);
int CheckMultiSouthAmericaOld(CheckContext& ctx, const CheckInput& in);

}  // namespace qbx
