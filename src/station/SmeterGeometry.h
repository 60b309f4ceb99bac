// The S-meter geometry. The analog meter draws its needle from a tip on an ellipse over the
// face picture to a foot on the picture's bottom edge, on the line through the ellipse's
// centre at the needle angle (whole degrees, 0 upright, positive to the right). The picture
// is shown at the window's client width with its proportions. Integer conversions truncate
// toward zero; a value too large for the window's coordinates is held at a bound.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "station/SmeterSettings.h"

namespace qbx {

// A picture's natural size in pixels.
struct PictureSize {
  int width = 0;
  int height = 0;
};

// The size a picture is shown at in a window of this client width (0 x 0 when either is empty).
struct ShownPicture {
  int width = 0;   // o
  int height = 0;  // m
};
ShownPicture ShownPictureSize(PictureSize picture, int clientWidth);

// The needle angle of a value: (int)(A x value / V) - A/2.
int NeedleAngle(const SmeterRigSettings& s, int value);
// Whether the needle at this angle is drawn: from -A/2 up to 2 degrees beyond A/2.
bool NeedleAngleShown(const SmeterRigSettings& s, int angle);

struct NeedleEllipse {
  int a = 0, b = 0;          // half-axes
  int left = 0, top = 0;     // bounding box
  int width = 0, height = 0;
  int centreX = 0, centreY = 0;
};
NeedleEllipse EllipseOf(const SmeterRigSettings& s, ShownPicture shown);

struct NeedleLine {
  int tipX = 0, tipY = 0;
  int footX = 0, footY = 0;
  bool operator==(const NeedleLine&) const = default;
};
// The needle at an angle; nullopt when the picture or the ellipse is empty.
std::optional<NeedleLine> NeedleAt(const SmeterRigSettings& s, ShownPicture shown, int angle);

// The needles of both rigs for values 0-511 (rows: rig 1 tip x, tip y, foot x, foot y, then
// rig 2), in client pixels.
class NeedleTable {
 public:
  static constexpr int kValues = 512;
  // The needle of rig 1 or 2 at a value; value 512 or more gives the empty line at (0, 0).
  NeedleLine At(int rig, int value) const;
  void Set(int rig, int value, const NeedleLine& line);

 private:
  std::array<std::array<std::int32_t, kValues>, 8> rows_{};
};

// Fills one rig's rows for values 0 to min(V, 511); a picture that could not be opened
// (nullopt), an empty picture or window, or a full scale of 0 or below leaves them as they were.
void BuildRigNeedles(NeedleTable& table, int rig, const SmeterRigSettings& s, std::optional<PictureSize> picture,
                     int clientWidth);
// Both rigs, rig 1 first.
void BuildNeedleTable(NeedleTable& table, const SmeterRigSettings& rig1, std::optional<PictureSize> picture1,
                      const SmeterRigSettings& rig2, std::optional<PictureSize> picture2, int clientWidth);

// The bar's height as a fraction of the picture's: (P0 + (P1 - P0) x value / V) / 100.
double BarLevel(const SmeterRigSettings& s, int value);
// The bar's y in a picture shown h pixels high: h - (int)(level x h).
int BarY(double level, int shownHeight);
// Whether a bar at this level is drawn (0 to 1).
inline bool BarLevelShown(double level) { return level >= 0.0 && level <= 1.0; }

// "%3d" of the value; "%dW" of watts above 0, else empty (at most 15 characters).
std::string SmeterValueText(int value);
std::string SmeterPowerText(int watts);

}  // namespace qbx
