#include "view/TypedFrequency.h"

#include <cstdlib>

#include "app/FrequencyEntry.h"

namespace qbx {

std::optional<TypedFrequency> ReadTypedFrequency(const std::string& callBox, int freqInputEnable) {
  TypedFrequency typed;
  if (ParseFrequencyEntry(callBox, typed.freq, typed.modeText) != 1 || freqInputEnable != 1 ||
      callBox.front() == '.' || callBox.back() == '.')
    return std::nullopt;
  // A long string of digits lies in no band and leaves the band as it is.
  if (typed.freq != "0") typed.band = FrequencyToBand(std::atof(typed.freq.c_str()));
  return typed;
}

}  // namespace qbx
