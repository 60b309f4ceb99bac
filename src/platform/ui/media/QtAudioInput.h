// The capture on Qt Multimedia: an audio source in push mode whose data arrive on the GUI
// thread; the samples are gathered into blocks of kAudioCaptureBlock and handed over.
#pragma once

#include <QObject>
#include <memory>
#include <vector>

#include "platform/AudioInput.h"

class QAudioSource;
class QIODevice;

namespace qbx {

class QtAudioInput : public IAudioInput {
 public:
  QtAudioInput();
  ~QtAudioInput() override;
  bool Open(int device, int sampleRate, BlockHandler onBlock) override;
  void Close() override;
  bool IsOpen() const override { return source_ != nullptr; }

 private:
  void Drain();
  std::unique_ptr<QObject> context_;
  std::unique_ptr<QAudioSource> source_;
  QIODevice* io_ = nullptr;
  BlockHandler onBlock_;
  std::vector<std::int16_t> pending_;
  int oddByte_ = -1;
};

}  // namespace qbx
