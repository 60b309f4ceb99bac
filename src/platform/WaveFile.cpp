/*
 * Walks the chunks of a wave file held in memory and copies out its format and samples. The first
 * "data" chunk ends the walk and needs a "fmt " chunk before it; chunks with other ids are
 * skipped. Le32 and Le16 do not check bounds, so the length must be tested before they are called.
 */
#include "platform/WaveFile.h"

namespace qbx {

namespace {

std::uint32_t Le32(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t Le16(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                    static_cast<unsigned char>(b[at + 1]) << 8);
}

}  // namespace

std::optional<WaveData> ParseWaveFile(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  std::optional<AudioFormat> format;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string_view id = bytes.substr(at, 4);
    const std::uint64_t size = Le32(bytes, at + 4);
    const std::size_t body = at + 8;
    // The loop condition keeps body within the buffer, so this subtraction cannot wrap, while body
    // + size could where size_t is 32 bits.
    if (size > bytes.size() - body) return std::nullopt;
    if (id == "fmt ") {
      // The last field read, bits per sample, ends at byte 16; a longer chunk is accepted and its
      // extra bytes ignored.
      if (size < 16) return std::nullopt;
      const int tag = Le16(bytes, body);
      AudioFormat f;
      f.channels = Le16(bytes, body + 2);
      f.sampleRate = static_cast<int>(Le32(bytes, body + 4));
      f.bitsPerSample = Le16(bytes, body + 14);
      if (tag != 1 || f.channels < 1 || f.sampleRate <= 0 || (f.bitsPerSample != 8 && f.bitsPerSample != 16))
        return std::nullopt;
      format = f;
    } else if (id == "data") {
      if (!format) return std::nullopt;
      WaveData w;
      w.format = *format;
      w.samples.assign(bytes.begin() + static_cast<std::ptrdiff_t>(body),
                       bytes.begin() + static_cast<std::ptrdiff_t>(body + size));
      return w;
    }
    // A chunk at 12 with size 5 has its body at 20, so the next one starts at 20 + 5 + 1 = 26.
    at = body + static_cast<std::size_t>(size) + (size & 1);  // chunks are padded to even sizes
  }
  return std::nullopt;
}

}  // namespace qbx
