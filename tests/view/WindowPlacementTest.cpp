/*
 * Checks that KeepWindowOnScreen moves a window, and shrinks it where needed, to fit a 1920 by
 * 1080 screen less its taskbar.
 */
#include "view/WindowPlacement.h"

#include <gtest/gtest.h>

namespace qbx {
namespace {

WinRect At(int x, int y, int w, int h) { return WinRect{x, y, x + w, y + h}; }

TEST(KeepWindowOnScreen, FitsTheWindowInsideTheUsableScreen) {
  const WinRect bottomBar{0, 1040, 1920, 1080};
  const WinRect leftBar{0, 0, 80, 1080};
  struct Case { const char* what; WinRect window, taskbar, expected; };
  // Off the bottom right, x becomes 1920 - 300 = 1620 and y becomes 1040 - 200 = 840. A window
  // whose right edge is at 0 is left where it is. With the bar on the left, x starts at 80 and the
  // full height of 1080 stays usable.
  const Case cases[] = {
      {"off the bottom right", At(1800, 950, 300, 200), bottomBar, At(1620, 840, 300, 200)},
      {"off the left", At(-50, 100, 300, 200), bottomBar, At(0, 100, 300, 200)},
      {"too wide", At(100, 100, 2000, 200), bottomBar, At(0, 100, 1920, 200)},
      {"too high", At(100, 100, 300, 1100), bottomBar, At(100, 0, 300, 1040)},
      {"right edge at 0", At(-300, 100, 300, 200), bottomBar, At(-300, 100, 300, 200)},
      {"inside", At(10, 20, 300, 200), bottomBar, At(10, 20, 300, 200)},
      {"above the top", At(10, -20, 300, 200), bottomBar, At(10, 0, 300, 200)},
      {"beside a left taskbar", At(-20, 100, 300, 200), leftBar, At(80, 100, 300, 200)},
      {"left taskbar keeps the height", At(10, 900, 300, 180), leftBar, At(10, 900, 300, 180)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeepWindowOnScreen(c.window, c.taskbar, 1920, 1080), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace qbx
