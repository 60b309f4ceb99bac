// The audio output on the sound module's device: the loaded samples are fed to an audio sink
// that runs from the first Play to Release; while not playing it is fed silence, so that a later start sounds
// at once. Load only keeps the samples: no sound device is looked at (nor the sound system
// connected to, nor the sound module loaded) until something is played. Play, Stop and Rewind may be called from any
// thread (a first Play off the GUI thread has the GUI thread open the device); Load and
// Release on the GUI thread.
#pragma once

#include <QIODevice>
#include <QObject>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/AudioOutput.h"


namespace qbx {

class IAudioPlayingSink;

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
  // True for a format a sound device could take; whether the device takes it is found at the
  // first Play (a device that cannot play it stays silent).
  bool Load(const AudioFormat& format, std::vector<std::uint8_t> samples) override;
  void Play(bool loop) override;
  void Stop() override;
  void Rewind() override;
  void Release() override;
  // True once a Play has opened the sound device (until Release).
  bool DeviceOpen() const;
  // Told, on the GUI thread and once for this output, why the sound module could not be
  // loaded when a Play wanted the device (CP932).
  void SetModuleRefusedHandler(std::function<void(const std::string&)> handler) {
    moduleRefused_ = std::move(handler);
  }

 private:
  // On the GUI thread: opens the default device for the loaded samples.
  void OpenDevice();

  std::unique_ptr<QObject> context_;  // on the GUI thread: receives the first Play of another thread
  mutable std::mutex lock_;  // guards the pointers and the flag against the keyer's thread
  std::unique_ptr<IAudioPlayingSink> sink_;
  std::unique_ptr<LoopedSampleSource> source_;
  AudioFormat format_;
  bool deviceAsked_ = false;  // a Play asked for the device since the Load
  std::function<void(const std::string&)> moduleRefused_;  // GUI thread only
  bool refusalSaid_ = false;                               // GUI thread only
};

}  // namespace qbx
