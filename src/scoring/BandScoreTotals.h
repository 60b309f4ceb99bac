// The running score of the log: points per band of phone and of other QSOs, the multiplier
// counts, contest 18's all-band totals, and the point value of one QSO per band. Read by the
// score window, the log writers and printing.
#pragma once

#include <array>
#include <cstdint>

#include "app/BandCode.h"
#include "contest/ContestSetupTable.h"

namespace qbx {

struct BandScoreTotals {
  using PerBand = std::array<std::int64_t, kBandCount>;

  PerBand pointsOther{};   // points of the counted QSOs in non-phone modes
  PerBand pointsPhone{};   // points of the counted QSOs in phone modes (IsPhoneMode)
  PerBand multiCount{};    // the band's multipliers (the form's caption)
  PerBand multiCount2{};   // the second kind of multiplier of some contests
  std::int64_t multiTotalCw = 0;     // contest 18: all-band multipliers of the CW side
  std::int64_t multiTotalPhone = 0;  // contest 18: of the phone side
  // Points of one QSO on a band: `phone` is pointValuePhone ([PointPhone]), `other`
  // pointValueOther ([PointCW]).
  PointTables pointValues = UniformPointTables(1);

  // ClearBandScores: every count and total to 0; the point values stay.
  void Clear() {
    pointsOther.fill(0);
    pointsPhone.fill(0);
    multiCount.fill(0);
    multiCount2.fill(0);
    multiTotalCw = 0;
    multiTotalPhone = 0;
  }
};

}  // namespace qbx
