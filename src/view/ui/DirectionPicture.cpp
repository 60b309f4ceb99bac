/*
 * Draws the arrow by asking the two callbacks again at each paint event; the widget stores no
 * bearing, so a new one shows only after a repaint.
 */
#include "view/ui/DirectionPicture.h"

#include <QPainter>
#include <QPolygon>

#include "platform/ui/QtConvert.h"
#include "settings/appearance/DirectionArrow.h"

namespace qbx {

DirectionPicture::DirectionPicture(std::function<int()> bearing, std::function<int()> exact, QWidget* parent)
    : QWidget(parent), bearing_(std::move(bearing)), exact_(std::move(exact)) {}

void DirectionPicture::SetColours(std::uint32_t ordinary, std::uint32_t exact) {
  ordinary_ = ordinary;
  exactColour_ = exact;
  update();
}

QSize DirectionPicture::sizeHint() const {
  const int side = fontMetrics().height() + 6;
  return {side, side};
}

void DirectionPicture::paintEvent(QPaintEvent*) {
  // A missing callback counts as bearing -1; an empty result leaves the widget blank.
  const std::optional<ArrowPolygon> arrow = DirectionArrowPolygon(bearing_ ? bearing_() : -1, height());
  if (!arrow) return;
  QPolygon polygon;
  for (const ArrowPoint& p : *arrow) polygon << QPoint(p.x, p.y);
  QPainter painter(this);
  painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
  // Only the value 1 picks the exact colour; any other value or a missing callback picks the
  // ordinary one.
  const bool exact = exact_ && exact_() == 1;
  painter.setBrush(QColorOfColorRef(exact ? exactColour_ : ordinary_));
  painter.drawPolygon(polygon);
}

}  // namespace qbx
