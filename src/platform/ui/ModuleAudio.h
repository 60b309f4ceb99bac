// The sound devices of the sound and printing module, made at their first use: nothing is
// loaded while they only stand by (the voice keyer's, the recorder's and the memo's devices
// at start). When the module cannot be loaded each behaves as a device that failed: no
// device names, a capture or output that does not open, a file player that gives the
// module's reason.
#pragma once

#include <memory>

#include "platform/AudioDevices.h"
#include "platform/AudioFilePlayer.h"
#include "platform/AudioInput.h"
#include "platform/AudioStream.h"

namespace qbx {

class ModuleAudioDevices : public IAudioDevices {
 public:
  std::vector<std::string> InputNames() const override;
  std::vector<std::string> OutputNames() const override;

 private:
  mutable std::unique_ptr<IAudioDevices> made_;
};

class ModuleAudioFilePlayer : public IAudioFilePlayer {
 public:
  std::string Open(const std::string& path, int device, EndHandler onEnd) override;
  std::string Play() override;
  void Stop() override;
  void Close() override;
  bool IsOpen() const override;

 private:
  std::unique_ptr<IAudioFilePlayer> made_;
};

class ModuleAudioInput : public IAudioInput {
 public:
  bool Open(int device, int sampleRate, BlockHandler onBlock) override;
  void Close() override;
  bool IsOpen() const override;

 private:
  std::unique_ptr<IAudioInput> made_;
};

class ModuleAudioStreamOutput : public IAudioStreamOutput {
 public:
  bool CanPlay(int device, const AudioFormat& format) override;
  bool Open(int device, const AudioFormat& format, DoneHandler onDone) override;
  bool IsOpen() const override;
  bool Write(int buffer, const std::uint8_t* data, std::size_t bytes) override;
  void Reset() override;
  void Pause() override;
  void Resume() override;
  std::int64_t PlayedBytes() const override;
  void Close() override;

 private:
  std::unique_ptr<IAudioStreamOutput> made_;
};

}  // namespace qbx
