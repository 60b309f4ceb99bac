// The band-cross analysis window's table: QSOs per band against mode group, continent and call
// area, in three blocks one under the other.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "tools/AnalysisGrid.h"
#include "tools/AnalysisHourWindows.h"

namespace qbx {

class IEntityLookup;

// 0 CW, 1 Phone, 2 RTTY, 3 PSK, 4 FT4, 5 FT8, 6 etc.
int ModeGroupOf(ModeCode mode);

struct BandCrossTable {
  std::array<std::array<std::int64_t, 7>, kBandCount> modeGroups{};
  std::array<std::array<std::int64_t, 7>, kBandCount> continents{};
  std::array<std::array<std::int64_t, 10>, kBandCount> areas{};  // areas 1-9, then 0
  std::int64_t counter = 0;  // QSOs that passed, the one ending the count too

  std::int64_t BandTotal(std::size_t band) const;
};

// Walks the log; a band code of 23 or more ends the count.
BandCrossTable CountBandCross(const AnalysisCountInput& in, IEntityLookup& entities, bool areaJa);

// The window's caption and the three block titles (CP932).
std::string BandCrossCaption();
// Three blocks of R band rows each: 3R + 8 rows, block titles before rows 0, R + 3, 2R + 6.
AnalysisGrid BandCrossGrid(const BandCrossTable& t, bool show18);

}  // namespace qbx
