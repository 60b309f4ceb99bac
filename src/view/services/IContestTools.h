// What the entry view uses of the QTC traffic, the timers and the analysis windows.
#pragma once

#include <string>

namespace qbx {

class IContestTools {
 public:
  virtual ~IContestTools() = default;
  // Contests with QTC traffic: the QTC note of the last QSO's station ("" when none).
  virtual std::string QtcAvailabilityText() = 0;
};

}  // namespace qbx
