// The default output device of Qt Multimedia reading a source of samples in pull mode.
#pragma once

#include <memory>

#include "platform/ui/MediaModule.h"

class QAudioSink;
class QIODevice;

namespace qbx {

class QtAudioPlayingSink : public IAudioPlayingSink {
 public:
  // Null when there is no default device or it does not take the format.
  static QtAudioPlayingSink* OnDefaultOutput(QIODevice* source, const AudioFormat& format);
  ~QtAudioPlayingSink() override;
  void Stop() override;

 private:
  explicit QtAudioPlayingSink(std::unique_ptr<QAudioSink> sink);
  std::unique_ptr<QAudioSink> sink_;
};

}  // namespace qbx
