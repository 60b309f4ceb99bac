#include "platform/ui/media/QtAudioFilePlayer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

#include "platform/Cp932.h"

namespace qbx {

QtAudioFilePlayer::QtAudioFilePlayer() : context_(std::make_unique<QObject>()) {}

QtAudioFilePlayer::~QtAudioFilePlayer() {
  onEnd_ = nullptr;
  Close();
}

std::string QtAudioFilePlayer::Open(const std::string& path, int device, EndHandler onEnd) {
  Close();
  const QList<QAudioDevice> list = QMediaDevices::audioOutputs();
  const QAudioDevice dev = device >= 0 && device < list.size() ? list[device] : QMediaDevices::defaultAudioOutput();
  if (dev.isNull()) return J("サウンドデバイスがありません");
  output_ = std::make_unique<QAudioOutput>(dev);
  player_ = std::make_unique<QMediaPlayer>();
  player_->setAudioOutput(output_.get());
  onEnd_ = std::move(onEnd);
  stopped_ = false;
  QObject::connect(player_.get(), &QMediaPlayer::mediaStatusChanged, context_.get(),
                   [this](QMediaPlayer::MediaStatus status) {
                     if (status == QMediaPlayer::EndOfMedia && !stopped_ && onEnd_) onEnd_(AudioFileEnd::kFinished);
                     else if (status == QMediaPlayer::InvalidMedia && !stopped_ && onEnd_) onEnd_(AudioFileEnd::kFailed);
                   });
  QObject::connect(player_.get(), &QMediaPlayer::errorOccurred, context_.get(),
                   [this](QMediaPlayer::Error error, const QString&) {
                     if (error != QMediaPlayer::NoError && !stopped_ && onEnd_) onEnd_(AudioFileEnd::kFailed);
                   });
  player_->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
  return {};
}

std::string QtAudioFilePlayer::Play() {
  if (!player_) return J("ファイルが開かれていません");
  stopped_ = false;
  player_->setPosition(0);
  player_->play();
  return {};
}

void QtAudioFilePlayer::Stop() {
  stopped_ = true;
  if (player_) player_->stop();
}

void QtAudioFilePlayer::Close() {
  stopped_ = true;
  if (player_) {
    QObject::disconnect(player_.get(), nullptr, context_.get(), nullptr);
    player_->stop();
  }
  player_.reset();
  output_.reset();
}

}  // namespace qbx
