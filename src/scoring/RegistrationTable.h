// What each contest does with a logged QSO's multiplier (the registration step) and how the
// per-band recount rebuilds the band from the log (the tally): one row per group of contests
// that register alike, keyed by contest number 1-254, built from the contest records (rows in
// the order of their first contest). The registrars and evaluators are named; the recount
// calls them through FindBuiltRegistrar / FindBuiltEvaluator.
#pragma once

#include <vector>

#include "app/BandCode.h"
#include "contest/rules/RegistrationSpec.h"
#include "scoring/Registrar.h"

namespace qbx {

// A registration spec with the contests that share it.
struct RegistrationRow : RegistrationSpec {
  std::vector<int> contests;
};

const std::vector<RegistrationRow>& RegistrationRows();
// The row of a contest; nullptr for 0, 255 and anything else outside 1-254.
const RegistrationRow* FindRegistrationRow(int contest);

}  // namespace qbx
