// The streaming WAVE player of the voice memo: the data chunk of a file is read in pieces of
// up to 64 KB into four buffers that take turns on the output device. The device may run at
// another rate than the file (the same samples play faster or slower, pitch included), and
// a moving average over the last N samples may smooth them on the way.
//
// GUI thread only: the device hands its played buffers back there (OnBufferDone).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/AudioOutput.h"
#include "platform/AudioStream.h"

namespace qbx {

class IMessageBox;

inline constexpr int kWavePlayerBuffers = 4;
inline constexpr std::size_t kWavePlayerBufferBytes = 65536;
inline constexpr int kWavePlayerMaxFilter = 64;
// Result of OpenFile for an empty path.
inline constexpr int kWavePlayerNoName = 257;
// Result of OpenFile for a "fmt " chunk that could not be read whole.
inline constexpr int kWavePlayerShortRead = 261;

class WavePlayer {
 public:
  WavePlayer(IAudioStreamOutput& out, IMessageBox& box);
  ~WavePlayer();
  WavePlayer(const WavePlayer&) = delete;
  WavePlayer& operator=(const WavePlayer&) = delete;

  // 0 on success, else an error code (the message is shown here).
  int OpenFile(const std::string& path);
  int QueryDevice(int device);
  int OpenDevice(int device, int speedPercent);
  // The file's position moves to the start byte of a start value (30 − seconds before the end).
  void Seek(int startValue);
  // Fills and queues the buffers; true unless a write to the device failed.
  bool Start(int startValue);
  // A buffer came back from the device: refilled and queued again while data is left.
  bool OnBufferDone(int buffer);
  bool IsIdle() const { return queued_ <= 0; }
  bool IsDeviceOpen() const { return out_.IsOpen(); }
  bool IsFileOpen() const { return file_ != nullptr; }
  // Bytes played since the device was opened; -1 without a device.
  std::int64_t GetPosition() const;
  void Pause();
  void Restart();
  void Stop();
  void CloseFile();
  void CloseDevice();
  void SetFilterLength(int length) { filter_ = std::clamp(length, 0, kWavePlayerMaxFilter); }

  // The start byte within the data chunk of a start value: data size − bytes per second ×
  // (30 − value), 0 for a value of 0 or less or when that is before the first byte.
  std::int64_t StartByte(int startValue) const;
  std::int64_t DataSize() const { return dataSize_; }
  const AudioFormat& FileFormat() const { return format_; }
  int AverageBytesPerSecond() const { return avgBytesPerSec_; }
  // Called after each buffer the device handed back (the owner ends the playback when idle).
  void SetAfterBuffer(std::function<void()> after) { after_ = std::move(after); }

 private:
  bool FillBuffer(int buffer);
  void Filter(std::uint8_t* data, std::size_t bytes);
  void Fail(const char* utf8Text);

  IAudioStreamOutput& out_;
  IMessageBox& box_;
  std::FILE* file_ = nullptr;
  std::int64_t dataStart_ = 0;  // file offset of the first data byte
  std::int64_t dataSize_ = 0;
  std::int64_t readPos_ = 0;    // within the data chunk
  AudioFormat format_;
  int avgBytesPerSec_ = 0;
  std::array<std::vector<std::uint8_t>, kWavePlayerBuffers> buffers_;
  std::array<bool, kWavePlayerBuffers> queuedFlags_{};
  int queued_ = 0;
  int filter_ = 0;
  std::array<int, kWavePlayerMaxFilter> history_{};
  std::function<void()> after_;
};

}  // namespace qbx
