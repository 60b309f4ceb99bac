// Where a point of a band map lies: the scale with its frequency, the gap, the label columns
// as the left click, the pointer and the right click read them, upside down too, and the
// right-clicked entry found again after the list changed.
#include "cluster/BandMapHit.h"

#include <gtest/gtest.h>

#include "cluster/FreqListTable.h"

namespace qbx {
namespace {

// The character height, which is also the unit for x here, because the limits of the scale, the
// gap and the label columns are measured in it.
constexpr int c = 15;

BandMapGeometry Geometry(bool twoColumns = false, bool upsideDown = false) {
  BandMapGeometry g;
  g.charHeight = c;
  g.lineTenths = 10;
  g.width = 200;
  g.height = 900;
  g.lo = 7.0;
  g.hi = 7.2;
  g.twoColumns = twoColumns;
  g.upsideDown = upsideDown;
  return g;
}

// A y inside label row r as the hit test reads it.
int RowY(const BandMapGeometry& g, int r) { return g.upsideDown ? 921 - r * 15 - 5 : r * 15; }

TEST(BandMapHit, ScaleClicksAreLimitedToTheRange) {
  for (bool upside : {false, true}) {
    const BandMapGeometry g = Geometry(false, upside);
    const BandMapMetrics m = ComputeBandMapMetrics(g);
    ASSERT_EQ(m.lineHeight, 15);
    RowOccupancy rows;
    rows.ClearAll();
    // Upside down, the low end of the range lies at the bottom, so the two points trade places
    // while the expected frequencies stay the same.
    const int lowY = upside ? m.scaleBottom + 1 : m.scaleTop - 1;
    const int highY = upside ? m.scaleTop - 1 : m.scaleBottom + 1;
    const BandMapHit low = HitTestBandMap(g, m, rows, 10, lowY, BandMapHitUse::kLeftClick);
    const BandMapHit high = HitTestBandMap(g, m, rows, 10, highY, BandMapHitUse::kLeftClick);
    EXPECT_EQ(low.kind, BandMapHit::Kind::kScale);
    EXPECT_DOUBLE_EQ(low.frequency, 7.0) << upside;
    EXPECT_DOUBLE_EQ(high.frequency, 7.2) << upside;
    const int midY = (m.scaleTop + m.scaleBottom) / 2;
    // About 850 pixels share 0.2 MHz, some 0.00024 MHz each, so the tolerance allows for about
    // four pixels of rounding.
    EXPECT_NEAR(HitTestBandMap(g, m, rows, 10, midY, BandMapHitUse::kPointer).frequency, 7.1, 0.001);
    // The gap includes x 75, and at 90 the label column begins. No row is taken there, so the
    // answer is kNone and not a label.
    EXPECT_EQ(HitTestBandMap(g, m, rows, 5 * c, midY, BandMapHitUse::kLeftClick).kind, BandMapHit::Kind::kGap);
    EXPECT_EQ(HitTestBandMap(g, m, rows, 6 * c, midY, BandMapHitUse::kLeftClick).kind, BandMapHit::Kind::kNone);
  }
}

TEST(BandMapHit, DegenerateWindowsReportNoHit) {
  struct Case {
    double lo, hi;
    int height;
  };
  // In turn: a range with no width, a lower limit of zero, a negative one, and a window with
  // hardly any height.
  const Case cases[] = {{7.0, 7.0, 900}, {0.0, 7.2, 900}, {-1.0, 7.2, 900}, {7.0, 7.2, 50}};
  for (const Case& k : cases) {
    BandMapGeometry g = Geometry(false, true);
    g.lo = k.lo;
    g.hi = k.hi;
    g.height = k.height;
    BandMapMetrics m = ComputeBandMapMetrics(g);
    // Turning y into a frequency divides by the height of the scale, so zero has to be caught
    // before that.
    if (k.height == 50) m.scaleBottom = m.scaleTop;  // a scale of no height
    RowOccupancy rows;
    rows.ClearAll();
    for (int y : {0, 20, 40, 60}) {
      EXPECT_EQ(HitTestBandMap(g, m, rows, 10, y, BandMapHitUse::kLeftClick).kind, BandMapHit::Kind::kNone)
          << k.lo << " " << k.hi << " " << k.height;
    }
  }
}

TEST(BandMapHit, LabelColumnsByUse) {
  using U = BandMapHitUse;
  struct Case {
    bool twoColumns;
    int x;
    U use;
    int column;  // -1 none
  };
  // The uses read the columns with different widths. With two columns, x 127 (17 * 15 / 2) is a
  // label for the right click alone, and x 195 for the pointer alone. With one column, x 135 is
  // already past the label for a left click.
  const Case cases[] = {
      {false, 6 * c, U::kLeftClick, 0},       {false, 9 * c, U::kLeftClick, -1},
      {false, 6 * c, U::kRightClick, 0},      {false, 12 * c, U::kPointer, -1},
      {true, 17 * c / 2, U::kLeftClick, -1},  {true, 17 * c / 2, U::kPointer, -1},
      {true, 17 * c / 2, U::kRightClick, 0},  {true, 6 * c, U::kLeftClick, 0},
      {true, 9 * c, U::kRightClick, -1},      {true, 10 * c, U::kLeftClick, 1},
      {true, 10 * c, U::kPointer, 1},         {true, 10 * c, U::kRightClick, 1},
      {true, 13 * c, U::kLeftClick, -1},      {true, 13 * c, U::kPointer, 1},
      {true, 13 * c, U::kRightClick, -1},
  };
  for (bool upside : {false, true}) {
    for (const Case& k : cases) {
      const BandMapGeometry g = Geometry(k.twoColumns, upside);
      const BandMapMetrics m = ComputeBandMapMetrics(g);
      RowOccupancy rows;
      rows.ClearAll();
      // Both columns of row 30 are taken, with different spot numbers, so the number returned
      // tells which column was read: 4 for the first, 7 for the second.
      rows.taken[0][30] = rows.taken[1][30] = true;
      rows.spot[0][30] = 4;
      rows.spot[1][30] = 7;
      const BandMapHit hit = HitTestBandMap(g, m, rows, k.x, RowY(g, 30), k.use);
      const int expected = k.column < 0 ? -1 : (k.column == 0 ? 4 : 7);
      EXPECT_EQ(hit.spot, expected) << k.twoColumns << " x=" << k.x << " use=" << static_cast<int>(k.use)
                                    << " upside=" << upside;
      // The neighbouring rows are free.
      EXPECT_EQ(HitTestBandMap(g, m, rows, k.x, RowY(g, 31), k.use).spot, -1);
    }
  }
}

// Every label the paint draws is found under its own text, the same by all three uses, in
// either orientation.
TEST(BandMapHit, PaintedLabelsAreFoundUnderTheirText) {
  BandMapSnapshot snapshot;
  for (int i = 0; i < 24; ++i) {
    BandMapSpot s;
    // Neighbours are 0.4 kHz apart, about 1.7 pixels, while a row is 15 pixels high, so some nine
    // spots compete for each row.
    s.frequency = 7.010 + 0.0004 * i;  // crowded: rows fill and the second column is used
    s.call = "QQ" + std::to_string(i) + "ZZ";
    // Set apart from the index i, so that SpotAtPoint returning an index in place of the row would
    // show.
    s.row = 100 + i;
    snapshot.spots.push_back(s);
  }
  for (bool upside : {false, true}) {
    BandMapLayoutInput in;
    in.geometry = Geometry(true, upside);
    in.snapshot = &snapshot;
    const BandMapLayoutResult out = LayOutBandMap(in);
    int labels = 0;
    for (const BandMapPrimitive& p : out.primitives) {
      // Figures of the scale are texts too, but carry a negative spot.
      if (p.kind != BandMapPrimitive::Kind::kText || p.spot < 0) continue;
      ++labels;
      // A point a little inside the label's upper left corner, in window coordinates as a mouse
      // event would give it.
      const int x = p.x[0] + 5, y = p.y[0] + c / 2;
      for (BandMapHitUse use : {BandMapHitUse::kLeftClick, BandMapHitUse::kPointer, BandMapHitUse::kRightClick}) {
        // The hit test is given the metrics and rows of this very layout; with those of another
        // one it would name the wrong spots.
        EXPECT_EQ(HitTestBandMap(in.geometry, out.metrics, out.rows, x, y, use).spot, p.spot)
            << p.text << " upside=" << upside;
      }
      EXPECT_EQ(SpotAtPoint(in.geometry, out.metrics, out.rows, snapshot, x, y), 100 + p.spot);
    }
    // Guards the loop above, which would pass without checking anything if no label were drawn.
    EXPECT_EQ(labels, 24);
  }
}

TEST(BandMapHit, SpotAtPointIsMinusOneOffTheLabels) {
  const BandMapGeometry g = Geometry();
  const BandMapMetrics m = ComputeBandMapMetrics(g);
  RowOccupancy rows;
  rows.ClearAll();
  BandMapSnapshot snapshot;
  snapshot.spots.resize(1);
  snapshot.spots[0].row = 9;
  rows.taken[0][30] = true;
  // The table of rows holds the index 0, and SpotAtPoint follows it to the spot and returns that
  // spot's own row, 9.
  rows.spot[0][30] = 0;
  EXPECT_EQ(SpotAtPoint(g, m, rows, snapshot, 6 * c, RowY(g, 30)), 9);
  // These three points are on the scale, in the gap and on a free row.
  EXPECT_EQ(SpotAtPoint(g, m, rows, snapshot, 10, RowY(g, 30)), -1);
  EXPECT_EQ(SpotAtPoint(g, m, rows, snapshot, 5 * c, RowY(g, 30)), -1);
  EXPECT_EQ(SpotAtPoint(g, m, rows, snapshot, 6 * c, RowY(g, 20)), -1);
  // The rows may be older than the snapshot. Index 3 with a single spot must give -1 and not read
  // past the end.
  rows.spot[0][30] = 3;  // an index the snapshot no longer holds
  EXPECT_EQ(SpotAtPoint(g, m, rows, snapshot, 6 * c, RowY(g, 30)), -1);
}

TEST(BandMapHit, RightClickedEntryIsFoundAgainAfterTheListChanged) {
  // The table's clock reads this variable by reference, so it is declared first and outlives the
  // table.
  std::int64_t now = 1'700'000'000;
  FreqListTable table{[&now] { return now; }, FreqListSettings{}};
  table.Start(1);
  for (const char* call : {"QQ1AA", "QQ2BB", "QQ9ZZ", "QQ3CC"}) {
    FreqListEntry e;
    e.call = call;
    // Count grows with each entry, so every frequency is different.
    e.frequency = 14.025 + 0.001 * table.Count();
    table.AppendLoaded(e);
  }
  // Row 0 belongs to the rig, which puts the third call loaded in row 3.
  const RightClickSpot spot = RememberRightClickSpot(table, 3);
  ASSERT_EQ(spot.call, "QQ9ZZ");
  EXPECT_EQ(FindRightClickSpot(table, spot), 3);
  // The entry is looked up by what was remembered of it and not by its old row, which now holds
  // QQ3CC.
  table.Delete(1);  // an expiry shifts the rows up
  EXPECT_EQ(FindRightClickSpot(table, spot), 2);
  // QQ3CC moves up into row 2, and must not be taken for the entry that was there.
  table.Delete(2);
  EXPECT_EQ(FindRightClickSpot(table, spot), -1);
  // Empty space and the rig's own row name no entry.
  EXPECT_EQ(FindRightClickSpot(table, RememberRightClickSpot(table, -1)), -1);
  // The rig's row and a row past the end are both remembered as no entry, so the search finds
  // nothing.
  EXPECT_EQ(FindRightClickSpot(table, RememberRightClickSpot(table, 0)), -1);
  EXPECT_EQ(FindRightClickSpot(table, RememberRightClickSpot(table, 99)), -1);
}

}  // namespace
}  // namespace qbx
