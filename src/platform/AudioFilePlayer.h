// Playing a sound file (WAV, MP3, WMA) as it stands, through the system's media player. The
// end of the playback is told on the GUI thread, never from within Play.
#pragma once

#include <functional>
#include <string>

namespace qbx {

// The ends a playback can have.
enum class AudioFileEnd : int { kFinished = 1, kSuperseded = 2, kFailed = 8 };

class IAudioFilePlayer {
 public:
  using EndHandler = std::function<void(AudioFileEnd end)>;
  virtual ~IAudioFilePlayer() = default;
  // Opens the file (UTF-8 path) for the output device (index into the current list; -1 or
  // beyond the list: the default). Empty on success, else the reason (CP932 text).
  virtual std::string Open(const std::string& path, int device, EndHandler onEnd) = 0;
  // From the start; empty on success, else the reason.
  virtual std::string Play() = 0;
  // Stops the playback; no end notice follows.
  virtual void Stop() = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
};

class NullAudioFilePlayer : public IAudioFilePlayer {
 public:
  std::string Open(const std::string&, int, EndHandler) override { return "no sound device"; }
  std::string Play() override { return "no sound device"; }
  void Stop() override {}
  void Close() override {}
  bool IsOpen() const override { return false; }
};

}  // namespace qbx
