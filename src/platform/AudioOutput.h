// Sound output from the program's own sample buffers: a buffer of PCM samples is loaded with
// its format and played (once or looped), stopped and rewound. Calls may come from any thread;
// an implementation hands them to its own. NullAudioOutput plays nothing.
#pragma once

#include <cstdint>
#include <vector>

namespace qbx {

// Linear PCM, interleaved, little-endian.
struct AudioFormat {
  int sampleRate = 22050;
  int channels = 1;
  int bitsPerSample = 8;
  bool operator==(const AudioFormat&) const = default;
};

class IAudioOutput {
 public:
  virtual ~IAudioOutput() = default;
  // Takes the samples (the previous buffer is released); false when the device cannot play
  // this format or there is no device.
  virtual bool Load(const AudioFormat& format, std::vector<std::uint8_t> samples) = 0;
  // From the current position; with loop the buffer starts again at its end until Stop.
  virtual void Play(bool loop) = 0;
  virtual void Stop() = 0;
  // The position goes back to the first sample.
  virtual void Rewind() = 0;
  // The buffer and the device are released; Play then does nothing until the next Load.
  virtual void Release() = 0;
};

class NullAudioOutput : public IAudioOutput {
 public:
  bool Load(const AudioFormat&, std::vector<std::uint8_t>) override { return false; }
  void Play(bool) override {}
  void Stop() override {}
  void Rewind() override {}
  void Release() override {}
};

}  // namespace qbx
