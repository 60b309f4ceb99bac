/*
 * Brings a window back onto the desktop, working in coordinates that start at the top left of the
 * virtual desktop. The taskbar is inferred from the space missing between the full and the
 * available area.
 */
#include "view/ui/WindowPlacementQt.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace qbx {

// Height is tested first. With 1920x1080 full and 1920x1040 available from the same top, the bar
// runs from 0,1040 to 1920,1080; equal sizes give an empty rectangle.
WinRect TaskbarFromScreens(const QRect& full, const QRect& available) {
  const int lostHeight = full.height() - available.height();
  const int lostWidth = full.width() - available.width();
  if (lostHeight > 0) {
    const bool atTop = available.top() > full.top();
    const int top = atTop ? 0 : available.height();
    return WinRect{0, top, full.width(), top + lostHeight};
  }
  if (lostWidth > 0) {
    const bool atLeft = available.left() > full.left();
    const int left = atLeft ? 0 : available.width();
    return WinRect{left, 0, left + lostWidth, full.height()};
  }
  return WinRect{};
}

void KeepWindowOnScreen(QWidget* window) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!window || !screen) return;
  const QRect full = screen->virtualGeometry();
  const QRect available = screen->availableVirtualGeometry();
  const QPoint origin = full.topLeft();
  const QRect frame = window->frameGeometry();
  // The placement is worked out for the frame, but resize() takes the size without it, so these
  // margins are subtracted again below.
  const QSize margins = frame.size() - window->size();
  const WinRect before{frame.left() - origin.x(), frame.top() - origin.y(),
                       frame.left() - origin.x() + frame.width(),
                       frame.top() - origin.y() + frame.height()};
  const WinRect after =
      KeepWindowOnScreen(before, TaskbarFromScreens(full, available), full.width(), full.height());
  if (after == before) return;
  window->move(after.left + origin.x(), after.top + origin.y());
  window->resize(after.Width() - margins.width(), after.Height() - margins.height());
}

}  // namespace qbx
