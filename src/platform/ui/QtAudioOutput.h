// The audio output on Qt Multimedia: the loaded samples are fed to an audio sink that runs from
// Load to Release; while not playing it is fed silence, so that a start sounds at once. Play,
// Stop and Rewind may be called from any thread; Load and Release on the GUI thread.
#pragma once

#include <QIODevice>
#include <memory>
#include <mutex>

#include "platform/AudioOutput.h"

class QAudioSink;

namespace qbx {

// The samples as a device the sink reads.
class LoopedSampleSource : public QIODevice {
 public:
  LoopedSampleSource(std::vector<std::uint8_t> samples, std::uint8_t silence);
  void Play(bool loop);
  void Stop();
  void Rewind();
  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override { return 1 << 16; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  mutable std::mutex lock_;
  std::vector<std::uint8_t> samples_;
  std::uint8_t silence_;
  std::size_t pos_ = 0;
  bool playing_ = false;
  bool loop_ = false;
};

class QtAudioOutput : public IAudioOutput {
 public:
  QtAudioOutput();
  ~QtAudioOutput() override;
  bool Load(const AudioFormat& format, std::vector<std::uint8_t> samples) override;
  void Play(bool loop) override;
  void Stop() override;
  void Rewind() override;
  void Release() override;

 private:
  std::mutex lock_;  // guards the source pointer against the keyer's thread
  std::unique_ptr<QAudioSink> sink_;
  std::unique_ptr<LoopedSampleSource> source_;
};

}  // namespace qbx
