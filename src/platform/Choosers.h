// The system's font chooser and colour chooser as the program asks them: an initial value in,
// the operator's choice out (nullopt when the chooser is cancelled). The Qt choosers answer on
// screen (platform/ui/QtChoosers.h); tests answer from a script.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace qbx {

// A font as the chooser shows and answers it: the face as the settings store it (CP932), the
// height, italic (0 or 1) and weight (400 normal, 700 bold).
struct ChooserFont {
  std::string face;
  int height = 0;
  int italic = 0;
  int weight = 400;
  bool operator==(const ChooserFont&) const = default;
};

// How the height is meant. kPixels: the chooser starts from a positive cell height in pixels
// and answers a negative character height in pixels, as the screen-font chooser does. kPoints:
// points in and out (the printer's fonts). kNone: the family has no size; the chooser offers
// none and answers height 0.
enum class FontHeightUnit { kPixels, kPoints, kNone };

class IFontChooser {
 public:
  virtual ~IFontChooser() = default;
  virtual std::optional<ChooserFont> ChooseFont(const ChooserFont& initial, FontHeightUnit unit) = 0;
};

// Colours as the settings hold them (0x00BBGGRR). The chooser starts at `initial` (not
// preselected when it is 0) with the 16 custom colours.
class IColourChooser {
 public:
  virtual ~IColourChooser() = default;
  virtual std::optional<std::uint32_t> ChooseColour(std::uint32_t initial,
                                                    const std::array<std::uint32_t, 16>& custom) = 0;
};

}  // namespace qbx
