// An audio output that notes each call with the clock's time: "load play@0 stop@50 rewind@50".
#pragma once

#include <string>

#include "platform/AudioOutput.h"
#include "platform/Clock.h"

namespace qbx {

class RecordingAudioOutput : public IAudioOutput {
 public:
  explicit RecordingAudioOutput(const IClock& clock) : clock_(clock) {}
  bool Load(const AudioFormat& f, std::vector<std::uint8_t> samples) override {
    format = f;
    loadedBytes = samples.size();
    Note("load");
    return accept;
  }
  void Play(bool loop) override { Note(loop ? "loop" : "play"); }
  void Stop() override { Note("stop"); }
  void Rewind() override { Note("rewind"); }
  void Release() override { Note("release"); }

  std::string notes;
  AudioFormat format;
  std::size_t loadedBytes = 0;
  bool accept = true;  // false: the device refuses the format

 private:
  void Note(const std::string& what) {
    if (!notes.empty()) notes += ' ';
    notes += what + "@" + std::to_string(clock_.NowMs());
  }
  const IClock& clock_;
};

}  // namespace qbx
