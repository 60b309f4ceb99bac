/*
 * Carries out the print path's drawing calls on a QPainter that it borrows. A selected font goes
 * to the painter at once, while the text colour and the pen are only remembered. Text and shapes
 * share the painter's single pen, so each drawing call sets it anew from the remembered values.
 * The font, colour and pen selectors return the previous value, which lets a caller put it back.
 */
#include "print/ui/QtCanvas.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPaintDevice>

#include "platform/ui/FontFaces.h"
#include "platform/ui/QtConvert.h"

namespace qbx {

QtCanvas::QtCanvas(QPainter& painter, PrintRect rect) : painter_(painter), rect_(rect) {
  // White lies behind text in opaque mode, and the white brush fills rectangles and ellipses. A
  // shape therefore covers what was drawn under it, and must come before the text it frames.
  painter_.setBackground(QBrush(Qt::white));
  painter_.setBrush(QBrush(Qt::white));
  font_.face = "";
  font_.height = 0;
  painter_.setPen(QPen(Qt::black, 1, Qt::SolidLine));
  // Text needs an ascent even before the first SelectFont, so it is taken from the painter's
  // initial font.
  ascent_ = painter_.fontMetrics().ascent();
}

QFont QtCanvas::QFontOf(const PrintFont& font) {
  QFont f(InstalledFontFamily(font.face));
  // Qt accepts only pixel sizes above 0, so a height of 0 or less becomes 1.
  f.setPixelSize(std::max(1, font.height));
  f.setItalic(font.italic != 0);
  // Weight 0 means no preference and becomes 400; others are held to Qt's range, so 1200 becomes
  // 1000.
  f.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight == 0 ? 400 : font.weight, 1, 1000)));
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

PrintFont QtCanvas::SelectFont(const PrintFont& font) {
  PrintFont old = font_;
  font_ = font;
  painter_.setFont(QFontOf(font));
  ascent_ = painter_.fontMetrics().ascent();
  return old;
}

ColorRef QtCanvas::SetTextColour(ColorRef colour) {
  ColorRef old = textColour_;
  textColour_ = colour;
  return old;
}

void QtCanvas::SetTransparentBackground(bool transparent) {
  painter_.setBackgroundMode(transparent ? Qt::TransparentMode : Qt::OpaqueMode);
}

void QtCanvas::Text(int x, int y, std::string_view cp932) {
  if (cp932.empty()) return;
  painter_.setPen(QColorOfColorRef(textColour_));
  painter_.drawText(QPoint(x, y + ascent_), FromCp932(cp932));
}

PrintPen QtCanvas::SelectPen(const PrintPen& pen) {
  PrintPen old = pen_;
  pen_ = pen;
  return old;
}

void QtCanvas::Line(int x1, int y1, int x2, int y2) {
  QPen pen(QColorOfColorRef(pen_.colour), std::max(1, pen_.width),
           pen_.style == PenStyle::kDotted ? Qt::DotLine : Qt::SolidLine);
  painter_.setPen(pen);
  painter_.drawLine(x1, y1, x2, y2);
}

void QtCanvas::Rectangle(int left, int top, int right, int bottom) {
  painter_.setPen(QPen(QColorOfColorRef(pen_.colour), std::max(1, pen_.width),
                       pen_.style == PenStyle::kDotted ? Qt::DotLine : Qt::SolidLine));
  // A QRect built from two points includes both, hence the - 1: left 10 and right 20 give a width
  // of 10.
  painter_.drawRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}

void QtCanvas::Ellipse(int left, int top, int right, int bottom) {
  painter_.setPen(QPen(QColorOfColorRef(pen_.colour), std::max(1, pen_.width),
                       pen_.style == PenStyle::kDotted ? Qt::DotLine : Qt::SolidLine));
  painter_.drawEllipse(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}

PrintTextMetrics QtCanvas::Metrics() const {
  const QFontMetrics fm = painter_.fontMetrics();
  return {fm.height(), fm.averageCharWidth(), fm.maxWidth()};
}

int QtCanvas::DpiX() const { return painter_.device()->logicalDpiX(); }
int QtCanvas::DpiY() const { return painter_.device()->logicalDpiY(); }

}  // namespace qbx
