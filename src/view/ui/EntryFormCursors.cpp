#include "view/ui/EntryFormCursors.h"

#include <QBitmap>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

namespace qbx {

namespace {

// A hand pointing up with its index finger, 32 x 32, the hot spot at the finger's tip.
QCursor MakeHandCursor() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::white);
  const QPolygon hand({QPoint(10, 1), QPoint(13, 1), QPoint(13, 9), QPoint(16, 9), QPoint(16, 10), QPoint(19, 10),
                       QPoint(19, 11), QPoint(22, 11), QPoint(22, 12), QPoint(24, 12), QPoint(24, 22), QPoint(22, 26),
                       QPoint(12, 26), QPoint(6, 19), QPoint(4, 15), QPoint(6, 14), QPoint(10, 17)});
  painter.drawPolygon(hand);
  // The knuckles' creases.
  painter.drawLine(13, 12, 13, 16);
  painter.drawLine(16, 12, 16, 16);
  painter.drawLine(19, 13, 19, 16);
  painter.end();
  return QCursor(pixmap, 11, 1);
}

}  // namespace

const QCursor& ButtonBoxCursor() {
  static const QCursor cursor = MakeHandCursor();
  return cursor;
}

}  // namespace qbx
