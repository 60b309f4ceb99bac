// The multiplier checks on entry of the JARL prefecture and district numbers and of the
// city, gun and ku numbers, shared by All JA, 6m and down, the city-number contests and the
// regional contests that route between the two. Each gives -1 (invalid), 0 (new multiplier
// announced) or 1 (valid, nothing new).
#pragma once

#include <string_view>

#include "scoring/ExchangeCheckSteps.h"

namespace qbx {

int CheckMultiPrefectureNumber(CheckContext& ctx, int contest, ModeCode mode, std::string_view rcvd, BandCode band);
int CheckMultiCityNumber(CheckContext& ctx, int contest, ModeCode mode, std::string_view rcvd, BandCode band);

}  // namespace qbx
