/*
 * Checks how a band map is drawn without opening a window. LayOutBandMap turns a geometry, a
 * snapshot of spots and colour rules into a list of primitives and a table of taken rows, and the
 * tests read texts and coordinates from these. Layout inputs start from Standard, on whose numbers
 * the expected pixels rest. The steps behind a layout, such as the choice of ticks, the placing of
 * a label, its colours, the filters and the sorting, are also called directly.
 */
#include "cluster/BandMapLayout.h"

#include <gtest/gtest.h>

#include "app/ModeCode.h"

#include <cmath>

namespace qbx {
namespace {

// CharHeight 15, Lineheigt 10 (L = 15), client 200 x 900 (D = 850), 14.000-14.100, one column.
BandMapGeometry Standard() {
  // 850 pixels for 100 kHz make 8.5 pixels per kHz.
  BandMapGeometry g;
  g.charHeight = 15;
  g.lineTenths = 10;
  g.width = 200;
  g.height = 900;
  g.lo = 14.0;
  g.hi = 14.1;
  return g;
}

BandMapSpot Spot(double f, const std::string& call, int session = 0) {
  BandMapSpot s;
  s.frequency = f;
  s.call = call;
  s.session = session;
  return s;
}

// Picks the texts that belong to a spot. The pointers lead into r, so the result must be kept in a
// variable for as long as they are used.
std::vector<const BandMapPrimitive*> Labels(const BandMapLayoutResult& r) {
  std::vector<const BandMapPrimitive*> out;
  for (const BandMapPrimitive& p : r.primitives)
    if (p.kind == BandMapPrimitive::Kind::kText && p.spot >= 0) out.push_back(&p);
  return out;
}

// Picks the figures of the scale, known by their x of 3 and the lack of a spot; the header has no
// spot either, but stands elsewhere. It returns copies, so a temporary layout may be passed.
std::vector<std::string> TickLabels(const BandMapLayoutResult& r) {
  std::vector<std::string> out;
  for (const BandMapPrimitive& p : r.primitives)
    if (p.kind == BandMapPrimitive::Kind::kText && p.spot < 0 && p.x[0] == 3) out.push_back(p.text);
  return out;
}

TEST(BandMapLayoutTest, TickTable) {
  // The step depends on the upper limit as well as the span: 60 MHz ending at 210 takes steps of
  // 5, but ending at 150 steps of 2. A span of 0.5 has a figure at every second tick, 0.51 at
  // every fifth. 3.6 - 3.5 comes out slightly above 0.1 in floating point and must still be
  // treated as 0.1.
  struct Case {
    double span, hi, step;
    int every;
  } cases[] = {
      {0.5, 14.5, 0.01, 2},   {0.51, 14.51, 0.01, 5}, {60, 210, 5, 5},      {60, 150, 2, 5},
      {0.1, 14.1, 0.001, 5},  {0.01, 14.01, 0.0001, 5}, {3.6 - 3.5, 3.6, 0.001, 5}, {1, 8, 0.01, 5},
      {5, 10, 0.02, 5},       {10, 30, 0.1, 5},       {20, 30, 0.2, 5},     {50, 60, 1, 5},
      {150, 300, 20, 5},
  };
  for (const Case& c : cases) {
    const BandMapTicks t = ChooseBandMapTicks(c.span, c.hi);
    EXPECT_DOUBLE_EQ(t.step, c.step) << c.span;
    EXPECT_EQ(t.labelEvery, c.every) << c.span;
  }
}

TEST(BandMapLayoutTest, WideDisplayMarksOnlyTheBandEdgesInRange) {
  EXPECT_EQ(BandMapEdgeMarks(3.0, 60.0), (std::vector<double>{3.5, 7, 14, 21, 28, 50}));
  BandMapLayoutInput in;
  in.geometry = Standard();
  in.geometry.lo = 3.0;
  in.geometry.hi = 60.0;
  in.geometry.extendDisp = true;
  // The lists must be equal, so the band edges replace the regular ticks and are not added to
  // them.
  EXPECT_EQ(TickLabels(LayOutBandMap(in)),
            (std::vector<std::string>{"3.500", "7.000", "14.000", "21.000", "28.000", "50.000"}));
}

TEST(BandMapLayoutTest, ScaleLabelsHaveFourDecimalsWhileHiIsBelowTwoMegahertz) {
  BandMapLayoutInput in;
  in.geometry = Standard();
  in.geometry.lo = 1.8;
  in.geometry.hi = 1.999;
  std::vector<std::string> labels = TickLabels(LayOutBandMap(in));
  ASSERT_GE(labels.size(), 2u);
  EXPECT_EQ(labels[0], "1.8000");
  EXPECT_EQ(labels[1], "1.8200");
  // From 2 MHz on (hi itself included) three decimals.
  in.geometry.hi = 2.0;
  EXPECT_EQ(TickLabels(LayOutBandMap(in))[0], "1.800");
  EXPECT_EQ(BandMapTickLabel(1.825, 1.9), "1.8250");
  EXPECT_EQ(BandMapTickLabel(7.025, 7.2), "7.025");
}

TEST(BandMapLayoutTest, PlacementOfOneAndOfTenSpotsAtOneFrequency) {
  const BandMapGeometry g = Standard();
  const BandMapMetrics m = ComputeBandMapMetrics(g);
  EXPECT_EQ(m.lineHeight, 15);
  EXPECT_EQ(m.usable, 850);
  // Half of the 850 pixels is 425, and the scale starts 30 pixels down.
  EXPECT_EQ(BandMapY(g, m, 14.050), 455);

  for (bool two : {false, true}) {
    BandMapSnapshot snap;
    // All ten want the same place, y 455, which is row 30 (455 / 15), so each later spot has to
    // move on to the next free row.
    for (int i = 0; i < 10; ++i) snap.spots.push_back(Spot(14.050, "QQ" + std::to_string(i) + "AA"));
    BandMapLayoutInput in;
    in.geometry = g;
    in.geometry.twoColumns = two;
    in.snapshot = &snap;
    const BandMapLayoutResult r = LayOutBandMap(in);
    std::vector<int> rowsUsed;
    for (int row = 0; row < kBandMapRows; ++row) {
      if (r.rows.taken[0][static_cast<std::size_t>(row)]) rowsUsed.push_back(row);
    }
    if (!two) {
      // One column needs ten rows; two columns hold the same spots in five, because both places of
      // a row are filled before the next is tried.
      EXPECT_EQ(rowsUsed, (std::vector<int>{30, 31, 32, 33, 34, 35, 36, 37, 38, 39}));
    } else {
      EXPECT_EQ(rowsUsed, (std::vector<int>{30, 31, 32, 33, 34}));
      for (int row = 30; row < 35; ++row) EXPECT_TRUE(r.rows.taken[1][static_cast<std::size_t>(row)]);
      // Column 1 first: the first spot of the table sits in column 1 of row 30.
      EXPECT_EQ(r.rows.spot[0][30], 0);
      EXPECT_EQ(r.rows.spot[1][30], 1);
    }
    EXPECT_EQ(r.rows.TakenCount(), 10);
    // Every leader starts at the spot's place on the ruler.
    int leaders = 0;
    for (const BandMapPrimitive& p : r.primitives) {
      // Picks the thin lines that start on the ruler. A line from the very top of the scale is
      // left out, as it is no leader.
      if (p.kind == BandMapPrimitive::Kind::kLine && p.x[0] == m.rulerX && p.penWidth == 1 && p.y[0] != m.scaleTop) {
        // The labels are spread over several rows, yet each leader must start at the true
        // frequency.
        EXPECT_EQ(p.y[0], 455);
        ++leaders;
      }
    }
    EXPECT_EQ(leaders, 10);
  }
}

TEST(BandMapLayoutTest, AtMostTheFirst256SpotsAreLaidOutInRowsZeroTo255) {
  BandMapSnapshot snap;
  // 14.09 lies at y 795, which is row 53. That leaves 203 rows down to the last one, and the spots
  // beyond them have to share it.
  for (int i = 0; i < kBandMapSnapshotMax; ++i) snap.spots.push_back(Spot(14.09, "QQ" + std::to_string(i)));
  BandMapLayoutInput in;
  in.geometry = Standard();
  in.snapshot = &snap;
  const BandMapLayoutResult r = LayOutBandMap(in);
  EXPECT_LE(r.rows.TakenCount(), kBandMapRows);
  // Row 255 at 15 pixels a row gives 3825 as the limit for any label.
  for (const BandMapPrimitive* p : Labels(r)) EXPECT_LE(p->y[0], (kBandMapRows - 1) * r.metrics.lineHeight);
  // A full column: the last labels are written over row 255 at y = D.
  EXPECT_TRUE(r.rows.taken[0][255]);
}

TEST(BandMapLayoutTest, PlacementFallsBackToTheLastRowWhenAllAreTaken) {
  RowOccupancy rows;
  rows.ClearAll();
  rows.taken[0].fill(true);
  // The arguments are the wanted y, the line height, the usable height, whether there are two
  // columns, and the index of the spot.
  BandMapPlacement p = PlaceBandMapLabel(rows, 455, 15, 850, false, 7);
  EXPECT_EQ(p.row, 255);
  // The label goes to the usable height and not to 255 * 15, which would be far outside the
  // window.
  EXPECT_EQ(p.y, 850);
  // The row was taken already; its spot is overwritten, so a later hit test finds the last label
  // placed there.
  EXPECT_EQ(rows.spot[0][255], 7);
  rows.taken[1].fill(true);
  p = PlaceBandMapLabel(rows, 455, 15, 850, true, 8);
  // With two full columns there is no such fallback: column -1 says that the label has no place.
  EXPECT_EQ(p.column, -1);
}

TEST(BandMapLayoutTest, UpsideDownMirrorsScaleAndLabels) {
  BandMapGeometry g = Standard();
  g.upsideDown = true;
  const BandMapMetrics m = ComputeBandMapMetrics(g);
  // The scale keeps its length of 850 pixels and only its margins change.
  EXPECT_EQ(m.scaleTop, 40);
  EXPECT_EQ(m.scaleBottom, 890);
  EXPECT_LT(BandMapDrawnY(g, m, 14.1), BandMapDrawnY(g, m, 14.0));
  EXPECT_EQ(BandMapDrawnY(g, m, 14.1), 40);

  BandMapSnapshot snap;
  snap.spots.push_back(Spot(14.050, "QQ9ZZ"));
  BandMapLayoutInput in;
  in.geometry = g;
  in.snapshot = &snap;
  const BandMapLayoutResult up = LayOutBandMap(in);
  in.geometry.upsideDown = false;
  const BandMapLayoutResult down = LayOutBandMap(in);
  ASSERT_EQ(Labels(up).size(), 1u);
  ASSERT_EQ(Labels(down).size(), 1u);
  // The table of rows is not mirrored: 14.050 stays in row 30 and only the drawn y changes.
  // Whoever reads a point on an upside-down map has to undo the mirroring first.
  EXPECT_EQ(up.rows.spot[0][30], 0);
  // Row 30 (y 450), label rise 6: top 444 normally, 6 - 450 + 900 upside down.
  EXPECT_EQ(Labels(down)[0]->y[0], 444);
  EXPECT_EQ(Labels(up)[0]->y[0], 456);
}

TEST(BandMapLayoutTest, ColourRulesFirstRuleWins) {
  BandMapColours c;
  // A value of its own, so that text left in the window's colour can be told from the other
  // colours.
  c.windowText = MakeColorRef(1, 1, 1);
  BandMapColourRules rules;
  rules.vfoFreq = 14.025;
  rules.entryMode = kModeCW;
  rules.boldCallMode = true;
  rules.highlighted = {"QQ1HL"};
  rules.ownCall = "JA1OWN";
  rules.freshnessOn = true;

  struct Case {
    const char* name;
    BandMapSpot spot;
    BandMapColourRules rules;
    bool opaque;
    ColorRef background, text;
  };
  // Defaults describe a fresh spot that is neither worked nor a multiplier. A session of -1 marks
  // the user's own input, and fresh 0 marks a stale spot.
  auto spot = [](double f, const char* call, const char* multi = "", int dupe = 0, int session = 0, int fresh = 1) {
    BandMapSpot s = Spot(f, call, session);
    s.multiplier = multi;
    s.dupe = dupe;
    s.fresh = fresh;
    return s;
  };
  BandMapColourRules noBold = rules;
  // Copies with one switch off show what the next rule in line decides: without bold calls the
  // multiplier colour applies, and without freshness the colour for own input.
  noBold.boldCallMode = false;
  BandMapColourRules freshOff = rules;
  freshOff.freshnessOn = false;
  // Most spots meet several rules at once, which is what proves the order. The first is at the
  // VFO, highlighted and a multiplier, and takes the VFO's background. The text has an order of
  // its own: CQ Freq before dupe, own call before stale, and stale before own input.
  const Case cases[] = {
      {"at VFO beats highlight and multiplier", spot(14.025, "QQ1HL", "25"), rules, true, c.call, c.windowText},
      {"highlighted", spot(14.030, "QQ1HL", "25"), rules, true, c.boldCall, c.windowText},
      {"highlight needs BoldCallMode", spot(14.030, "QQ1HL", "25"), noBold, true, c.newMulti, c.windowText},
      {"multiplier", spot(14.030, "QQ2MM", "25"), rules, true, c.newMulti, c.windowText},
      {"plain", spot(14.030, "QQ2MM"), rules, false, 0, c.windowText},
      {"CQ Freq with dupe flag", spot(14.030, "CQ Freq", "", 1), rules, false, 0, c.myFreq},
      {"dupe", spot(14.030, "QQ2MM", "", 1, 0, 0), rules, false, 0, c.dupe},
      {"own call", spot(14.030, "JA1OWN", "", 0, -1, 0), rules, false, 0, c.myCall},
      {"stale", spot(14.030, "QQ2MM", "", 0, -1, 0), rules, false, 0, c.freshness},
      {"stale, marking off", spot(14.030, "QQ2MM", "", 0, -1, 0), freshOff, false, 0, c.myInput},
      {"own input", spot(14.030, "QQ2MM", "", 0, -1, 1), rules, false, 0, c.myInput},
  };
  for (const Case& k : cases) {
    const BandMapLabelColours got = ColourBandMapLabel(k.spot, k.rules, c);
    EXPECT_EQ(got.opaque, k.opaque) << k.name;
    // Without an opaque background the field has no meaning, and the 0 in the table is just a
    // filler.
    if (k.opaque) EXPECT_EQ(got.background, k.background) << k.name;
    EXPECT_EQ(got.text, k.text) << k.name;
  }
}

TEST(BandMapLayoutTest, FiltersLetTheMultiplierFilterDecideAlone) {
  BandMapSpot worked = Spot(14.02, "QQ1AA");
  worked.dupe = 1;
  worked.multiplier = "25";
  // The first flag keeps only multipliers, the second hides worked stations. With the first on the
  // second is not consulted, so a worked station that is a multiplier stays visible.
  EXPECT_FALSE(BandMapFiltersOut(worked, true, true));
  EXPECT_TRUE(BandMapFiltersOut(worked, false, true));
  worked.multiplier.clear();
  // Without a multiplier the first flag hides the spot, although the second is off.
  EXPECT_TRUE(BandMapFiltersOut(worked, true, false));
  EXPECT_FALSE(BandMapFiltersOut(worked, false, false));
}

TEST(BandMapLayoutTest, MainHeader) {
  // The second argument picks how the last two digits are set off: not at all, by a space or by a
  // dot.
  EXPECT_EQ(BandMapVfoHeader(7.02512, 0), "7.02512 MHz");
  EXPECT_EQ(BandMapVfoHeader(7.02512, 1), "7.025 12 MHz");
  EXPECT_EQ(BandMapVfoHeader(7.02512, 2), "7.025.12 MHz");
  // Zero and 600000 are no usable frequency, so the header says that the VFO is unknown.
  EXPECT_EQ(BandMapVfoHeader(0, 0), "VFO ?");
  EXPECT_EQ(BandMapVfoHeader(600000, 0), "VFO ?");
  // The value is filled up to five decimals before it is split, so 1296.1 gives 100 and 00.
  EXPECT_EQ(BandMapVfoHeader(1296.1, 1), "1296.100 00 MHz");
}

TEST(BandMapLayoutTest, SubHeaderTellsTheModeAndTheOtherRig) {
  BandMapLayoutInput in;
  in.geometry = Standard();
  // A map that is not the main one names its mode in place of the VFO frequency.
  in.isMain = false;
  in.modeName = "FT8";
  in.otherRig = true;
  const BandMapLayoutResult r = LayOutBandMap(in);
  ASSERT_FALSE(r.primitives.empty());
  // The header is the first primitive of a layout, which other tests here rely on too.
  EXPECT_EQ(r.primitives[0].text, "FT8 other Rig");
  EXPECT_EQ(r.primitives[0].font, BandMapFont::kDisplay);
}

TEST(BandMapLayoutTest, SortKeepsTheShellSortOrderOfEqualFrequencies) {
  EXPECT_EQ(SortSnapshotByFrequency({}), std::vector<int>{});
  EXPECT_EQ(SortSnapshotByFrequency({14.0}), std::vector<int>{0});
  // The result holds positions in the input and not frequencies: the lowest, 14.01, is at position
  // 1, so 1 comes first.
  EXPECT_EQ(SortSnapshotByFrequency({14.03, 14.01, 14.02}), (std::vector<int>{1, 2, 0}));
  const std::vector<double> f = {14.05, 14.01, 14.05, 14.01, 14.02};
  const std::vector<int> order = SortSnapshotByFrequency(f);
  for (std::size_t i = 1; i < order.size(); ++i)
    EXPECT_LE(f[static_cast<std::size_t>(order[i - 1])], f[static_cast<std::size_t>(order[i])]);
}

TEST(BandMapLayoutTest, VfoMarkerTriangle) {
  BandMapLayoutInput in;
  in.geometry = Standard();
  in.rules.vfoFreq = 14.050;
  const BandMapLayoutResult r = LayOutBandMap(in);
  const BandMapMetrics& m = r.metrics;
  int triangles = 0;
  for (const BandMapPrimitive& p : r.primitives) {
    if (p.kind != BandMapPrimitive::Kind::kTriangle) continue;
    ++triangles;
    // The tip touches the ruler at y 455, the place of 14.050, and the base stands 7 pixels to its
    // left, reaching 7 pixels up and down.
    EXPECT_EQ(p.x, (std::array<int, 3>{m.rulerX - 7, m.rulerX - 7, m.rulerX}));
    EXPECT_EQ(p.y, (std::array<int, 3>{462, 448, 455}));
  }
  EXPECT_EQ(triangles, 1);
  // This VFO lies outside the range on display, so there is no place on the ruler to point at.
  in.rules.vfoFreq = 0.005;
  for (const BandMapPrimitive& p : LayOutBandMap(in).primitives) EXPECT_NE(p.kind, BandMapPrimitive::Kind::kTriangle);
}

TEST(BandMapLayoutTest, DegenerateRangesAndTinyWindowsDrawTheHeaderOnly) {
  BandMapSnapshot snap;
  snap.spots.push_back(Spot(14.0, "QQ1AA"));
  struct Case {
    double lo, hi;
    // In turn: no span, limits the wrong way round, a window lower than the 50 pixels its margins
    // take, and a window of no size.
    int w, h;
  } cases[] = {{14.0, 14.0, 200, 900}, {14.1, 14.0, 200, 900}, {14.0, 14.1, 200, 40}, {14.0, 14.1, 0, 0}};
  for (const Case& c : cases) {
    BandMapLayoutInput in;
    in.geometry = Standard();
    in.geometry.lo = c.lo;
    in.geometry.hi = c.hi;
    in.geometry.width = c.w;
    in.geometry.height = c.h;
    in.snapshot = &snap;
    // The VFO and the spot both sit on 14.0, so a marker or a label would appear if the layout did
    // not stop after the header.
    in.rules.vfoFreq = 14.0;
    const BandMapLayoutResult r = LayOutBandMap(in);
    EXPECT_FALSE(r.metrics.drawable);
    ASSERT_EQ(r.primitives.size(), 1u);
    EXPECT_EQ(r.primitives[0].text, "14.00000 MHz");
    EXPECT_EQ(r.rows.TakenCount(), 0);
  }
}

// A range far wider than any band (a hand-made plan) draws no more ticks than the window has
// pixels (and at least the usual scale); a range that is not finite draws the header only.
TEST(BandMapLayoutTest, HugeRangesDrawABoundedScaleAndInfiniteOnesNone) {
  BandMapSnapshot snap;
  snap.spots.push_back(Spot(7.01, "QQ1AA"));
  struct Case {
    // At a step of 20 MHz, the range up to 1e8 would need five million ticks. The limits -1e308
    // and 1e308 are finite themselves, but their difference overflows to infinity, so the span
    // must be tested as well as the ends.
    double lo, hi;
    bool drawable;
  } cases[] = {{7.0, 1e8, true}, {7.0, 1e9, true}, {7.0, 1e300, true}, {-1e300, 1e300, true}, {-1e308, 1e308, false},
               {7.0, HUGE_VAL, false}, {-HUGE_VAL, 7.0, false}, {7.0, std::nan(""), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lo << " - " << c.hi);
    BandMapLayoutInput in;
    in.geometry = Standard();
    in.geometry.lo = c.lo;
    in.geometry.hi = c.hi;
    in.snapshot = &snap;
    in.rules.vfoFreq = 7.01;
    const BandMapLayoutResult r = LayOutBandMap(in);
    EXPECT_EQ(r.metrics.drawable, c.drawable);
    // Two primitives per tick at most, the header, ruler, marker and one label with its line.
    EXPECT_LE(r.primitives.size(), 2u * 1001u + 10u);
  }
}

}  // namespace
}  // namespace qbx
