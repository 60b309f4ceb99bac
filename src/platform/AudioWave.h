// The RIFF WAVE layout of the program's own recordings: 16-bit mono linear PCM, an 18-byte
// "fmt " chunk, then the "data" chunk. 46 bytes of header before the samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace qbx {

inline constexpr std::size_t kWaveHeaderBytes = 46;

// The whole file for the samples at that rate.
std::string MakeMonoWaveFile(int sampleRate, const std::int16_t* samples, std::size_t count);

}  // namespace qbx
