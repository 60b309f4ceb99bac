// The station factor F of the score (score = points x multipliers x F) shared by the electronic
// log's figures and the summary sheet: the operating days (local or UTC), the worked continents,
// the bonus bands or the valid QSOs for the contests scored by them, else the "twice" setting + 1.
#pragma once

#include <cstdint>

#include "logio/CabrilloScoring.h"

namespace qbx {

std::int64_t StationFactor(int contest, ICabrilloScoring& scoring, int twice);

}  // namespace qbx
