// The frequency text of the frequency list and the band maps, its reading back, and the
// tolerance within which two frequencies count as one.
#pragma once

#include <string>
#include <string_view>

namespace qbx {

// MHz (or kHz when khz) with FreqDigit decimals (0-5; any other value as 3), rounded when
// freqRound is 1, else cut; "," before every group of three integer digits: "1,296.100", "14,025".
std::string FormatFrequency(double mhz, bool khz, int freqDigit, int freqRound);
// The text without its "," groups.
std::string StripCommas(std::string_view text);
// True when a and b (MHz) are closer than the tolerance of the mode: SSB and SSTV 0.0008,
// FM, ATV, D-STAR and C4FM 0.01, AM 0.005, other modes up to 25 0.0001; never above 25.
bool IsOnSameFrequency(double a, double b, int modeCode);

}  // namespace qbx
