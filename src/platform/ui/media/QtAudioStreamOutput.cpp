#include "platform/ui/media/QtAudioStreamOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>

namespace qbx {

namespace {

QAudioDevice OutputDevice(int index) {
  const QList<QAudioDevice> list = QMediaDevices::audioOutputs();
  if (index >= 0 && index < list.size()) return list[index];
  return QMediaDevices::defaultAudioOutput();
}

QAudioFormat QtFormat(const AudioFormat& format) {
  QAudioFormat f;
  f.setSampleRate(format.sampleRate);
  f.setChannelCount(format.channels);
  f.setSampleFormat(format.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
  return f;
}

}  // namespace

QtAudioStreamOutput::QtAudioStreamOutput() : context_(std::make_unique<QObject>()) {}

QtAudioStreamOutput::~QtAudioStreamOutput() {
  onDone_ = nullptr;
  Close();
}

bool QtAudioStreamOutput::CanPlay(int device, const AudioFormat& format) {
  const QAudioDevice dev = OutputDevice(device);
  return !dev.isNull() && dev.isFormatSupported(QtFormat(format));
}

bool QtAudioStreamOutput::Open(int device, const AudioFormat& format, DoneHandler onDone) {
  if (sink_) return false;
  const QAudioDevice dev = OutputDevice(device);
  const QAudioFormat f = QtFormat(format);
  if (dev.isNull() || f.sampleRate() <= 0 || !dev.isFormatSupported(f)) return false;
  auto sink = std::make_unique<QAudioSink>(dev, f);
  QIODevice* io = sink->start();
  if (!io) return false;
  sink_ = std::move(sink);
  io_ = io;
  onDone_ = std::move(onDone);
  written_ = 0;
  timer_ = std::make_unique<QTimer>();
  timer_->setInterval(10);
  QObject::connect(timer_.get(), &QTimer::timeout, context_.get(), [this] { Feed(); });
  timer_->start();
  return true;
}

bool QtAudioStreamOutput::Write(int buffer, const std::uint8_t* data, std::size_t bytes) {
  if (!sink_) return false;
  queue_.push_back({buffer, std::vector<std::uint8_t>(data, data + bytes), 0});
  return true;
}

void QtAudioStreamOutput::Feed() {
  while (sink_ && io_ && !queue_.empty()) {
    Queued& q = queue_.front();
    const qint64 room = sink_->bytesFree();
    if (room <= 0 && q.at < q.bytes.size()) return;
    const qint64 n = std::min<qint64>(room, static_cast<qint64>(q.bytes.size() - q.at));
    const qint64 done = n > 0 ? io_->write(reinterpret_cast<const char*>(q.bytes.data() + q.at), n) : 0;
    if (done < 0) return;
    q.at += static_cast<std::size_t>(done);
    written_ += done;
    if (q.at < q.bytes.size()) return;
    const int id = q.id;
    queue_.pop_front();
    if (onDone_) onDone_(id);  // may queue the buffer again or close the device
  }
}

void QtAudioStreamOutput::Reset() {
  queue_.clear();
  if (sink_) sink_->reset();
  if (sink_) io_ = sink_->start();
}

void QtAudioStreamOutput::Pause() {
  if (sink_) sink_->suspend();
  if (timer_) timer_->stop();
}

void QtAudioStreamOutput::Resume() {
  if (sink_) sink_->resume();
  if (timer_) timer_->start();
}

std::int64_t QtAudioStreamOutput::PlayedBytes() const {
  if (!sink_) return 0;
  const std::int64_t buffered = sink_->bufferSize() - sink_->bytesFree();
  return std::max<std::int64_t>(0, written_ - std::max<std::int64_t>(0, buffered));
}

void QtAudioStreamOutput::Close() {
  if (timer_) timer_->stop();
  timer_.reset();
  queue_.clear();
  if (sink_) sink_->stop();
  io_ = nullptr;
  sink_.reset();
}

}  // namespace qbx
