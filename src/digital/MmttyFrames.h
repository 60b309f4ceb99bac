// The engine bridge's wire form: every message, either way, is one frame of eight bytes, the
// code and the value as 32-bit little-endian integers. An engine program that speaks it is
// started with the link's socket and shared block named in its environment.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qbx {

constexpr std::size_t kMmttyFrameBytes = 8;
// Ours, not the engine's: asks the engine program to end (its window's close).
constexpr int kMmttyCmdClose = 0x7F00;
// The environment entries that name the link's socket and shared block to the engine.
constexpr char kMmttyLinkEnv[] = "QUELBRIX_MMTTY_LINK";
constexpr char kMmttySharedEnv[] = "QUELBRIX_MMTTY_SHARED";

inline std::string EncodeMmttyFrame(int code, std::int32_t value) {
  std::string out(kMmttyFrameBytes, '\0');
  const auto c = static_cast<std::uint32_t>(code);
  const auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) {
    out[i] = static_cast<char>((c >> (8 * i)) & 0xFF);
    out[4 + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  }
  return out;
}

// Collects bytes as they arrive and hands out whole frames; a part frame waits for its rest.
class MmttyFrameReader {
 public:
  template <class OnFrame>
  void Feed(std::string_view bytes, OnFrame&& onFrame) {
    pending_.append(bytes);
    std::size_t at = 0;
    for (; pending_.size() - at >= kMmttyFrameBytes; at += kMmttyFrameBytes)
      onFrame(static_cast<int>(Word(at)), static_cast<std::int32_t>(Word(at + 4)));
    pending_.erase(0, at);
  }
  void Clear() { pending_.clear(); }

 private:
  std::uint32_t Word(std::size_t at) const {
    std::uint32_t w = 0;
    for (int i = 3; i >= 0; --i) w = (w << 8) | static_cast<std::uint8_t>(pending_[at + i]);
    return w;
  }
  std::string pending_;
};

}  // namespace qbx
