/*
 * Translates a point in the window back into what was painted there. HitTestBandMap goes from left
 * to right: scale, gap, then the label columns, where the row comes from y and the spot from the
 * occupancy table filled by the layout. The functions at the end carry a right-clicked entry over
 * to a later moment, when its table row may have moved.
 */
#include "cluster/BandMapHit.h"

#include <algorithm>

#include "cluster/FreqListTable.h"

namespace qbx {
namespace {

bool CanHit(const BandMapGeometry& g, const BandMapMetrics& m) {
  return g.hi > g.lo && g.lo > 0 && m.scaleBottom != m.scaleTop && m.lineHeight > 0;
}

}  // namespace

// Rows are centred on multiples of the line height. With a height of 20, y = 9 gives 19 / 20, row
// 0, and y = 10 gives 20 / 20, row 1.
int BandMapLabelRow(const BandMapGeometry& g, const BandMapMetrics& m, int y) {
  const int L = m.lineHeight;
  if (L <= 0) return -1;
  // Integer division rounds towards zero, so a point just above the first row still gives 0;
  // only a sum below zero is off the rows.
  const int sum = g.upsideDown ? m.labelRise - y + L + g.height : y + L - L / 2;
  if (sum < 0) return -1;
  return sum / L;
}

BandMapHit HitTestBandMap(const BandMapGeometry& g, const BandMapMetrics& m, const RowOccupancy& rows, int x,
                          int y, BandMapHitUse use) {
  BandMapHit hit;
  if (!CanHit(g, m)) return hit;
  const int c = g.charHeight;
  if (x < m.rulerX) {
    const double z = g.hi - g.lo;
    const double span = m.scaleBottom - m.scaleTop;
    // Linear between the scale ends. For 7.0 to 7.2 on a scale from 40 to 440, y = 140 gives 7.05,
    // or 7.15 upside down.
    const double f = g.upsideDown ? g.lo + (m.scaleBottom - y) * z / span : g.lo + (y - m.scaleTop) * z / span;
    hit.kind = BandMapHit::Kind::kScale;
    // The point may lie above or below the ruler line, where the formula runs past the range.
    hit.frequency = std::clamp(f, g.lo, g.hi);
    return hit;
  }
  if (x <= 5 * c) {
    hit.kind = BandMapHit::Kind::kGap;
    return hit;
  }
  const int row = BandMapLabelRow(g, m, y);
  if (row < 0 || row >= kBandMapRows) return hit;
  const auto r = static_cast<std::size_t>(row);
  const auto take = [&](int column) {
    const int spot = rows.spot[static_cast<std::size_t>(column)][r];
    if (spot < 0) return hit;
    hit.kind = BandMapHit::Kind::kLabel;
    hit.spot = spot;
    hit.row = row;
    hit.column = column;
    return hit;
  };
  const bool first = rows.taken[0][r];
  const bool second = rows.taken[1][r];
  if (!g.twoColumns) {
    if (first && x < 9 * c) return take(0);
    return hit;
  }
  // With a character height of 20 the first column ends at x = 180 for a right click and at 160
  // otherwise.
  const int firstEnd = use == BandMapHitUse::kRightClick ? 9 * c : 8 * c;
  if (x < 9 * c) {
    if (first && x < firstEnd) return take(0);
    return hit;
  }
  // At the same height the second column ends at 270 for the pointer and at 243 for clicks. x =
  // 180 itself belongs to neither column.
  const int secondEnd = use == BandMapHitUse::kPointer ? 9 * c * 3 / 2 : 9 * c * 27 / 20;
  if (9 * c < x && second && x < secondEnd) return take(1);
  return hit;
}

int SpotAtPoint(const BandMapGeometry& g, const BandMapMetrics& m, const RowOccupancy& rows,
                const BandMapSnapshot& snapshot, int x, int y) {
  const BandMapHit hit = HitTestBandMap(g, m, rows, x, y, BandMapHitUse::kRightClick);
  if (hit.kind != BandMapHit::Kind::kLabel || hit.spot >= snapshot.Count()) return -1;
  // The hit holds a snapshot index; the caller needs the frequency-list row stored with that spot.
  return snapshot.spots[static_cast<std::size_t>(hit.spot)].row;
}

RightClickSpot RememberRightClickSpot(const FreqListTable& table, int row) {
  RightClickSpot spot;
  if (row < 1 || row >= table.Count()) return spot;
  spot.row = row;
  spot.call = table.Entry(row).call;
  spot.frequency = table.Entry(row).frequency;
  return spot;
}

// Tries the remembered row first, then scans from row 1. The frequency is compared exactly, which
// works because it was copied from the entry.
int FindRightClickSpot(const FreqListTable& table, const RightClickSpot& spot) {
  if (spot.row < 1) return -1;
  const auto same = [&](int i) {
    const FreqListEntry& e = table.Entry(i);
    return e.call == spot.call && e.frequency == spot.frequency;
  };
  if (spot.row < table.Count() && same(spot.row)) return spot.row;
  for (int i = 1; i < table.Count(); ++i) {
    if (same(i)) return i;
  }
  return -1;
}

}  // namespace qbx
