// The drawing surface of a print job, as the page renderers use it: fonts by face and cell
// height, text colour and background mode, CP932 text placed by its top-left corner, lines,
// rectangles and ellipses with solid or dotted pens, text metrics, the device resolution and
// the drawing rectangle. All positions and sizes are device pixels.
#pragma once

#include <string>
#include <string_view>

#include "settings/catalogue/ColorRef.h"

namespace qbx {

// A print font: face name (CP932, as the settings store it), character-cell height in device
// pixels, italic 0/1 and weight (400 normal, 700 bold).
struct PrintFont {
  std::string face;
  int height = 0;
  int italic = 0;
  int weight = 400;
  friend bool operator==(const PrintFont&, const PrintFont&) = default;
};

enum class PenStyle { kSolid, kDotted };

struct PrintPen {
  PenStyle style = PenStyle::kSolid;
  int width = 1;
  ColorRef colour = 0;
  friend bool operator==(const PrintPen&, const PrintPen&) = default;
};

// Metrics of the selected font on the device.
struct PrintTextMetrics {
  int height = 0;        // character height (ascent + descent)
  int aveCharWidth = 0;  // average character width
  int maxCharWidth = 0;  // maximum character width
};

struct PrintRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const PrintRect&, const PrintRect&) = default;
};

class PrintCanvas {
 public:
  virtual ~PrintCanvas() = default;

  // Selects a font; returns the one selected before, for the caller to put back.
  virtual PrintFont SelectFont(const PrintFont& font) = 0;
  // Sets the text colour; returns the previous one.
  virtual ColorRef SetTextColour(ColorRef colour) = 0;
  virtual void SetTransparentBackground(bool transparent) = 0;
  // Text (CP932) with its top-left corner at (x, y).
  virtual void Text(int x, int y, std::string_view cp932) = 0;
  // Selects a pen; returns the previous one.
  virtual PrintPen SelectPen(const PrintPen& pen) = 0;
  virtual void Line(int x1, int y1, int x2, int y2) = 0;
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  virtual void Ellipse(int left, int top, int right, int bottom) = 0;

  virtual PrintTextMetrics Metrics() const = 0;
  virtual int DpiX() const = 0;
  virtual int DpiY() const = 0;
  // The area of the page the job draws in.
  virtual PrintRect DrawingRect() const = 0;
};

}  // namespace qbx
