/*
 * Turns a rig's settings and a picture size into pixel positions for both meters. For the analog
 * meter, ShownPictureSize scales the picture, NeedleAngle maps a value to degrees, and NeedleAt
 * uses EllipseOf to find the needle's two ends; BuildRigNeedles runs that chain for each value and
 * keeps the lines in a NeedleTable. The bar meter needs only BarLevel and then BarY.
 */
#include "station/SmeterGeometry.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace qbx {

namespace {

constexpr double kCoordinateBound = 1'000'000.0;

// Truncation toward zero of a value that may sit a rounding step below a whole number
// (tan 90° makes an exact half-axis come out as 379.999...), held within the window's reach;
// NaN gives 0.
int Trunc(double x) {
  // Converting NaN or an out-of-range double to int is undefined, so both are handled before the
  // cast.
  if (std::isnan(x)) return 0;
  if (x > kCoordinateBound) return static_cast<int>(kCoordinateBound);
  if (x < -kCoordinateBound) return -static_cast<int>(kCoordinateBound);
  return static_cast<int>(x >= 0 ? x + 1e-9 : x - 1e-9);
}

double TanDegrees(double degrees) { return std::tan(degrees * std::numbers::pi / 180.0); }

}  // namespace

ShownPicture ShownPictureSize(PictureSize picture, int clientWidth) {
  if (picture.width <= 0 || picture.height <= 0 || clientWidth <= 0) return {};
  // A 400 x 300 picture in a window 200 wide has s = 2 and is shown at 200 x 150.
  const double s = static_cast<double>(picture.width) / clientWidth;
  return {Trunc(picture.width / s), Trunc(picture.height / s)};
}

int NeedleAngle(const SmeterRigSettings& s, int value) {
  if (s.fullScale <= 0) return -(s.swingAngle / 2);
  // The product is taken in 64 bits so that it cannot overflow. With a swing of 90 and a full
  // scale of 30, value 15 gives 45 - 45 = 0, upright.
  const long long step = static_cast<long long>(s.swingAngle) * value / s.fullScale;
  return static_cast<int>(step) - s.swingAngle / 2;
}

bool NeedleAngleShown(const SmeterRigSettings& s, int angle) {
  const int half = s.swingAngle / 2;
  // An odd swing passes its own half at full scale: 91 gives 91 - 45 = 46 against a half of 45,
  // which the 2 degrees let through.
  return angle >= -half && angle <= half + 2;
}

NeedleEllipse EllipseOf(const SmeterRigSettings& s, ShownPicture shown) {
  NeedleEllipse e;
  const int o = shown.width;
  const int m = shown.height;
  // The settings are percentages of the full axes, hence 200 for a half-axis. Shown at 200 x 150,
  // width 100, height 100 and offset 10 give a = 100, b = 75, top = 15 and centreY = 90.
  e.a = Trunc(s.ellipseWidth * o / 200.0);
  e.b = Trunc(m * s.ellipseHeight / 200.0);
  e.left = o / 2 - e.a;
  e.top = Trunc(s.ellipseOffset * m / 100.0);
  e.width = 2 * e.a;
  e.height = 2 * e.b;
  e.centreX = o / 2;
  e.centreY = e.top + e.b;
  return e;
}

std::optional<NeedleLine> NeedleAt(const SmeterRigSettings& s, ShownPicture shown, int angle) {
  const int o = shown.width;
  const int m = shown.height;
  if (o <= 0 || m <= 0) return std::nullopt;
  const NeedleEllipse e = EllipseOf(s, shown);
  if (e.a <= 0 || e.b <= 0) return std::nullopt;
  const double a = e.a;
  const double b = e.b;
  const double phi = 90 - std::abs(angle);
  const double t = TanDegrees(phi);
  // The ray with slope t meets the ellipse at x = 1 / r, y = t / r from its centre. At angle 0 t
  // is huge but finite, so the tip lands at the top of the ellipse.
  const double r = std::sqrt((1 / a) * (1 / a) + (t / b) * (t / b));
  const double kx = angle >= 0 ? 1 / r : -1 / r;
  const double ky = t / r;
  NeedleLine line;
  line.tipX = Trunc(kx) + o / 2;
  line.tipY = e.b - Trunc(s.ellipseOffset * m / -100.0) - Trunc(ky);
  // The centre's y relative to the bottom edge, negative when the centre lies above it. With m =
  // 150, b = 75 and offset 10 it is -60, so at 45 degrees the foot is 60 pixels left of the
  // middle.
  const double j = s.ellipseOffset * m / 100.0 + (e.b - m);
  line.footX = o / 2 + Trunc(j / TanDegrees(90 - angle));
  line.footY = m - s.needleWidth;
  return line;
}

NeedleLine NeedleTable::At(int rig, int value) const {
  if (value < 0 || value >= kValues) return {};
  const int base = rig == 2 ? 4 : 0;
  return {rows_[base][value], rows_[base + 1][value], rows_[base + 2][value], rows_[base + 3][value]};
}

void NeedleTable::Set(int rig, int value, const NeedleLine& line) {
  if (value < 0 || value >= kValues) return;
  const int base = rig == 2 ? 4 : 0;
  rows_[base][value] = line.tipX;
  rows_[base + 1][value] = line.tipY;
  rows_[base + 2][value] = line.footX;
  rows_[base + 3][value] = line.footY;
}

void BuildRigNeedles(NeedleTable& table, int rig, const SmeterRigSettings& s, std::optional<PictureSize> picture,
                     int clientWidth) {
  if (!picture || s.fullScale <= 0) return;
  const ShownPicture shown = ShownPictureSize(*picture, clientWidth);
  const int n = std::min(s.fullScale, NeedleTable::kValues - 1);
  for (int i = 0; i <= n; ++i) {
    const auto line = NeedleAt(s, shown, NeedleAngle(s, i));
    // Whether a needle exists does not depend on the angle, so a failure comes at i = 0, before a
    // row is written.
    if (!line) return;
    table.Set(rig, i, *line);
  }
}

void BuildNeedleTable(NeedleTable& table, const SmeterRigSettings& rig1, std::optional<PictureSize> picture1,
                      const SmeterRigSettings& rig2, std::optional<PictureSize> picture2, int clientWidth) {
  BuildRigNeedles(table, 1, rig1, picture1, clientWidth);
  BuildRigNeedles(table, 2, rig2, picture2, clientWidth);
}

double BarLevel(const SmeterRigSettings& s, int value) {
  if (s.fullScale == 0) return s.barMin / 100.0;
  // From 10 to 90 with a full scale of 200, value 50 gives (10 + 80 x 50 / 200) / 100 = 0.3.
  // Nothing is clamped here; BarLevelShown filters the result.
  return (s.barMin + static_cast<double>(s.barMax - s.barMin) * value / s.fullScale) / 100.0;
}

int BarY(double level, int shownHeight) { return shownHeight - Trunc(level * shownHeight); }

std::string SmeterValueText(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%3d", value);
  return text;
}

std::string SmeterPowerText(int watts) {
  if (watts <= 0) return {};
  char text[16];
  std::snprintf(text, sizeof text, "%dW", watts);
  return text;
}

}  // namespace qbx
