// What a log-sheet band pass leaves behind for the printed sheet: the band, its QSO count and
// its point values. The print job's state holds these fields.
#pragma once

#include <cstdint>

#include "app/BandCode.h"

namespace qbx {

struct LogSheetPassState {
  BandCode sheetBand = 0;
  std::int64_t sheetQsoCount = 0;
  int cwPoints = 0;
  int phonePoints = 0;
};

}  // namespace qbx
