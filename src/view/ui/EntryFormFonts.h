// The entry form's own font families on its controls (ApplyButtonFont, ApplyDispFont,
// ApplyDupeFont, ApplyFreqFont, ApplyListFont): each family's font on its controls and a
// smaller companion font on the small controls beside them.
#pragma once

#include <span>
#include <string_view>

namespace qbx {

class CEntryForm;
class IniStore;

struct EntryFontFamily {
  const char* family;
  std::span<const int> controls;
  std::span<const int> companions;  // the controls of the companion font
  int companionTenths;              // its height: size x tenths / 10
};

// Button, Disp, Dupe, Freq, List, in this order.
std::span<const EntryFontFamily> EntryFontFamilies();

// Builds the family's fonts from [Font] (heights times the vertical factor) and gives them to
// the form's controls. False for a family that is not one of the form's.
bool ApplyEntryFormFont(CEntryForm& form, const IniStore& ini, std::string_view family, double scaleY);

}  // namespace qbx
