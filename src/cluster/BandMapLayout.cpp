/*
 * Works out a band map as a list of drawing primitives, without drawing anything. LayOutBandMap
 * computes the metrics, then adds header, scale, VFO marker and finally the spots by rising
 * frequency. Each spot is filtered, mapped to a y, given a free row and coloured. Rows are always
 * assigned in upright coordinates, and an upside-down window is mirrored only when the primitives
 * are made. The metrics and row table in the result are what hit testing later reads, so both must
 * come from the same layout.
 */
#include "cluster/BandMapLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cluster/FreqListText.h"
#include "dupe/DupeSearchCall.h"

namespace qbx {

namespace {

// Span boundaries of the tick table are met within this much (a span like 3.6 - 3.5 is a
// hair above 0.1 in binary and still counts as 0.1).
constexpr double kSpanSlack = 1e-9;

// The fewest ticks a scale may always draw, however short the window.
constexpr double kBandMapMinTickCap = 1000;

// The format must take exactly one double; text beyond 63 characters is cut off.
std::string Printf(const char* format, double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, value);
  return buf;
}

BandMapPrimitive Line(int x1, int y1, int x2, int y2, int width, ColorRef colour) {
  BandMapPrimitive p;
  p.kind = BandMapPrimitive::Kind::kLine;
  p.x = {x1, x2, 0};
  p.y = {y1, y2, 0};
  p.penWidth = width;
  p.colour = colour;
  return p;
}

BandMapPrimitive Text(int x, int y, std::string text, ColorRef colour, BandMapFont font = BandMapFont::kDisplay) {
  BandMapPrimitive p;
  p.kind = BandMapPrimitive::Kind::kText;
  p.x = {x, 0, 0};
  p.y = {y, 0, 0};
  p.text = std::move(text);
  p.colour = colour;
  p.font = font;
  return p;
}

// The match is exact, including case, and a name listed here gets its text colour ahead of the
// other text rules.
bool IsMarkerName(const std::string& call) {
  return call == "My Freq" || call == "CQ Freq" || call == "CQ1 Freq" || call == "CQ2 Freq";
}

}  // namespace

BandMapMetrics ComputeBandMapMetrics(const BandMapGeometry& g) {
  BandMapMetrics m;
  const int ch = g.charHeight;
  m.lineHeight = ch * g.lineTenths / 10;
  m.labelX = 5 * ch;
  m.secondX = 9 * ch;
  m.labelRise = (8 * ch / 10) / 2;
  // Leaves room for the longest scale label plus one character, at half the character height each.
  // For hi = 7.2 and a height of 20, "7.200" gives (5 + 1) * 20 / 2 = 60.
  m.rulerX = (static_cast<int>(Printf("%.3f", g.hi).size()) + 1) * ch / 2;
  // This equals scaleBottom - scaleTop in both orientations, so one frequency mapping serves both.
  m.usable = g.height - 2 * m.lineHeight - 20;
  if (g.upsideDown) {
    m.scaleTop = 40;
    m.scaleBottom = g.height - 2 * m.lineHeight + 20;
  } else {
    m.scaleTop = 2 * m.lineHeight;
    m.scaleBottom = g.height - 20;
  }
  // A range that is not finite (or whose span is not) has no scale.
  m.drawable = std::isfinite(g.hi - g.lo) && g.hi - g.lo > 0 && m.usable > 0 && m.lineHeight > 0;
  return m;
}

// Gives the upright y, starting two lines below the top. With 7.0 to 7.5, 400 usable pixels and a
// line height of 20, 7.25 lands at 200 + 40 = 240. An empty or NaN span gives the top of the
// scale.
int BandMapY(const BandMapGeometry& g, const BandMapMetrics& m, double f) {
  const double z = g.hi - g.lo;
  if (!(z > 0)) return 2 * m.lineHeight;
  const double y = (f - g.lo) * m.usable / z;
  if (std::isnan(y)) return 2 * m.lineHeight;
  // Far outside the scale (a VFO on another band) the point is only clamped to stay an int.
  return static_cast<int>(std::clamp(y, -1e6, 1e6)) + 2 * m.lineHeight;
}

int BandMapDrawnY(const BandMapGeometry& g, const BandMapMetrics& m, double f) {
  const int y = BandMapY(g, m, f);
  return g.upsideDown ? MirrorBandMapY(g, y) : y;
}

// Returns the tick step in MHz and how many ticks lie between labels. The first bound that fits
// wins, so they must stay in rising order. A span of 0.2 gets ticks of 0.01 with every second one
// labelled.
BandMapTicks ChooseBandMapTicks(double span, double hi) {
  const auto upTo = [span](double bound) { return span <= bound + kSpanSlack; };
  if (upTo(0.01)) return {0.0001, 5};
  if (upTo(0.1)) return {0.001, 5};
  if (upTo(0.5)) return {0.01, 2};
  if (upTo(1)) return {0.01, 5};
  if (upTo(5)) return {0.02, 5};
  if (upTo(10)) return {0.1, 5};
  if (upTo(20)) return {0.2, 5};
  if (upTo(50)) return {1, 5};
  if (upTo(100)) return {hi < 200 ? 2.0 : 5.0, 5};
  return {20, 5};
}

std::string BandMapTickLabel(double f, double hi) { return Printf(hi < 2 ? "%.4f" : "%.3f", f); }

// Both limits count as inside, so a range starting at 3.5 still shows that mark.
std::vector<double> BandMapEdgeMarks(double lo, double hi) {
  std::vector<double> out;
  for (double f : {1.8, 3.5, 7.0, 14.0, 21.0, 28.0, 50.0, 144.0, 430.0, 1200.0, 2400.0}) {
    if (lo <= f && f <= hi) out.push_back(f);
  }
  return out;
}

// Returns indices into the input, which stays unchanged: {14.1, 7.0, 21.2} gives {1, 0, 2}. Each
// gap is repeated until nothing swaps, and the last gap of 1 guarantees full order. Swaps over
// larger gaps can change the order of equal frequencies.
std::vector<int> SortSnapshotByFrequency(const std::vector<double>& frequencies) {
  std::vector<double> f = frequencies;
  const int n = static_cast<int>(f.size());
  std::vector<int> order(f.size());
  for (int i = 0; i < n; ++i) order[static_cast<std::size_t>(i)] = i;
  if (n < 2) return order;
  for (int gap = n / 2; gap >= 1; gap /= 2) {
    bool swapped = true;
    while (swapped) {
      swapped = false;
      for (int j = 0; j < n - gap; ++j) {
        const auto a = static_cast<std::size_t>(j), b = static_cast<std::size_t>(j + gap);
        if (f[a] > f[b]) {
          std::swap(f[a], f[b]);
          std::swap(order[a], order[b]);
          swapped = true;
        }
      }
    }
  }
  return order;
}

int RowOccupancy::TakenCount() const {
  int n = 0;
  for (const auto& column : taken) n += static_cast<int>(std::count(column.begin(), column.end(), true));
  return n;
}

// Finds the nearest free row at or below the wanted one and records the spot there. With a line
// height of 20, y0 = 47 starts at row 2, y = 40; if that is taken, it moves to row 3, y = 60. In
// two-column mode a row with only its first column taken is used before moving on. The line height
// must be above zero, which the drawable check ensures in LayOutBandMap.
BandMapPlacement PlaceBandMapLabel(RowOccupancy& rows, int y0, int lineHeight, int usable, bool twoColumns,
                                   int spotIndex) {
  BandMapPlacement p;
  auto& col1 = rows.taken[0];
  auto& col2 = rows.taken[1];
  int row = std::clamp(y0 / lineHeight, 0, kBandMapRows - 1);
  int y = (y0 % lineHeight == 0) ? y0 : row * lineHeight;
  const auto r = [&row] { return static_cast<std::size_t>(row); };
  const auto busy = [&] { return twoColumns ? (col1[r()] && col2[r()]) : col1[r()]; };
  if (col1[r()]) {
    y = row * lineHeight;
    // The bound has to be tested first, because busy() indexes the columns with row.
    while (row < kBandMapRows && busy()) {
      ++row;
      y += lineHeight;
    }
    if (row >= kBandMapRows) {
      row = kBandMapRows - 1;
      y = usable;
    }
  }
  p.row = row;
  p.y = y;
  if (!col1[r()]) {
    p.column = 0;
  } else if (twoColumns && !col2[r()]) {
    p.column = 1;
  } else if (!twoColumns) {
    p.column = 0;  // the last row once every row is taken: written over
  } else {
    return p;      // both columns of the last row taken: not drawn
  }
  rows.taken[static_cast<std::size_t>(p.column)][r()] = true;
  // When a label is written over the last row, this replaces the earlier index, so a click finds
  // the later spot.
  rows.spot[static_cast<std::size_t>(p.column)][r()] = spotIndex;
  return p;
}

bool BandMapFiltersOut(const BandMapSpot& spot, bool newMultiOnly, bool notWorkedOnly) {
  // This filter decides alone when on; the not-worked setting is then ignored.
  if (newMultiOnly) return spot.multiplier.empty();
  return notWorkedOnly && spot.dupe != 0;
}

// Background and text are chosen by separate chains, and the first match wins in each. A spot on
// the VFO's frequency that is also a new multiplier gets the call background, while its text can
// still show it as a dupe.
BandMapLabelColours ColourBandMapLabel(const BandMapSpot& spot, const BandMapColourRules& rules,
                                       const BandMapColours& colours) {
  BandMapLabelColours c;
  const auto highlighted = [&] {
    if (!rules.boldCallMode) return false;
    return std::any_of(rules.highlighted.begin(), rules.highlighted.end(), [&](const std::string& h) {
      return !h.empty() && CompareCall(h, spot.call) == 0;
    });
  };
  if (IsOnSameFrequency(rules.vfoFreq, spot.frequency, rules.entryMode)) {
    c.opaque = true;
    c.background = colours.call;
    c.atVfo = true;
  } else if (highlighted()) {
    c.opaque = true;
    c.background = colours.boldCall;
  } else if (!spot.multiplier.empty()) {
    c.opaque = true;
    c.background = colours.newMulti;
  }
  if (IsMarkerName(spot.call)) c.text = colours.myFreq;
  else if (spot.dupe == 1) c.text = colours.dupe;
  else if (!rules.ownCall.empty() && spot.call == rules.ownCall) c.text = colours.myCall;
  else if (rules.freshnessOn && spot.fresh == 0) c.text = colours.freshness;
  else if (spot.session < 0) c.text = colours.myInput;
  else c.text = colours.windowText;
  return c;
}

std::string BandMapVfoHeader(double vfoFreq, int decimalKhz) {
  // Written as a negated test so that NaN also ends up as "VFO ?".
  if (!(vfoFreq > 0 && vfoFreq < 500000)) return "VFO ?";
  std::string text = Printf("%.5f", vfoFreq);
  const std::size_t dot = text.find('.');
  // Sets the digits below 1 kHz apart: 14.07415 becomes "14.074 15" for 1 and "14.074.15" for 2.
  if (dot != std::string::npos && (decimalKhz == 1 || decimalKhz == 2))
    text.insert(dot + 4, 1, decimalKhz == 1 ? ' ' : '.');
  return text + " MHz";
}

BandMapLayoutResult LayOutBandMap(const BandMapLayoutInput& in) {
  BandMapLayoutResult out;
  const BandMapGeometry& g = in.geometry;
  const BandMapMetrics m = ComputeBandMapMetrics(g);
  out.metrics = m;
  // Cleared before the early return below, so a window too small for a scale keeps no labels to
  // hit.
  out.rows.ClearAll();
  const BandMapColours& col = in.colours;
  const int L = m.lineHeight;
  const auto mirror = [&g](int y) { return g.upsideDown ? MirrorBandMapY(g, y) : y; };

  // Header first: a window that cannot draw its scale still tells what it shows.
  std::string header;
  if (in.isMain) {
    header = BandMapVfoHeader(in.rules.vfoFreq, in.decimalKhz);
  } else {
    header = in.modeName;
    if (in.otherRig) header += " other Rig";
  }
  out.primitives.push_back(Text(g.charHeight, 0, header, col.windowText,
                                in.isMain ? BandMapFont::kHeader : BandMapFont::kDisplay));
  if (!m.drawable) return out;

  // Ruler and ticks.
  out.primitives.push_back(Line(m.rulerX, m.scaleTop, m.rulerX, m.scaleBottom, 1, col.ruler));
  const auto major = [&](double f) {
    const int y0 = BandMapY(g, m, f);
    const int y = mirror(y0);
    out.primitives.push_back(Line(m.rulerX - 4, y, m.rulerX + 4, y, 2, col.ruler));
    const int top = g.upsideDown ? g.height - y0 + L / 2 : y0 - L / 2;
    out.primitives.push_back(Text(3, top, BandMapTickLabel(f, g.hi), col.windowText));
  };
  // Over the wide range regular ticks give way to the band edges that fall inside it.
  if (g.extendDisp) {
    for (double f : BandMapEdgeMarks(g.lo, g.hi)) {
      const int y0 = BandMapY(g, m, f);
      const int y = mirror(y0);
      out.primitives.push_back(Line(m.rulerX - 4, y, m.rulerX + 4, y, 2, col.ruler));
      const int top = g.upsideDown ? g.height - y0 + L / 2 : y0 - L / 2;
      out.primitives.push_back(Text(3, top, Printf("%.3f", f), col.windowText));
    }
  } else {
    const double z = g.hi - g.lo;
    BandMapTicks t = ChooseBandMapTicks(z, g.hi);
    // A range far wider than any band (a hand-made plan) would draw a tick per 20 kHz of it:
    // the step grows tenfold until the scale holds no more ticks than the window has pixels.
    const double most = std::max(kBandMapMinTickCap, static_cast<double>(m.usable));
    while (z / t.step > most) t.step *= 10;
    // Adding 0.5 absorbs binary rounding in the division, and the extra one counts the tick at lo.
    // A span of 0.2 with step 0.01 gives 21 ticks.
    const int n = static_cast<int>(z / t.step + 0.5) + 1;
    for (int i = 0; i < n; ++i) {
      // Multiplying from lo each time keeps rounding errors from adding up along the scale.
      const double f = g.lo + i * t.step;
      if (i % t.labelEvery == 0) {
        major(f);
      } else {
        const int y = mirror(BandMapY(g, m, f));
        out.primitives.push_back(Line(m.rulerX - 2, y, m.rulerX + 2, y, 1, col.ruler));
      }
    }
  }

  // The VFO marker.
  if (in.rules.vfoFreq > 0.01) {
    // A VFO outside the shown range is still placed, beyond the end of the scale.
    const int y = BandMapDrawnY(g, m, in.rules.vfoFreq);
    BandMapPrimitive p;
    p.kind = BandMapPrimitive::Kind::kTriangle;
    p.x = {m.rulerX - L / 2, m.rulerX - L / 2, m.rulerX};
    p.y = {y + L / 2, y - L / 2, y};
    p.colour = col.vfo;
    out.primitives.push_back(p);
  }

  // The spots by frequency.
  if (!in.snapshot) return out;
  const std::vector<BandMapSpot>& spots = in.snapshot->spots;
  std::vector<double> freqs;
  freqs.reserve(spots.size());
  for (const BandMapSpot& s : spots) freqs.push_back(s.frequency);
  out.order = SortSnapshotByFrequency(freqs);
  // Rising frequency matters here: labels are only ever pushed down, so crowded spots keep their
  // order along the scale.
  for (int index : out.order) {
    const BandMapSpot& s = spots[static_cast<std::size_t>(index)];
    // Skipped before placement, so hidden spots use up no rows.
    if (BandMapFiltersOut(s, in.newMultiOnly, in.notWorkedOnly)) continue;
    const int y0 = BandMapY(g, m, s.frequency);
    const BandMapPlacement place = PlaceBandMapLabel(out.rows, y0, L, m.usable, g.twoColumns, index);
    if (place.column < 0) continue;
    const BandMapLabelColours c = ColourBandMapLabel(s, in.rules, col);
    // If several drawn spots match the VFO, the one placed last is kept.
    if (c.atVfo) out.atVfoSpot = index;
    const int y = place.y;
    const int top = g.upsideDown ? m.labelRise - y + g.height : y - m.labelRise;
    BandMapPrimitive label = Text(place.column == 0 ? m.labelX : m.secondX, top, s.call, c.text);
    label.opaque = c.opaque;
    label.background = c.background;
    label.spot = index;
    out.primitives.push_back(label);
    if (place.column == 0) {
      // Joins the true frequency on the ruler to the row the label was pushed to.
      out.primitives.push_back(Line(m.rulerX, mirror(y0), m.labelX, mirror(y), 1, col.ruler));
    } else {
      // The line to the second column runs half a line below the row's centre, to pass under the
      // first label. With labelX = 100 it bends at 170, just before secondX = 180.
      const int mid = y + L / 2;
      const int bend = m.labelX + 7 * m.labelX / 10;
      out.primitives.push_back(Line(m.rulerX, mirror(y0), m.labelX, mirror(mid), 1, col.ruler));
      out.primitives.push_back(Line(m.labelX, mirror(mid), bend, mirror(mid), 1, col.ruler));
      out.primitives.push_back(Line(bend, mirror(mid), m.secondX, mirror(y), 1, col.ruler));
    }
  }
  return out;
}

}  // namespace qbx
