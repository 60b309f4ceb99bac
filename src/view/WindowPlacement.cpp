/*
 * Fits a window rectangle into the screen by handling each axis on its own: shrink it if it is too
 * large, else shift it back from the far edge, else keep it or move it to the near edge.
 */
#include "view/WindowPlacement.h"

namespace qbx {

WinRect KeepWindowOnScreen(const WinRect& window, const WinRect& taskbar, int screenWidth,
                           int screenHeight) {
  const int w = window.Width();
  const int h = window.Height();
  const int tw = taskbar.Width();
  const int th = taskbar.Height();
  const int vw = screenWidth;
  int vh = screenHeight;
  // An empty taskbar rectangle fails this test (0 < 0), so the full height stays usable.
  if (th < tw) vh -= th;  // a horizontal taskbar takes its height off the screen
  if (window.right <= 0) return window;

  int x, newW;
  // Tested first so that vw - w below cannot go negative.
  if (w > vw) {
    x = 0;
    newW = vw;
  } else if (window.right > vw) {
    // A 1000 wide window ending at 2000 on a 1920 screen moves to x = 920 and ends at 1920.
    x = vw - w;
    newW = w;
  } else if (window.left >= 0) {
    x = window.left;
    newW = w;
  } else if (th > tw) {
    x = tw;  // beside a vertical taskbar on the left
    newW = w;
  } else {
    x = 0;
    newW = w;
  }

  int y, newH;
  if (h > vh) {
    y = 0;
    newH = vh;
  } else if (window.bottom > vh) {
    y = vh - h;
    newH = h;
  } else if (window.top >= 0) {
    y = window.top;
    newH = h;
  } else {
    y = 0;
    newH = h;
  }
  return WinRect{x, y, x + newW, y + newH};
}

}  // namespace qbx
