#include "windows/WindowPlacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "platform/IniStore.h"
#include "support/TempFolder.h"
#include "windows/ChildWindows.h"

namespace qbx {
namespace {

WinRect At(int x, int y, int w, int h) { return WinRect{x, y, x + w, y + h}; }

TEST(KeepWindowOnScreen, FitsTheWindowInsideTheUsableScreen) {
  const WinRect bottomBar{0, 1040, 1920, 1080};
  const WinRect leftBar{0, 0, 80, 1080};
  struct Case { const char* what; WinRect window, taskbar, expected; };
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

// Stored rectangles from a damaged settings file are placed like any other (and the sanitizer
// sees no overflow on the way): inside the usable screen, unless the window's real right edge
// is at or left of 0, which the fit leaves alone.
TEST(KeepWindowOnScreen, DamagedStoredRectanglesAreFittedLikeAnyOther) {
  const WinRect bottomBar{0, 1040, 1920, 1080};
  const ScreenArea screen{1920, 1080, bottomBar};
  struct Case { const char* what; WinRect stored; };
  const Case cases[] = {
      {"the damaged file of the report", {2000000000, -2000000000, -5, 2147483647}},
      {"every edge at its extreme", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}},
      {"maximum left and top", {INT_MAX, INT_MAX, INT_MAX, INT_MAX}},
      {"minimum right and bottom", {0, 0, INT_MIN, INT_MIN}},
      {"inverted", {500, 400, 100, 200}},
      {"a left edge of 2,000,000,000", {2000000000, 100, 2000000500, 400}},
      {"far left, real right edge inside", {INT_MIN, 100, 300, 400}},
      {"far left, real right edge below 0", {INT_MIN, 100, INT_MIN + 300, 400}},
      {"far above and below", {10, INT_MIN, 300, INT_MAX}},
      {"an ordinary window", {10, 20, 310, 220}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const WinRect& s = c.stored;
    // The real right edge: the stored width, at least the smallest window (or the window's
    // own width when it cannot be resized).
    auto realRight = [&](std::int64_t minWidth) {
      return std::int64_t{s.left} + std::max<std::int64_t>(std::int64_t{s.right} - s.left, minWidth);
    };
    auto expectPlaced = [&](const WinRect& r, std::int64_t right) {
      if (right <= 0) {
        EXPECT_LE(r.right, 0) << "left alone off the left";
        EXPECT_GE(r.left, -kMaxWindowCoordinate);
        return;
      }
      EXPECT_GE(r.left, 0);
      EXPECT_GE(r.top, 0);
      EXPECT_LE(r.right, 1920);
      EXPECT_LE(r.bottom, 1040);
      EXPECT_GT(r.Width(), 0);
      EXPECT_GT(r.Height(), 0);
    };
    // The main window (at least 100 x 100).
    expectPlaced(KeepWindowOnScreen(SaneWindowRect(s, 100, 100), bottomBar, 1920, 1080), realRight(100));
    // A child window: resizable, and of fixed size, read from the settings file.
    TempFolder dir;
    IniStore ini(dir.File("quelbrix.ini"));
    ini.WriteInt("Settings", "bandmapleft", s.left);
    ini.WriteInt("Settings", "bandmaptop", s.top);
    ini.WriteInt("Settings", "bandmapright", s.right);
    ini.WriteInt("Settings", "bandmapbottom", s.bottom);
    const WinRect defaults{0, 0, 200, 150};
    for (bool resizable : {true, false}) {
      const WinRect stored = ReadChildWindowRect(ini, "bandmap", defaults, resizable);
      if (!resizable || std::int64_t{s.right} - s.left <= 0) EXPECT_EQ(stored.Width(), 200) << resizable;
      expectPlaced(FitChildWindowRect(stored, resizable, 120, 60, true, screen),
                   resizable ? realRight(1) : std::int64_t{s.left} + 120);
    }
  }
  // The report's rectangle, exactly: at the right edge, the smallest width, the whole height.
  EXPECT_EQ(KeepWindowOnScreen(SaneWindowRect({2000000000, -2000000000, -5, 2147483647}, 100, 100), bottomBar, 1920, 1080),
            (WinRect{1820, 0, 1920, 1040}));
}

}  // namespace
}  // namespace qbx
