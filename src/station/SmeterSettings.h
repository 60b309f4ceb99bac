// The S-meter settings of one rig (full scale, needle swing and width, the needle's ellipse,
// the bar's heights and the two face pictures) as the view holds them in [RIGCTL]: rig 2's
// keys end in 2. Rig 2's settings apply while rig 2 is active, rig 1's otherwise.
#pragma once

#include <array>
#include <string>

#include "settings/catalogue/ViewSettings.h"

namespace qbx {

class IniStore;

struct SmeterRigSettings {
  int fullScale = 30;       // V: the rig's value at full scale
  int swingAngle = 66;      // A: degrees the needle sweeps from 0 to full scale
  int needleWidth = 4;      // N: pen width of needle and bar
  int ellipseWidth = 280;   // X: % of the shown picture's width
  int ellipseHeight = 380;  // Y: % of its height
  int ellipseOffset = 21;   // F: top of the ellipse below the picture's top, % of its height
  int barMin = 9;           // P0: bar height at 0, % of the picture's height
  int barMax = 92;          // P1: bar height at full scale
  std::string analogPicture;  // CP932 file names in the program folder
  std::string barPicture;
};

// The eight numeric settings, in the order the settings dialog stores them on OK.
enum class SmeterNumber { kFullScale, kSwingAngle, kEllipseHeight, kEllipseWidth, kEllipseOffset,
                          kNeedleWidth, kBarMin, kBarMax };
inline constexpr std::array<SmeterNumber, 8> kSmeterNumbers = {
    SmeterNumber::kFullScale,     SmeterNumber::kSwingAngle,  SmeterNumber::kEllipseHeight,
    SmeterNumber::kEllipseWidth,  SmeterNumber::kEllipseOffset, SmeterNumber::kNeedleWidth,
    SmeterNumber::kBarMin,        SmeterNumber::kBarMax};

// The settings of the meters for an active rig: 2 for rig 2, else 1.
inline int SmeterRigOf(int activeRig) { return activeRig == 2 ? 2 : 1; }

// The [RIGCTL] key of a setting for rig 1 or 2 ("SmeterVmax2", "SmeterAoffY" ...).
std::string SmeterKey(SmeterNumber n, int rig);
std::string SmeterAnalogPictureKey(int rig);
std::string SmeterBarPictureKey(int rig);
// The allowed range of a setting (the settings table's rule for its key).
struct SmeterLimits {
  int lo = 0;
  int hi = 0;
  int fallback = 0;
};
SmeterLimits SmeterRange(SmeterNumber n);

int& SmeterValueRef(SmeterRigSettings& s, SmeterNumber n);
int SmeterValue(const SmeterRigSettings& s, SmeterNumber n);

// The rig's settings as the view holds them, and back.
SmeterRigSettings SmeterSettingsOf(const StationSettings::RigCtl& rigctl, int rig);
void StoreSmeterSettings(StationSettings::RigCtl& rigctl, int rig, const SmeterRigSettings& s);
// The rig's settings read from the settings file (defaults and range fallbacks applied).
SmeterRigSettings ReadSmeterSettings(const IniStore& ini, int rig);

}  // namespace qbx
