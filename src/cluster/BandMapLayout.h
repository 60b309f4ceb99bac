// What a band map draws, worked out without a window: the metrics of the scale, where a
// frequency lies, the ticks and their labels, the header, the VFO marker and the placed call
// labels with their leader lines and colours. The result is a list of drawing primitives in
// painting order; the window only draws them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cluster/BandMapSnapshot.h"
#include "settings/catalogue/ColorRef.h"

namespace qbx {

inline constexpr int kBandMapRows = 256;

// The window's size, font and display options a paint depends on.
struct BandMapGeometry {
  int charHeight = 15;   // pixels
  int lineTenths = 8;    // [BandMap] Lineheigt: row pitch in tenths of charHeight
  int width = 0;         // client size
  int height = 0;
  double lo = 0, hi = 0; // MHz
  bool upsideDown = false;
  bool twoColumns = false;
  bool extendDisp = false;
};

struct BandMapMetrics {
  int lineHeight = 0;    // L
  int labelX = 0;        // first label column
  int secondX = 0;       // second label column
  int labelRise = 0;
  int rulerX = 0;
  int scaleTop = 0;
  int scaleBottom = 0;
  int usable = 0;        // D = height - 2L - 20
  bool drawable = false; // hi above lo and D above 0 (and L above 0)
};

BandMapMetrics ComputeBandMapMetrics(const BandMapGeometry& g);
// y of f before the upside-down mirror (lo at the top); only meaningful when drawable.
int BandMapY(const BandMapGeometry& g, const BandMapMetrics& m, double f);
// The upside-down mirror of a y.
inline int MirrorBandMapY(const BandMapGeometry& g, int y) { return g.height - y + 20; }
// y of f as drawn (mirrored when upside down).
int BandMapDrawnY(const BandMapGeometry& g, const BandMapMetrics& m, double f);

struct BandMapTicks {
  double step = 0;  // MHz
  int labelEvery = 5;
};
BandMapTicks ChooseBandMapTicks(double span, double hi);
// A scale label: "%.4f" below 2 MHz, else "%.3f".
std::string BandMapTickLabel(double f, double hi);
// The band edges the wide display marks, those within [lo, hi].
std::vector<double> BandMapEdgeMarks(double lo, double hi);

// Indices of the frequencies in ascending order; equal frequencies keep the order the shell
// sort of the window leaves them in.
std::vector<int> SortSnapshotByFrequency(const std::vector<double>& frequencies);

// Which label rows are taken, per column, and the snapshot index drawn there.
struct RowOccupancy {
  std::array<std::array<bool, kBandMapRows>, 2> taken{};
  std::array<std::array<int, kBandMapRows>, 2> spot{};
  void Clear(int column) {
    taken[static_cast<std::size_t>(column)].fill(false);
    spot[static_cast<std::size_t>(column)].fill(-1);
  }
  void ClearAll() {
    Clear(0);
    Clear(1);
  }
  int TakenCount() const;
};

// Where one label goes: its row, column (0 or 1; -1 not drawn) and y before mirroring.
struct BandMapPlacement {
  int row = 0;
  int column = -1;
  int y = 0;
};
BandMapPlacement PlaceBandMapLabel(RowOccupancy& rows, int y0, int lineHeight, int usable, bool twoColumns,
                                   int spotIndex);

// The display filters: true when the spot is left out.
bool BandMapFiltersOut(const BandMapSpot& spot, bool newMultiOnly, bool notWorkedOnly);

// The colours a band map paints with.
struct BandMapColours {
  ColorRef ruler = MakeColorRef(150, 250, 10);
  ColorRef vfo = MakeColorRef(0, 0, 255);
  ColorRef dupe = MakeColorRef(160, 160, 160);
  ColorRef myFreq = MakeColorRef(0, 255, 0);
  ColorRef call = MakeColorRef(255, 255, 0);
  ColorRef newMulti = MakeColorRef(0, 255, 255);
  ColorRef myInput = MakeColorRef(124, 96, 53);
  ColorRef freshness = MakeColorRef(90, 90, 90);
  ColorRef boldCall = MakeColorRef(243, 152, 0);
  ColorRef myCall = MakeColorRef(0, 0, 250);
  ColorRef windowText = kSystemWindowTextColour;
};

// What the colour rules read besides the spot.
struct BandMapColourRules {
  double vfoFreq = 0;
  int entryMode = 0;            // the entry form's mode (the at-VFO tolerance)
  bool boldCallMode = false;    // [BandMap] BoldCallMode 1
  std::vector<std::string> highlighted;  // the 16 highlighted calls (empty ones ignored)
  std::string ownCall;          // [MYLOC] CALL
  bool freshnessOn = true;      // [BandMap] Freshness 1
};

struct BandMapLabelColours {
  bool opaque = false;
  ColorRef background = 0;
  ColorRef text = 0;
  bool atVfo = false;
};
BandMapLabelColours ColourBandMapLabel(const BandMapSpot& spot, const BandMapColourRules& rules,
                                       const BandMapColours& colours);

// The header: Main shows the VFO frequency ("%.5f MHz", the kHz separator of
// BandMapVFOdecimalkHz: 0 none, 1 space, 2 period) or "VFO ?"; a Sub window its mode name,
// with " other Rig" in Sub15 while it follows the other rig.
std::string BandMapVfoHeader(double vfoFreq, int decimalKhz);

enum class BandMapFont { kDisplay, kHeader };

struct BandMapPrimitive {
  enum class Kind { kLine, kText, kTriangle };
  Kind kind = Kind::kLine;
  std::array<int, 3> x{}, y{};  // line: points 0-1; triangle: 0-2; text: its top left in 0
  int penWidth = 1;
  ColorRef colour = 0;          // pen, fill or text colour
  bool opaque = false;          // text drawn on its background
  ColorRef background = 0;
  std::string text;             // CP932
  BandMapFont font = BandMapFont::kDisplay;
  int spot = -1;                // the snapshot index of a call label
};

struct BandMapLayoutInput {
  BandMapGeometry geometry;
  const BandMapSnapshot* snapshot = nullptr;
  bool isMain = true;
  int decimalKhz = 0;
  std::string modeName;         // Sub windows
  bool otherRig = false;        // Sub15 following the other rig
  bool newMultiOnly = false;
  bool notWorkedOnly = false;
  BandMapColours colours;
  BandMapColourRules rules;     // rules.vfoFreq is the marker's frequency too
};

struct BandMapLayoutResult {
  BandMapMetrics metrics;
  std::vector<int> order;       // snapshot indices by frequency
  RowOccupancy rows;
  std::vector<BandMapPrimitive> primitives;
  int atVfoSpot = -1;           // the last label drawn at the VFO (the call-copy bar's spot)
};

BandMapLayoutResult LayOutBandMap(const BandMapLayoutInput& in);

}  // namespace qbx
