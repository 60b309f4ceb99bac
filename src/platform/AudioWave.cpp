/*
 * Builds the whole file in memory, header first, each number appended low byte first whatever the
 * host's byte order.
 */
#include "platform/AudioWave.h"

namespace qbx {

namespace {

void Put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

}  // namespace

std::string MakeMonoWaveFile(int sampleRate, const std::int16_t* samples, std::size_t count) {
  const auto dataBytes = static_cast<std::uint32_t>(count * 2);
  std::string out;
  out.reserve(kWaveHeaderBytes + dataBytes);
  out += "RIFF";
  // The RIFF size leaves out its own tag and size field: 100 samples give 38 + 200 = 238.
  Put32(out, static_cast<std::uint32_t>(kWaveHeaderBytes - 8) + dataBytes);
  out += "WAVE";
  out += "fmt ";
  Put32(out, 18);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, static_cast<std::uint32_t>(sampleRate));
  Put32(out, static_cast<std::uint32_t>(sampleRate) * 2);
  Put16(out, 2);
  Put16(out, 16);
  // No extra format bytes follow; this field makes the chunk 18 bytes.
  Put16(out, 0);
  out += "data";
  Put32(out, dataBytes);
  // The cast keeps the sign bits: -2 becomes 0xFFFE, stored as FE FF.
  for (std::size_t i = 0; i < count; ++i) Put16(out, static_cast<std::uint16_t>(samples[i]));
  return out;
}

}  // namespace qbx
