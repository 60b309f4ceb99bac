#include "logio/StationFactor.h"

namespace qbx {

std::int64_t StationFactor(int contest, ICabrilloScoring& scoring, int twice) {
  switch (contest) {
    case 70: return scoring.CountOperatingDays();
    case 122: return scoring.CountOperatingDaysUtc();
    case 89: case 150: case 156: case 158: case 175: case 209: return scoring.CountWorkedContinents();
    case 159: return scoring.CountBonusBands();
    case 168: return scoring.CountValidQsos();
    default: return static_cast<std::int64_t>(twice) + 1;
  }
}

}  // namespace qbx
