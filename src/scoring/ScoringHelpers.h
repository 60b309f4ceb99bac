// Small text and number helpers shared by the contest rules, the bearing display and the
// Cabrillo writer. Texts are CP932 bytes.
#pragma once

#include <string>
#include <string_view>

#include "station/GreatCircle.h"  // RadToDeg

namespace qbx {

// 1 when the text is empty or holds only blanks (' '), else 0.
int IsAllBlanks(std::string_view text);

// The multiplier index of a call-area or continent text: a single digit 0-9, "JD1" 10,
// "AS" 11, "OC" 12, "EU" 13, "NA" 14, "SA" 15, "AF" 16; anything else -1.
int AreaOrContinentIndex(std::string_view text);

// The WPX prefix of a call: up to and including the first digit (not the first character)
// that is followed by a letter (JA1ABC -> JA1, JA10ABC -> JA10, 3DA0XX -> 3DA0); without
// one, the whole call when it ends in a digit (UA9), else its first two characters and "0"
// (RAEM -> RA0). A call shorter than two characters is given back as it is.
std::string WpxPrefixOfCall(std::string_view call);

}  // namespace qbx
