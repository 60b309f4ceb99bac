// Sound capture: 16-bit mono samples at a chosen rate from an input device. The samples reach
// the program on the GUI thread, in blocks of up to kAudioCaptureBlock samples; the capture
// thread of an implementation only moves samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace qbx {

inline constexpr std::size_t kAudioCaptureBlock = 10000;

class IAudioInput {
 public:
  using BlockHandler = std::function<void(const std::int16_t* samples, std::size_t count)>;
  virtual ~IAudioInput() = default;
  // Starts the capture on the device of that index in the current device list (-1, or an
  // index beyond the list: the default device). False when no device can capture.
  virtual bool Open(int device, int sampleRate, BlockHandler onBlock) = 0;
  // Stops the capture; the samples of a partly filled block are handed over first.
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
};

class NullAudioInput : public IAudioInput {
 public:
  bool Open(int, int, BlockHandler) override { return false; }
  void Close() override {}
  bool IsOpen() const override { return false; }
};

}  // namespace qbx
