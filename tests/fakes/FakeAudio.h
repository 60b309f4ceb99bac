// Sound devices for tests: a capture that feeds a ramp on demand, a stream output that keeps
// what it was given and hands buffers back when told, a file player whose ends and errors
// are scripted.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/AudioFilePlayer.h"
#include "platform/AudioInput.h"
#include "platform/AudioStream.h"

namespace qbx::test {

// Samples n, n+1, ... (wrapping as 16-bit values), in blocks of up to `block`.
class RampAudioInput : public IAudioInput {
 public:
  bool Open(int device, int rate, BlockHandler onBlock) override {
    if (failOpen) return false;
    openedDevice = device;
    openedRate = rate;
    handler_ = std::move(onBlock);
    pending_.clear();
    open_ = true;
    return true;
  }
  void Close() override {
    if (open_ && !pending_.empty() && handler_) handler_(pending_.data(), pending_.size());
    pending_.clear();
    open_ = false;
  }
  bool IsOpen() const override { return open_; }
  // Records `count` more samples; every whole block is handed over at once.
  void Feed(std::size_t count) {
    for (std::size_t i = 0; i < count && open_; ++i) {
      pending_.push_back(static_cast<std::int16_t>(static_cast<std::uint16_t>(next++)));
      if (pending_.size() == block) {
        handler_(pending_.data(), pending_.size());
        pending_.clear();
      }
    }
  }
  void FeedSeconds(double seconds) { Feed(static_cast<std::size_t>(seconds * openedRate)); }

  bool failOpen = false;
  std::size_t block = kAudioCaptureBlock;
  std::uint32_t next = 0;
  int openedDevice = -2;
  int openedRate = 0;

 private:
  BlockHandler handler_;
  std::vector<std::int16_t> pending_;
  bool open_ = false;
};

class RecordingAudioStream : public IAudioStreamOutput {
 public:
  bool CanPlay(int, const AudioFormat&) override { return canPlay; }
  bool Open(int device, const AudioFormat& format, DoneHandler onDone) override {
    if (failOpen) return false;
    openedDevice = device;
    opened = format;
    done_ = std::move(onDone);
    open_ = true;
    return true;
  }
  bool IsOpen() const override { return open_; }
  bool Write(int buffer, const std::uint8_t* data, std::size_t bytes) override {
    if (!open_) return false;
    queue_.push_back({buffer, std::vector<std::uint8_t>(data, data + bytes)});
    return true;
  }
  void Reset() override { queue_.clear(); }
  void Pause() override { paused = true; }
  void Resume() override { paused = false; }
  std::int64_t PlayedBytes() const override { return played; }
  void Close() override {
    open_ = false;
    queue_.clear();
  }
  // The oldest queued buffer is played: its bytes go to `heard`, its number back.
  bool PlayOne() {
    if (queue_.empty()) return false;
    auto [id, bytes] = queue_.front();
    queue_.pop_front();
    heard.insert(heard.end(), bytes.begin(), bytes.end());
    sizes.push_back(bytes.size());
    played += static_cast<std::int64_t>(bytes.size());
    done_(id);
    return true;
  }
  void PlayAll() {
    while (PlayOne()) {
    }
  }
  std::size_t Queued() const { return queue_.size(); }

  bool canPlay = true;
  bool failOpen = false;
  bool paused = false;
  int openedDevice = -2;
  AudioFormat opened;
  std::vector<std::uint8_t> heard;
  std::vector<std::size_t> sizes;
  std::int64_t played = 0;

 private:
  DoneHandler done_;
  std::deque<std::pair<int, std::vector<std::uint8_t>>> queue_;
  bool open_ = false;
};

class ScriptedFilePlayer : public IAudioFilePlayer {
 public:
  std::string Open(const std::string& path, int device, EndHandler onEnd) override {
    log.push_back("open " + path);
    if (!openError.empty()) return openError;
    openedPath = path;
    openedDevice = device;
    end_ = std::move(onEnd);
    open_ = true;
    return {};
  }
  std::string Play() override {
    log.push_back("play");
    if (!playError.empty()) return playError;
    playing = true;
    return {};
  }
  void Stop() override {
    log.push_back("stop");
    playing = false;
  }
  void Close() override {
    log.push_back("close");
    open_ = false;
    playing = false;
  }
  bool IsOpen() const override { return open_; }
  // The player tells the end of the playback (as the GUI thread's event would).
  void End(AudioFileEnd end = AudioFileEnd::kFinished) {
    auto handler = end_;
    if (handler) handler(end);
  }

  std::string openError, playError;
  std::string openedPath;
  int openedDevice = -2;
  bool playing = false;
  std::vector<std::string> log;

 private:
  EndHandler end_;
  bool open_ = false;
};

}  // namespace qbx::test
