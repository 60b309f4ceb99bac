// Keeps a top-level window inside the usable screen: the virtual screen (all monitors, origin
// at 0,0) less a horizontal taskbar.
#pragma once

namespace qbx {

struct WinRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const WinRect&) const = default;
};

// The window's new rectangle. taskbar is the taskbar's rectangle (empty when there is none);
// screenWidth and screenHeight the virtual screen's size. A window whose right edge is at 0
// or further left is left alone.
WinRect KeepWindowOnScreen(const WinRect& window, const WinRect& taskbar, int screenWidth,
                           int screenHeight);

}  // namespace qbx
