// A crowded band for the band-map benchmarks: 256 spots between 14.000 and 14.100 MHz, and the
// geometry of a tall window showing them in two columns.
#pragma once

#include <cstdint>
#include <string>

#include "cluster/BandMapLayout.h"
#include "cluster/FreqListTable.h"

namespace qbx::bench {

// Rows 1 .. 256 spread over 14.000 - 14.100; rows past 256 (up to `rows`) land on 21 MHz.
inline void FillCrowdedBand(FreqListTable& table, int rows) {
  table.Start(1);
  for (int i = 1; i <= rows; ++i) {
    FreqListEntry e;
    e.call = "QQ" + std::to_string(i);
    e.frequency = i <= 256 ? 14.0 + (i * 37 % 256) * 0.00039 : 21.0 + i * 0.0002;
    e.session = 0;
    table.AppendLoaded(e);
  }
}

inline std::int64_t FixedNow() { return 1'700'000'000; }

inline BandMapGeometry TallTwoColumns() {
  BandMapGeometry g;
  g.charHeight = 15;
  g.lineTenths = 8;
  g.width = 200;
  g.height = 900;
  g.lo = 14.0;
  g.hi = 14.1;
  g.twoColumns = true;
  return g;
}

}  // namespace qbx::bench
