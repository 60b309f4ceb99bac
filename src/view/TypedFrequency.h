// A frequency in MHz typed into the Call box and sent with Enter ("7.025", "14.050/CW", "21.000/").
#pragma once

#include <optional>
#include <string>

#include "app/BandCode.h"

namespace qbx {

struct TypedFrequency {
  std::string freq;           // the text handed to the rig; "0" moves nothing
  std::string modeText;       // the mode name after "/"; "" keeps the mode
  BandCode band = kBandNone;  // the band the frequency lies in; kBandNone for "0" or no band
};

// The Call box text read as a frequency, or nothing when Enter treats it as a call: frequency
// input is off (freqInputEnable != 1), the text is no frequency, or it starts or ends with '.'.
std::optional<TypedFrequency> ReadTypedFrequency(const std::string& callBox, int freqInputEnable);

}  // namespace qbx
