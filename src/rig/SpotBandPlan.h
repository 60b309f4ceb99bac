// The band plan part of the spot-mode rule: the mode a spot without a mode keyword in its
// comment is taken as, from the per-band decision ranges.
#pragma once

#include <string>

#include "settings/catalogue/ViewSettings.h"

namespace qbx {

// "RTTY" inside the band's RTTY range, else "CW" inside its CW range, else "FM" inside its
// FM range, else "SSB" (also for a frequency no band covers). RTTY is tested first, so where
// the ranges touch the spot is RTTY.
std::string BandPlanSpotMode(const ClusterSettings& cluster, double mhz);

}  // namespace qbx
