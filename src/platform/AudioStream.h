// Streamed sound output from the program's own buffers: each buffer is queued with a number
// and is handed back (by number, on the GUI thread) once played. The rate of the format is
// what the device plays at, whatever rate the samples were recorded with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/AudioOutput.h"

namespace qbx {

class IAudioStreamOutput {
 public:
  using DoneHandler = std::function<void(int buffer)>;
  virtual ~IAudioStreamOutput() = default;
  // Whether the device (index into the current list; -1 or beyond the list: the default)
  // can play the format; nothing is opened.
  virtual bool CanPlay(int device, const AudioFormat& format) = 0;
  virtual bool Open(int device, const AudioFormat& format, DoneHandler onDone) = 0;
  virtual bool IsOpen() const = 0;
  // Queues a copy of the bytes; false when the device is not open.
  virtual bool Write(int buffer, const std::uint8_t* data, std::size_t bytes) = 0;
  // Drops every queued buffer at once; no done notice follows for them.
  virtual void Reset() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  // Bytes played since the device was opened.
  virtual std::int64_t PlayedBytes() const = 0;
  virtual void Close() = 0;
};

class NullAudioStreamOutput : public IAudioStreamOutput {
 public:
  bool CanPlay(int, const AudioFormat&) override { return false; }
  bool Open(int, const AudioFormat&, DoneHandler) override { return false; }
  bool IsOpen() const override { return false; }
  bool Write(int, const std::uint8_t*, std::size_t) override { return false; }
  void Reset() override {}
  void Pause() override {}
  void Resume() override {}
  std::int64_t PlayedBytes() const override { return 0; }
  void Close() override {}
};

}  // namespace qbx
