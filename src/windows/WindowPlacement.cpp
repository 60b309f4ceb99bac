#include "windows/WindowPlacement.h"

#include <algorithm>
#include <cstdint>

namespace qbx {
namespace {

using Wide = std::int64_t;

// One axis of a stored rectangle, [low, high), made sane. The real far edge is low plus the
// length, at least minLength; the length is cut to the limit. A near edge beyond the limit is
// brought to it; one before the limit keeps the far edge instead (cut to the limit), so the
// far edge is at or before 0 exactly when the real one is.
void SaneSpan(int low, int high, int minLength, int& outLow, int& outHigh) {
  const Wide limit = kMaxWindowCoordinate;
  const Wide min = std::clamp<Wide>(minLength, 0, limit);
  const Wide realHigh = Wide{low} + std::max<Wide>(Wide{high} - low, min);
  const Wide length = std::min<Wide>(realHigh - low, limit);
  Wide start, end;
  if (low > -limit) {
    start = std::min<Wide>(low, limit);
    end = start + length;
  } else {
    end = std::clamp<Wide>(realHigh, -limit + length, limit);
    start = end - length;
  }
  outLow = static_cast<int>(start);
  outHigh = static_cast<int>(end);
}

}  // namespace

WinRect SaneWindowRect(const WinRect& stored, int minWidth, int minHeight) {
  WinRect r;
  SaneSpan(stored.left, stored.right, minWidth, r.left, r.right);
  SaneSpan(stored.top, stored.bottom, minHeight, r.top, r.bottom);
  return r;
}

WinRect KeepWindowOnScreen(const WinRect& window, const WinRect& taskbar, int screenWidth,
                           int screenHeight) {
  // Every size in 64 bits: the rectangle may come from a damaged settings file.
  const Wide w = std::max<Wide>(Wide{window.right} - window.left, 0);
  const Wide h = std::max<Wide>(Wide{window.bottom} - window.top, 0);
  const Wide tw = Wide{taskbar.right} - taskbar.left;
  const Wide th = Wide{taskbar.bottom} - taskbar.top;
  const Wide vw = screenWidth;
  Wide vh = screenHeight;
  if (th < tw) vh -= th;  // a horizontal taskbar takes its height off the screen
  if (window.right <= 0) return window;

  Wide x, newW;
  if (w > vw) {
    x = 0;
    newW = vw;
  } else if (window.right > vw) {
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

  Wide y, newH;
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
  return WinRect{static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + newW),
                 static_cast<int>(y + newH)};
}

WinRect ClampWindowToScreen(const WinRect& window, const WinRect& workArea, int screenWidth, int screenHeight) {
  if (window.right <= 0) return window;
  WinRect r = window;
  if (r.left < workArea.left) r.left = workArea.left;
  if (r.top < workArea.top) r.top = workArea.top;
  if (r.right > screenWidth) r.right = screenWidth;
  if (r.bottom > screenHeight) r.bottom = screenHeight;
  return r;
}

}  // namespace qbx
