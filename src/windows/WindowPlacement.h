// Keeps a top-level window inside the usable screen: the virtual screen (all monitors, origin
// at 0,0) less a horizontal taskbar.
#pragma once

#include <string>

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

// The [Settings] keys of a window's rectangle: prefix, edge name, suffix ("bandmap3left",
// "antswleft2"). A window without a suffix is named by its prefix alone.
struct WindowPositionKeys {
  std::string prefix;
  std::string suffix;
  std::string Left() const { return prefix + "left" + suffix; }
  std::string Top() const { return prefix + "top" + suffix; }
  std::string Right() const { return prefix + "right" + suffix; }
  std::string Bottom() const { return prefix + "bottom" + suffix; }
};

// Edges of a placed window stay within this distance of the screen's origin: far beyond any
// screen, and sums of two of them never overflow.
constexpr int kMaxWindowCoordinate = 1 << 20;

// The rectangle a stored position (read from a settings file, so possibly damaged) stands for,
// formed without overflow and within kMaxWindowCoordinate: a width below minWidth (an empty or
// inverted rectangle) is minWidth, one beyond the limit is cut to it; a left edge beyond the
// limit is brought to it, and the right edge ends at or before 0 exactly when the stored
// rectangle's real one does. The same for the height.
WinRect SaneWindowRect(const WinRect& stored, int minWidth, int minHeight);

// The window's new rectangle. taskbar is the taskbar's rectangle (empty when there is none);
// screenWidth and screenHeight the virtual screen's size. A window whose right edge is at 0
// or further left is left alone. Sums are formed without overflow and an inverted rectangle
// counts as empty, so any rectangle comes back inside the screen or untouched.
WinRect KeepWindowOnScreen(const WinRect& window, const WinRect& taskbar, int screenWidth,
                           int screenHeight);

// The rig settings dialog's placement: its left and top edges no further left or up than the
// work area's, its right and bottom edges no further than the virtual screen's width and
// height (the rectangle may shrink). A window whose right edge is at 0 or further left is left
// alone.
WinRect ClampWindowToScreen(const WinRect& window, const WinRect& workArea, int screenWidth, int screenHeight);

}  // namespace qbx
