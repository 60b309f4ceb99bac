// Reading a RIFF "WAVE" file: its "fmt " chunk (linear PCM only) and its "data" chunk.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/AudioOutput.h"

namespace qbx {

struct WaveData {
  AudioFormat format;
  std::vector<std::uint8_t> samples;
};

// nullopt when the bytes are not a PCM wave file with both chunks whole (a "data" chunk cut
// short is refused rather than played in part).
std::optional<WaveData> ParseWaveFile(std::string_view bytes);

}  // namespace qbx
