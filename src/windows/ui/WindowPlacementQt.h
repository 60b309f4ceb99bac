// Qt top-level windows in the program's screen coordinates (the virtual screen's top-left at
// 0,0): the usable screen, a window's frame rectangle, and KeepWindowOnScreen. The virtual
// screen and the taskbar come from the screens' full and available geometry.
#pragma once

#include <QPoint>
#include <QRect>

#include "windows/ChildWindows.h"
#include "windows/WindowPlacement.h"

class QWidget;

namespace qbx {

// The taskbar rectangle (in virtual-screen coordinates with the origin at 0,0) that explains
// the difference between the full and the available virtual geometry.
WinRect TaskbarFromScreens(const QRect& virtualGeometry, const QRect& availableGeometry);

// The virtual screen's top-left corner in Qt's coordinates.
QPoint ScreenOrigin();
// The usable screen: the virtual screen and its taskbar.
ScreenArea CurrentScreenArea();
// The window's frame rectangle; for a maximised window its restored rectangle.
WinRect WindowRectOf(const QWidget* window);

// The screen factors: the primary screen's logical dots per inch over 96, horizontal and
// vertical (1 without a screen).
double LogicalDpiScaleX();

// Moves and shrinks the window so that it lies inside the usable screen.
void KeepWindowOnScreen(QWidget* window);

}  // namespace qbx
