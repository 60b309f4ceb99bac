// Band codes: small integers used in QSO records, the log file header, per-band settings keys
// and every import and export format, with their text forms.
#pragma once

#include <cstdint>
#include <string_view>

namespace qbx {

using BandCode = std::uint16_t;

constexpr BandCode kBand1R9 = 0;     // 1.9 MHz (shown as 1.8 MHz on request)
constexpr BandCode kBand3R5 = 1;
constexpr BandCode kBand7 = 2;
constexpr BandCode kBand10 = 3;
constexpr BandCode kBand14 = 4;
constexpr BandCode kBand18 = 5;
constexpr BandCode kBand21 = 6;
constexpr BandCode kBand24 = 7;
constexpr BandCode kBand28 = 8;
constexpr BandCode kBand50 = 9;
constexpr BandCode kBand144 = 10;
constexpr BandCode kBand430 = 11;
constexpr BandCode kBand1200 = 12;
constexpr BandCode kBand2400 = 13;
constexpr BandCode kBand5600 = 14;
constexpr BandCode kBand10G = 15;
constexpr BandCode kBand24G = 16;
constexpr BandCode kBand47G = 17;
constexpr BandCode kBand75G = 18;
constexpr BandCode kBand77G = 19;
constexpr BandCode kBand135G = 20;
constexpr BandCode kBand248G = 21;
constexpr BandCode kBand136K = 22;
constexpr int kBandCount = 23;
// Returned by FrequencyToBand for a frequency no band covers (negative, 300 GHz and up).
constexpr BandCode kBandNone = 23;

// Display text ("1.9MHz" .. "136kHz"); band 0 gives "1.8MHz" when show18 is set.
// Codes outside the table give "?Freq.".
const char* BandText(BandCode band, bool show18);
// Stem of per-band settings keys ("1R9M", "3R5M", ...); "?Freq." outside the table.
const char* BandIniKey(BandCode band);
// ADIF band name ("160m" ..); "?Band" outside the table.
const char* AdifBandText(BandCode band);
// Cabrillo frequency field ("1800" ..); "?" outside the table.
const char* CabrilloBandText(BandCode band);
// Band as a MHz number ("1.8" ..); "?" outside the table.
const char* BandMhzText(BandCode band);

// Display text back to a code ("1.9MHz" and "1.8MHz" give 0); any other text gives 9.
BandCode BandTextToCode(std::string_view text);
// ADIF band name (any case) back to a code; unknown names give 9.
BandCode AdifBandToCode(std::string_view text);
// Band of a frequency in MHz; kBandNone when no band covers it.
BandCode FrequencyToBand(double mhz);

}  // namespace qbx
