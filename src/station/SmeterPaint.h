// What the two S-meter windows hold and draw, apart from the drawing itself: the analog
// meter's value, angle, texts and test marks, the bar meter's level, and the plan of one
// repaint (picture size, needle or bar lines, ellipse and text places) for the active rig.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "station/SmeterGeometry.h"

namespace qbx {

inline constexpr int kSmeterMultiCount = 16;
using SmeterMultiValues = std::array<int, kSmeterMultiCount>;

struct AnalogMeterState {
  int value = 0;
  int angle = 0;
  std::string valueText;
  std::string powerText;
  bool test = false;   // needle computed at each repaint, ellipse drawn
  bool multi = false;  // the sixteen test needles drawn too
  SmeterMultiValues multiValues{};
};

// A new value with the active rig's settings: angle and value text.
void SetAnalogValue(AnalogMeterState& state, const SmeterRigSettings& active, int value);

struct TextPlace {
  bool shown = false;
  int x = 0;
  int y = 0;
};

struct AnalogPaintPlan {
  bool picture = false;   // false: nothing but the background
  ShownPicture shown;
  std::vector<NeedleLine> needles;  // the needle, then the test needles
  int needleWidth = 1;
  bool ellipse = false;
  NeedleEllipse ellipseBox;
  int ellipseWidth = 1;  // rig 1's needle width, as the ellipse pen has always been
  TextPlace power;       // font 1.4 times as high
  TextPlace value;
};

// rig: the meters' rig (1 or 2); picture: the active picture's natural size, nullopt when it
// could not be opened.
AnalogPaintPlan PlanAnalogPaint(const AnalogMeterState& state, int rig, const SmeterRigSettings& active,
                                const SmeterRigSettings& rig1, const NeedleTable& table,
                                std::optional<PictureSize> picture, int clientWidth);

struct BarMeterState {
  double level = 0;
  std::string valueText;
  std::string powerText;
  bool multi = false;
  SmeterMultiValues multiValues{};
};

void SetBarValue(BarMeterState& state, const SmeterRigSettings& active, int value);

struct BarPaintPlan {
  bool picture = false;
  int width = 0;   // the picture drawn at (0, 0) this wide and high
  int height = 0;
  std::vector<int> bars;  // y of each bar, from x 5 to width - 5
  int penWidth = 1;
  TextPlace power;
  TextPlace value;
};

// keepProportions: [RIGCTL] SmeterFixV 1 (the picture's height follows the width).
BarPaintPlan PlanBarPaint(const BarMeterState& state, const SmeterRigSettings& active,
                          std::optional<PictureSize> picture, int clientWidth, int clientHeight,
                          bool keepProportions);

}  // namespace qbx
