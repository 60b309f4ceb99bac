/*
 * Fits a window's frame into the screen, working relative to ScreenOrigin and adding that origin
 * back for the move.
 */
#include "rig/ui/RigDialogButtons.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "windows/WindowPlacement.h"
#include "windows/ui/WindowPlacementQt.h"

namespace qbx {

void ClampWindowToScreen(QWidget* window) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!window || !screen) return;
  const QPoint origin = ScreenOrigin();
  const QRect available = screen->availableVirtualGeometry().translated(-origin);
  // QRect's right() is the last pixel inside, hence the + 1: 1919 becomes an edge of 1920.
  const WinRect workArea{available.left(), available.top(), available.right() + 1, available.bottom() + 1};
  const QRect full = screen->virtualGeometry();
  const WinRect before = WindowRectOf(window);
  const WinRect after = ClampWindowToScreen(before, workArea, full.width(), full.height());
  if (after == before) return;
  // resize() takes the size without the frame, so the frame's share comes off.
  const QSize margins = window->frameGeometry().size() - window->size();
  window->move(after.left + origin.x(), after.top + origin.y());
  window->resize(std::max(1, after.Width() - margins.width()), std::max(1, after.Height() - margins.height()));
}

}  // namespace qbx
