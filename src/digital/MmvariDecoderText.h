// The small rules the decoder windows share: how a decoded text joins a row's text box, and
// the frequency a channel's box shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qbx {

// The most a row's text box holds.
constexpr std::size_t kDecoderTextLimit = 256;

// A decoded text appended to a row's box: up to 252 bytes the text is added at the end; a
// longer box keeps its first 255 bytes without the oldest 16 and then takes the text. Cuts
// fall on character boundaries, and the box never grows beyond the limit.
void AppendDecoderText(std::string& box, std::string_view text);

// The hertz a channel's frequency box shows for a carrier `carrierHz` with the rig at
// `rigMhz` (0: no rig frequency), by the frequency display: 1 rig + carrier, 2 the rig
// frequency that puts the signal on the base carrier (rig - carrier + base), 0 and any
// other the carrier itself.
std::int64_t DecoderFrequencyHz(int display, double rigMhz, int carrierHz, int baseCarrierHz);
// The same as the box's text, with "," between groups of three digits.
std::string DecoderFrequencyText(int display, double rigMhz, int carrierHz, int baseCarrierHz);
// A frequency box's text read back as MHz (0 for an empty or unreadable box).
double DecoderFrequencyMhz(std::string_view boxText);

}  // namespace qbx
