// The file player on Qt Multimedia's media player: WAV, MP3 and whatever the system's media
// back end plays. The end and the errors arrive as signals on the GUI thread.
#pragma once

#include <QObject>
#include <memory>

#include "platform/AudioFilePlayer.h"

class QAudioOutput;
class QMediaPlayer;

namespace qbx {

class QtAudioFilePlayer : public IAudioFilePlayer {
 public:
  QtAudioFilePlayer();
  ~QtAudioFilePlayer() override;
  std::string Open(const std::string& path, int device, EndHandler onEnd) override;
  std::string Play() override;
  void Stop() override;
  void Close() override;
  bool IsOpen() const override { return player_ != nullptr; }

 private:
  std::unique_ptr<QObject> context_;
  std::unique_ptr<QAudioOutput> output_;
  std::unique_ptr<QMediaPlayer> player_;
  EndHandler onEnd_;
  bool stopped_ = false;
};

}  // namespace qbx
