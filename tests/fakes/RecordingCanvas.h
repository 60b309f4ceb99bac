// A print canvas that records every call in device pixels, with fixed metrics per font: the
// fonts a test names get the metrics it sets, any other font the defaults.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "print/PrintCanvas.h"

namespace qbx::test {

// Drawing calls append to lists or counters, and the selected font, colour and pen are kept as
// current state that is copied into each text or line when it is drawn. A test can therefore check
// what was in force at that moment, even if the selection changed later.
class RecordingCanvas : public PrintCanvas {
 public:
  struct TextCall {
    int x, y;
    std::string text;
    PrintFont font;
    ColorRef colour;
  };
  struct LineCall {
    int x1, y1, x2, y2;
    PrintPen pen;
  };

  // With the defaults, the 4800 by 6800 pixel rectangle is 8 inches wide and about 11.3 high.
  int dpiX = 600, dpiY = 600;
  PrintRect rect{0, 0, 4800, 6800};
  PrintTextMetrics defaultMetrics{60, 40, 60};
  std::map<int, PrintTextMetrics> metricsByHeight;  // by the font's cell height

  std::vector<TextCall> texts;
  std::vector<LineCall> lines;
  int rectangles = 0, ellipses = 0;
  std::vector<bool> backgroundModes;  // true: transparent

  PrintFont font;
  ColorRef colour = 0;
  PrintPen pen;

  // Returns the previous font so the caller can select it again afterwards; SetTextColour and
  // SelectPen work the same way.
  PrintFont SelectFont(const PrintFont& f) override {
    PrintFont old = font;
    font = f;
    return old;
  }
  ColorRef SetTextColour(ColorRef c) override {
    ColorRef old = colour;
    colour = c;
    return old;
  }
  void SetTransparentBackground(bool transparent) override { backgroundModes.push_back(transparent); }
  void Text(int x, int y, std::string_view text) override { texts.push_back({x, y, std::string(text), font, colour}); }
  PrintPen SelectPen(const PrintPen& p) override {
    PrintPen old = pen;
    pen = p;
    return old;
  }
  void Line(int x1, int y1, int x2, int y2) override { lines.push_back({x1, y1, x2, y2, pen}); }
  void Rectangle(int, int, int, int) override { ++rectangles; }
  void Ellipse(int, int, int, int) override { ++ellipses; }
  // Looks up the height of the font selected now, so a new selection changes the answer. The
  // height must match a key exactly, sign included.
  PrintTextMetrics Metrics() const override {
    auto it = metricsByHeight.find(font.height);
    return it == metricsByHeight.end() ? defaultMetrics : it->second;
  }
  int DpiX() const override { return dpiX; }
  int DpiY() const override { return dpiY; }
  PrintRect DrawingRect() const override { return rect; }

  // Forgets the recorded calls but keeps the selected font, colour and pen, and the metrics.
  void Clear() {
    texts.clear();
    lines.clear();
    rectangles = ellipses = 0;
    backgroundModes.clear();
  }
  // Gives the first exact match, or null. The pointer goes stale when another text is recorded or
  // Clear is called.
  const TextCall* FindText(const std::string& text) const {
    for (const TextCall& t : texts)
      if (t.text == text) return &t;
    return nullptr;
  }
  int CountText(const std::string& text) const {
    int n = 0;
    for (const TextCall& t : texts) n += t.text == text;
    return n;
  }
};

}  // namespace qbx::test
