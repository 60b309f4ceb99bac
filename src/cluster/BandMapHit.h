// Where a point of a band-map window lies, worked out from the metrics and the label rows the
// last paint left: on the scale (with the frequency under it), in the gap between scale and
// labels, on a call label (with its snapshot index) or on nothing. The pointer, the left click
// and the right click read the label columns a little differently.
#pragma once

#include <string>

#include "cluster/BandMapLayout.h"
#include "cluster/BandMapSnapshot.h"

namespace qbx {

enum class BandMapHitUse { kLeftClick, kPointer, kRightClick };

struct BandMapHit {
  enum class Kind { kNone, kScale, kGap, kLabel };
  Kind kind = Kind::kNone;
  double frequency = 0;  // kScale: MHz, limited to [lo, hi]
  int spot = -1;         // kLabel: the snapshot index
  int row = -1;          // kLabel: the label row
  int column = -1;       // kLabel: 0 or 1
};

// The label row under y (mirrored when upside down); negative when above the first row.
int BandMapLabelRow(const BandMapGeometry& g, const BandMapMetrics& m, int y);

// Classifies a client point. A window that cannot draw its scale (no span, lo at or below 0,
// a scale of no height) reports no hit.
BandMapHit HitTestBandMap(const BandMapGeometry& g, const BandMapMetrics& m, const RowOccupancy& rows, int x,
                          int y, BandMapHitUse use);

// The frequency-list row of the label under a point for the right click; -1 for none.
int SpotAtPoint(const BandMapGeometry& g, const BandMapMetrics& m, const RowOccupancy& rows,
                const BandMapSnapshot& snapshot, int x, int y);

class FreqListTable;

// The frequency-list entry a right click named. Spots keep arriving and expiring while the
// popup is open, so its commands find the entry again by call and frequency rather than trust
// the row index.
struct RightClickSpot {
  int row = -1;  // below 1: no station (empty space or the rig's own row)
  std::string call;
  double frequency = 0;
};
RightClickSpot RememberRightClickSpot(const FreqListTable& table, int row);
// The entry's row now; -1 when there was none or it has gone.
int FindRightClickSpot(const FreqListTable& table, const RightClickSpot& spot);

}  // namespace qbx
