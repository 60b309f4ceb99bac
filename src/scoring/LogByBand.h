// The QSOs of a log sorted by band, in log order within each band: walks that take one band
// at a time read only that band's records instead of the whole list again. The pointers stay
// good while no QSO is added to or removed from the log.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "app/BandCode.h"
#include "app/QsoData.h"
#include "app/QsoList.h"

namespace qbx {

using QsosByBand = std::array<std::vector<const CQsoData*>, kBandCount>;

// Fills `out` (emptied first; the vectors keep their room). QSOs of no known band are left out.
inline void SortLogByBand(const QsoList& log, QsosByBand& out) {
  for (auto& qsos : out) qsos.clear();
  for (const CQsoData& q : log)
    if (q.GetBand() < kBandCount) out[q.GetBand()].push_back(&q);
}

// Visits the QSOs in order, asking for each record a few steps ahead: a band's records lie
// scattered over the log's memory.
template <class Visit>
void VisitInOrder(const std::vector<const CQsoData*>& qsos, Visit&& visit) {
  constexpr std::size_t kAhead = 8;
  const std::size_t n = qsos.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i + kAhead < n) {
      const char* next = reinterpret_cast<const char*>(qsos[i + kAhead]);
      __builtin_prefetch(next);
      __builtin_prefetch(next + 64);
    }
    visit(*qsos[i]);
  }
}

}  // namespace qbx
