/*
 * Converts between Qt's desktop coordinates and the program's, whose origin is the virtual
 * screen's top-left corner. Reading a window subtracts ScreenOrigin() and moving one adds it back.
 * KeepWindowOnScreen joins the parts: it measures screen and window, has the rectangle corrected,
 * and applies the result.
 */
#include "windows/ui/WindowPlacementQt.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace qbx {

WinRect TaskbarFromScreens(const QRect& full, const QRect& available) {
  const int lostHeight = full.height() - available.height();
  const int lostWidth = full.width() - available.width();
  // With 1920x1080 in full and 1920x1040 available from the top, 40 rows are lost and the result
  // is {0, 1040, 1920, 1080}. Lost height is tested first, so lost width counts only when no
  // height is lost.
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

QPoint ScreenOrigin() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->virtualGeometry().topLeft() : QPoint();
}

ScreenArea CurrentScreenArea() {
  ScreenArea area;
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect full = screen->virtualGeometry();
    area.width = full.width();
    area.height = full.height();
    area.taskbar = TaskbarFromScreens(full, screen->availableVirtualGeometry());
  }
  return area;
}

WinRect WindowRectOf(const QWidget* window) {
  QRect f = window->frameGeometry();
  if (window->isMaximized() || window->isFullScreen()) {
    // The restored ("normal") rectangle, with the frame the window has around its client area.
    const QRect client = window->geometry();
    const QRect normal = window->normalGeometry();
    // The normal rectangle excludes the frame, so the present frame offsets are added on each
    // side.
    if (normal.isValid())
      f = normal.adjusted(f.left() - client.left(), f.top() - client.top(), f.right() - client.right(),
                          f.bottom() - client.bottom());
  }
  const QPoint origin = ScreenOrigin();
  // Right and bottom are computed as start plus size, because QRect::right() and bottom() lie one
  // pixel less.
  return WinRect{f.left() - origin.x(), f.top() - origin.y(), f.left() - origin.x() + f.width(),
                 f.top() - origin.y() + f.height()};
}

double LogicalDpiScaleX() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // 144 dots per inch gives 1.5.
  const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
  return dpi > 0 ? dpi / 96.0 : 1.0;
}

void KeepWindowOnScreen(QWidget* window) {
  if (!window || !QGuiApplication::primaryScreen()) return;
  const ScreenArea screen = CurrentScreenArea();
  const WinRect before = WindowRectOf(window);
  const WinRect after = KeepWindowOnScreen(before, screen.taskbar, screen.width, screen.height);
  if (after == before) return;
  const QPoint origin = ScreenOrigin();
  // move() takes the frame's corner but resize() takes the client size, so the frame's share is
  // subtracted.
  const QSize margins = window->frameGeometry().size() - window->size();
  window->move(after.left + origin.x(), after.top + origin.y());
  window->resize(after.Width() - margins.width(), after.Height() - margins.height());
}

}  // namespace qbx
