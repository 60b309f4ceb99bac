// What the entry view uses of the QTC traffic, the timers and the analysis windows.
#pragma once

#include <cstdint>
#include <string>

namespace qbx {

class IContestTools {
 public:
  virtual ~IContestTools() = default;
  // Contests with QTC traffic: the QTC note of the last QSO's station ("" when none).
  virtual std::string QtcAvailabilityText() = 0;
  // The QTCs of the log, and the QTC lines received (the score of the QTC contests).
  virtual std::int64_t CountQtcs() = 0;
  virtual std::int64_t CountReceivedQtcLines() = 0;
};

}  // namespace qbx
