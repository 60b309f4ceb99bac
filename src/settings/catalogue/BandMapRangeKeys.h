// The frequency-range keys of [BandMap]: twelve columns per band ("<band key>CWmin" ...), the
// bands in the line order of a band-plan file (136 kHz first), and the default each key has
// for the band-map window. The settings catalogue lists these keys with these defaults; the
// band maps, the range dialogs and the band-plan files read and write them.
#pragma once

#include <string>
#include <string_view>

#include "app/BandCode.h"

namespace qbx {

inline constexpr const char* kBandMapSection = "BandMap";

// The columns, in the order of a band-plan line and of the all-bands dialog.
enum BandMapColumn : int {
  kColLimitMin = 0,  // permitted range: the window does not scroll below it
  kColLimitMax,
  kColCwMin,
  kColCwMax,
  kColSsbMin,  // phone segment (SSB and AM)
  kColSsbMax,
  kColRttyMin,  // data segment (RTTY, PSK and the other digital modes)
  kColRttyMax,
  kColFmMin,  // FM, D-STAR, C4FM
  kColFmMax,
  kColMin,  // the whole display range, every other mode
  kColMax,
};
inline constexpr int kBandMapColumnCount = 12;
inline constexpr int kBandPlanLineCount = 23;
// 23 bands: 4 columns each, CW and phone on 15 of them, data on 6, FM on 8.
inline constexpr int kBandMapRangeKeyCount = 180;

// "Limitmin", "Limitmax", "CWmin" ... "min", "max"; empty outside 0-11.
std::string_view BandMapColumnName(int column);
// The band of a band-plan line (0-22: 136 kHz, 1.9 MHz ... 248 GHz), and back; -1 for a band
// outside 0-22.
BandCode BandOfPlanLine(int line);
// True when the band has a key for the column.
bool BandMapHasKey(BandCode band, int column);
// The key ("7MCWmin", "1R9MLimitmax"); empty when the band has no key for the column.
std::string BandMapKey(BandCode band, int column);
// The band-map window's default of the key; null when there is no such key.
const char* BandMapWindowDefault(BandCode band, int column);

// The range of the whole-range ("?") display.
inline constexpr const char* kAllLimitMinKey = "AllLimitmin";
inline constexpr const char* kAllLimitMaxKey = "AllLimitmax";
inline constexpr const char* kAllLimitMinDefault = "3.0";
inline constexpr const char* kAllLimitMaxDefault = "60.0";

}  // namespace qbx
