#include "platform/ui/media/QtAudioPlayingSink.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include "platform/AudioOutput.h"

namespace qbx {

QtAudioPlayingSink* QtAudioPlayingSink::OnDefaultOutput(QIODevice* source, const AudioFormat& format) {
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return nullptr;
  QAudioFormat f;
  f.setSampleRate(format.sampleRate);
  f.setChannelCount(format.channels);
  f.setSampleFormat(format.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
  if (!device.isFormatSupported(f)) return nullptr;
  auto sink = std::make_unique<QAudioSink>(device, f);
  sink->start(source);
  return new QtAudioPlayingSink(std::move(sink));
}

QtAudioPlayingSink::QtAudioPlayingSink(std::unique_ptr<QAudioSink> sink) : sink_(std::move(sink)) {}

QtAudioPlayingSink::~QtAudioPlayingSink() = default;

void QtAudioPlayingSink::Stop() { sink_->stop(); }

}  // namespace qbx
