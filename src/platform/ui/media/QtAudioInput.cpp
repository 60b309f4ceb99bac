#include "platform/ui/media/QtAudioInput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>

namespace qbx {

namespace {

QAudioDevice InputDevice(int index) {
  const QList<QAudioDevice> list = QMediaDevices::audioInputs();
  if (index >= 0 && index < list.size()) return list[index];
  return QMediaDevices::defaultAudioInput();
}

}  // namespace

QtAudioInput::QtAudioInput() : context_(std::make_unique<QObject>()) {}

QtAudioInput::~QtAudioInput() {
  onBlock_ = nullptr;
  Close();
}

bool QtAudioInput::Open(int device, int sampleRate, BlockHandler onBlock) {
  Close();
  const QAudioDevice dev = InputDevice(device);
  if (dev.isNull()) return false;
  QAudioFormat f;
  f.setSampleRate(sampleRate);
  f.setChannelCount(1);
  f.setSampleFormat(QAudioFormat::Int16);
  if (!dev.isFormatSupported(f)) return false;
  auto source = std::make_unique<QAudioSource>(dev, f);
  QIODevice* io = source->start();
  if (!io) return false;
  source_ = std::move(source);
  io_ = io;
  onBlock_ = std::move(onBlock);
  pending_.clear();
  pending_.reserve(kAudioCaptureBlock);
  oddByte_ = -1;
  QObject::connect(io_, &QIODevice::readyRead, context_.get(), [this] { Drain(); });
  return true;
}

void QtAudioInput::Drain() {
  if (!io_) return;
  const QByteArray bytes = io_->readAll();
  for (char c : bytes) {
    const int b = static_cast<unsigned char>(c);
    if (oddByte_ < 0) {
      oddByte_ = b;
      continue;
    }
    pending_.push_back(static_cast<std::int16_t>(static_cast<std::uint16_t>(oddByte_ | b << 8)));
    oddByte_ = -1;
    if (pending_.size() == kAudioCaptureBlock) {
      if (onBlock_) onBlock_(pending_.data(), pending_.size());
      pending_.clear();
    }
  }
}

void QtAudioInput::Close() {
  if (!source_) return;
  Drain();
  if (io_) QObject::disconnect(io_, nullptr, context_.get(), nullptr);
  source_->stop();
  io_ = nullptr;
  source_.reset();
  if (!pending_.empty() && onBlock_) onBlock_(pending_.data(), pending_.size());
  pending_.clear();
}

}  // namespace qbx
