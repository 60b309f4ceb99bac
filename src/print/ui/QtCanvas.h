// The print canvas on a QPainter: a printer, the preview's printer or a PDF file. Texts are
// drawn at y + ascent so that the given point is their top-left corner; the dotted pen is a
// dot line; faces go through the program's face table.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPen>

#include "print/PrintCanvas.h"

namespace qbx {

class QtCanvas : public PrintCanvas {
 public:
  // The painter is active on its device; rect is the drawing rectangle in device pixels.
  QtCanvas(QPainter& painter, PrintRect rect);

  PrintFont SelectFont(const PrintFont& font) override;
  ColorRef SetTextColour(ColorRef colour) override;
  void SetTransparentBackground(bool transparent) override;
  void Text(int x, int y, std::string_view cp932) override;
  PrintPen SelectPen(const PrintPen& pen) override;
  void Line(int x1, int y1, int x2, int y2) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  PrintTextMetrics Metrics() const override;
  int DpiX() const override;
  int DpiY() const override;
  PrintRect DrawingRect() const override { return rect_; }

  // The QFont a print font stands for.
  static QFont QFontOf(const PrintFont& font);

 private:
  QPainter& painter_;
  PrintRect rect_;
  PrintFont font_;
  ColorRef textColour_ = 0;
  PrintPen pen_;
  int ascent_ = 0;  // of the selected font
};

}  // namespace qbx
