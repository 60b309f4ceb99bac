// Colour values as the settings file stores them: an int with red in the lowest byte, then
// green, then blue (0x00BBGGRR). A value with a non-zero top byte is kept as read.
#pragma once

#include <cstdint>

namespace qbx {

using ColorRef = std::uint32_t;

constexpr ColorRef MakeColorRef(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return static_cast<ColorRef>(red) | (static_cast<ColorRef>(green) << 8) |
         (static_cast<ColorRef>(blue) << 16);
}
constexpr std::uint8_t RedOf(ColorRef c) { return static_cast<std::uint8_t>(c & 0xFF); }
constexpr std::uint8_t GreenOf(ColorRef c) { return static_cast<std::uint8_t>((c >> 8) & 0xFF); }
constexpr std::uint8_t BlueOf(ColorRef c) { return static_cast<std::uint8_t>((c >> 16) & 0xFF); }

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};
constexpr Rgb ToRgb(ColorRef c) { return {RedOf(c), GreenOf(c), BlueOf(c)}; }

// The system colours that windows follow; this platform has no theme to ask, so they are
// fixed: white window, black text, light grey button face.
inline constexpr ColorRef kSystemWindowColour = MakeColorRef(255, 255, 255);
inline constexpr ColorRef kSystemWindowTextColour = MakeColorRef(0, 0, 0);
inline constexpr ColorRef kSystemButtonFaceColour = MakeColorRef(240, 240, 240);
// The inactive window border (shown where the partial-check list's selected row follows the
// system).
inline constexpr ColorRef kSystemInactiveBorderColour = MakeColorRef(244, 247, 252);

}  // namespace qbx
