// The band maps' ranges and display keys ([BandMap]).
#include "settings/catalogue/SettingsRows.h"

#include "app/BandCode.h"
#include "settings/catalogue/BandMapRangeKeys.h"
#include "settings/catalogue/SpotRangeDefaults.h"

namespace qbx::settings_rows {

// The band maps' frequency ranges, read and written by the band maps, their range dialogs
// and the band-plan files (never by the view's load): the window's defaults.
void AddBandMapRangeSettings(Builder& b) {
  b.Section(kBandMapSection);
  for (int line = 0; line < kBandPlanLineCount; ++line) {
    const BandCode band = BandOfPlanLine(line);
    for (int column = 0; column < kBandMapColumnCount; ++column) {
      if (const char* def = BandMapWindowDefault(band, column)) b.Text(BandMapKey(band, column), def, nullptr);
    }
  }
  b.Text(kAllLimitMinKey, kAllLimitMinDefault, nullptr);
  b.Text(kAllLimitMaxKey, kAllLimitMaxDefault, nullptr);
}

// The band-map windows' own display keys ([BandMap]): n is the window index 0-15 (0 Main).
// The window's band and mode default to its place in the table of sixteen (Main 21 MHz CW,
// Sub1-10 1.9 MHz-1200 MHz CW, Sub11-15 3.5-28 MHz SSB).
void AddBandMapWindowSettings(Builder& b) {
  static constexpr int kDefaultBand[16] = {6, 0, 1, 2, 4, 6, 8, 9, 10, 11, 12, 1, 2, 4, 6, 8};
  b.Section(kBandMapSection);
  for (int n = 0; n < 16; ++n) {
    const std::string k = std::to_string(n);
    b.Int("DispBand" + k, kDefaultBand[n], nullptr);
    b.Int("DispMode" + k, n >= 11 ? 2 : 0, nullptr);
    b.Int("ExtendDisp" + k, 0, nullptr);
  }
  b.Int("Line2mode", 0, nullptr);
  for (int n = 1; n < 16; ++n) b.Int("Line2mode" + std::to_string(n), 0, nullptr);
  b.Int("Lineheigt", 8, nullptr).Range(3, 15);
  b.Int("LineheigtSub", 8, nullptr).Range(3, 15);
  b.Int("Upsidedown", 0, nullptr);
  b.Int("AutoBandModeSel", 1, nullptr);
  // The band-map call copy bar's client size.
  b.Section("Settings");
  b.Int("BandmapCallCopysizex", 470, nullptr);
  b.Int("BandmapCallCopysizey", 40, nullptr);
}

}  // namespace qbx::settings_rows
