// The streamed output on Qt Multimedia: an audio sink in push mode fed from the queued
// buffers by a GUI-thread timer; a buffer is handed back once the sink has taken all of it.
#pragma once

#include <QObject>
#include <deque>
#include <memory>
#include <vector>

#include "platform/AudioStream.h"

class QAudioSink;
class QIODevice;
class QTimer;

namespace qbx {

class QtAudioStreamOutput : public IAudioStreamOutput {
 public:
  QtAudioStreamOutput();
  ~QtAudioStreamOutput() override;
  bool CanPlay(int device, const AudioFormat& format) override;
  bool Open(int device, const AudioFormat& format, DoneHandler onDone) override;
  bool IsOpen() const override { return sink_ != nullptr; }
  bool Write(int buffer, const std::uint8_t* data, std::size_t bytes) override;
  void Reset() override;
  void Pause() override;
  void Resume() override;
  std::int64_t PlayedBytes() const override;
  void Close() override;

 private:
  struct Queued {
    int id;
    std::vector<std::uint8_t> bytes;
    std::size_t at = 0;
  };
  void Feed();
  std::unique_ptr<QObject> context_;
  std::unique_ptr<QTimer> timer_;
  std::unique_ptr<QAudioSink> sink_;
  QIODevice* io_ = nullptr;
  DoneHandler onDone_;
  std::deque<Queued> queue_;
  std::int64_t written_ = 0;
};

}  // namespace qbx
