/*
 * Places the eight antenna buttons by scaling a fixed design to the client area, and builds the
 * window's title. Buttons grow into the space of a lower row or right-hand columns that are
 * switched off; a disabled button keeps an empty rectangle at its index.
 */
#include "station/AntennaManualLayout.h"

#include <cmath>

#include "platform/Cp932.h"

namespace qbx {
namespace {

// The design: a margin of 4, buttons 75 wide every 79, rows 34 high at 4 and 42.
constexpr double kMargin = 4;
constexpr double kPitchX = 79, kButtonW = 75;
constexpr double kRowY[2] = {4, 42};
constexpr double kButtonH = 34;

int R(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

std::array<AntennaButtonRect, 8> AntennaManualLayout(int clientWidth, int clientHeight,
                                                     const std::array<int, 8>& disabled) {
  // A width that is not positive gives factor 0, so rectangles collapse instead of turning
  // negative.
  const double sx = clientWidth > 0 ? clientWidth / static_cast<double>(kAntennaManualDesignWidth) : 0;
  const double sy = clientHeight > 0 ? clientHeight / static_cast<double>(kAntennaManualDesignHeight) : 0;
  const auto off = [&](int button) { return disabled[static_cast<std::size_t>(button - 1)] == 1; };
  const bool oneRow = off(5) && off(6) && off(7) && off(8);
  int columns = 4;
  // A column is dropped only when both its buttons are off. This test precedes the three-column
  // one, which would also match here.
  if (off(3) && off(4) && off(7) && off(8)) {
    columns = 2;
  } else if (off(4) && off(8)) {
    columns = 3;
  }
  std::array<AntennaButtonRect, 8> rects{};
  for (int i = 0; i < 8; ++i) {
    if (off(i + 1)) continue;
    const int row = i / 4;
    const int col = i % 4;
    double y = kRowY[row], h = kButtonH;
    if (oneRow) {
      y = kMargin;
      h = kAntennaManualDesignHeight - 2 * kMargin;
    }
    double x = kMargin + col * kPitchX, w = kButtonW;
    if (columns < 4) {
      // The pitch is a button plus one margin, so the last button ends one margin before the right
      // edge.
      const double pitch = (kAntennaManualDesignWidth - kMargin) / columns;
      x = kMargin + col * pitch;
      w = pitch - kMargin;
    }
    rects[static_cast<std::size_t>(i)] = {R(x * sx), R(y * sy), R(w * sx), R(h * sy)};
  }
  return rects;
}

std::string AntennaManualTitle(int sw, bool rigControl, const std::string& caption) {
  // sw counts from 0, so 0 gives Rig1.
  const std::string rig = "Rig" + std::to_string(sw + 1);
  if (!rigControl) return rig + J("用マニュアルアンテナ切替");
  return rig + " (" + (caption.empty() ? std::string("No Rig") : caption) + ")" + J("用マニュアルアンテナ切替");
}

}  // namespace qbx
