/*
 * Maps the S-meter settings of one rig between three forms: SmeterRigSettings, the paired fields
 * of StationSettings::RigCtl, and the [RIGCTL] keys of the settings file. Numeric settings are
 * addressed by SmeterNumber, which Stem turns into a key and SmeterValueRef into a field, so the
 * two switches must agree. The two picture names travel beside them under keys of their own. A rig
 * argument of 2 picks the second set, and any other value picks the first.
 */
#include "station/SmeterSettings.h"

#include "settings/catalogue/SettingsLoad.h"
#include "settings/catalogue/SettingsTable.h"

namespace qbx {

namespace {

const char* Stem(SmeterNumber n) {
  switch (n) {
    case SmeterNumber::kFullScale: return "SmeterVmax";
    case SmeterNumber::kSwingAngle: return "SmeterAangle";
    case SmeterNumber::kEllipseHeight: return "SmeterAscaleY";
    case SmeterNumber::kEllipseWidth: return "SmeterAscaleX";
    case SmeterNumber::kEllipseOffset: return "SmeterAoffY";
    case SmeterNumber::kNeedleWidth: return "SmeterAneedleW";
    case SmeterNumber::kBarMin: return "SmeterVposmin";
    case SmeterNumber::kBarMax: return "SmeterVposmax";
  }
  return "";
}

// Rig 1's key is the bare stem: "SmeterVmax" stays as it is for rig 1 and becomes "SmeterVmax2"
// for rig 2.
std::string WithRig(std::string key, int rig) { return rig == 2 ? key + "2" : key; }

}  // namespace

std::string SmeterKey(SmeterNumber n, int rig) { return WithRig(Stem(n), rig); }
std::string SmeterAnalogPictureKey(int rig) { return WithRig("SmeterAfname", rig); }
std::string SmeterBarPictureKey(int rig) { return WithRig("SmeterVfname", rig); }

// Looks up the stem without a rig suffix, so both rigs share the range of rig 1's key. A key the
// table lacks gives 0, 0, 0.
SmeterLimits SmeterRange(SmeterNumber n) {
  const SettingDef* def = FindSetting("RIGCTL", Stem(n));
  if (def == nullptr) return {};
  return SmeterLimits{def->range.lo, def->range.hi, def->range.replacement};
}

int& SmeterValueRef(SmeterRigSettings& s, SmeterNumber n) {
  switch (n) {
    case SmeterNumber::kFullScale: return s.fullScale;
    case SmeterNumber::kSwingAngle: return s.swingAngle;
    case SmeterNumber::kEllipseHeight: return s.ellipseHeight;
    case SmeterNumber::kEllipseWidth: return s.ellipseWidth;
    case SmeterNumber::kEllipseOffset: return s.ellipseOffset;
    case SmeterNumber::kNeedleWidth: return s.needleWidth;
    case SmeterNumber::kBarMin: return s.barMin;
    case SmeterNumber::kBarMax: return s.barMax;
  }
  // The switch covers all eight enumerators; this return only serves a value cast in from outside
  // them.
  return s.fullScale;
}

// The const_cast lets one switch serve reading and writing; nothing is written here, as the
// reference is copied to an int at once.
int SmeterValue(const SmeterRigSettings& s, SmeterNumber n) {
  return SmeterValueRef(const_cast<SmeterRigSettings&>(s), n);
}

SmeterRigSettings SmeterSettingsOf(const StationSettings::RigCtl& c, int rig) {
  SmeterRigSettings s;
  if (rig == 2) {
    // The values are matched by position to the fields of SmeterRigSettings, so they must keep its
    // order: width (X) before height (Y), the reverse of SmeterNumber. Swapped ints would still
    // compile.
    s = {c.SmeterVmax2,   c.SmeterAangle2, c.SmeterAneedleW2, c.SmeterAscaleX2, c.SmeterAscaleY2,
         c.SmeterAoffY2,  c.SmeterVposmin2, c.SmeterVposmax2, c.SmeterAfname2,  c.SmeterVfname2};
  } else {
    s = {c.SmeterVmax,   c.SmeterAangle,  c.SmeterAneedleW, c.SmeterAscaleX, c.SmeterAscaleY,
         c.SmeterAoffY,  c.SmeterVposmin, c.SmeterVposmax,  c.SmeterAfname,  c.SmeterVfname};
  }
  return s;
}

// Overwrites the ten fields of one rig and leaves the other rig's alone. Values go in as given,
// with no range check here.
void StoreSmeterSettings(StationSettings::RigCtl& c, int rig, const SmeterRigSettings& s) {
  if (rig == 2) {
    c.SmeterVmax2 = s.fullScale;
    c.SmeterAangle2 = s.swingAngle;
    c.SmeterAneedleW2 = s.needleWidth;
    c.SmeterAscaleX2 = s.ellipseWidth;
    c.SmeterAscaleY2 = s.ellipseHeight;
    c.SmeterAoffY2 = s.ellipseOffset;
    c.SmeterVposmin2 = s.barMin;
    c.SmeterVposmax2 = s.barMax;
    c.SmeterAfname2 = s.analogPicture;
    c.SmeterVfname2 = s.barPicture;
  } else {
    c.SmeterVmax = s.fullScale;
    c.SmeterAangle = s.swingAngle;
    c.SmeterAneedleW = s.needleWidth;
    c.SmeterAscaleX = s.ellipseWidth;
    c.SmeterAscaleY = s.ellipseHeight;
    c.SmeterAoffY = s.ellipseOffset;
    c.SmeterVposmin = s.barMin;
    c.SmeterVposmax = s.barMax;
    c.SmeterAfname = s.analogPicture;
    c.SmeterVfname = s.barPicture;
  }
}

SmeterRigSettings ReadSmeterSettings(const IniStore& ini, int rig) {
  SmeterRigSettings s;
  // Builds each key and fills the matching field: for rig 2, kBarMin reads "SmeterVposmin2" into
  // barMin. A new number needs an entry in kSmeterNumbers to be read at all.
  for (SmeterNumber n : kSmeterNumbers) SmeterValueRef(s, n) = ReadIntSetting(ini, "RIGCTL", SmeterKey(n, rig));
  s.analogPicture = ReadTextSetting(ini, "RIGCTL", SmeterAnalogPictureKey(rig));
  s.barPicture = ReadTextSetting(ini, "RIGCTL", SmeterBarPictureKey(rig));
  return s;
}

}  // namespace qbx
