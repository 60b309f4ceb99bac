// KeepWindowOnScreen for a Qt top-level window: the virtual screen and the taskbar come from
// the screens' full and available geometry.
#pragma once

#include <QRect>

#include "view/WindowPlacement.h"

class QWidget;

namespace qbx {

// The taskbar rectangle (in virtual-screen coordinates with the origin at 0,0) that explains
// the difference between the full and the available virtual geometry.
WinRect TaskbarFromScreens(const QRect& virtualGeometry, const QRect& availableGeometry);

// Moves and shrinks the window so that it lies inside the usable screen.
void KeepWindowOnScreen(QWidget* window);

}  // namespace qbx
