// The short names the contest family files write their records with.
#pragma once

#include "contest/rules/ContestRecord.h"

namespace qbx::record_shorthand {

namespace F = qso_field;
using Rule = RegistrationRule;
using Tally = TallyKind;
using Points = PointsFrom;
using After = AfterStep;
using In = ExchangeInput;
using S = Type4Source;

}  // namespace qbx::record_shorthand
