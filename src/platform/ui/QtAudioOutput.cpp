/*
 * Plays a block of samples, once or looped, through a sink opened by the sound module. Load wraps
 * the samples in a source, the first Play asks for the device, and the sink then reads from the
 * source, which supplies silence while stopped. Play, Stop and Rewind therefore only change the
 * source's state, and an open device stays open until Release. One lock guards the output's
 * pointers, and another inside the source guards its position and flags.
 */
#include "platform/ui/QtAudioOutput.h"

#include <QThread>
#include <algorithm>
#include <cstring>

#include "platform/ui/MediaModule.h"

namespace qbx {

LoopedSampleSource::LoopedSampleSource(std::vector<std::uint8_t> samples, std::uint8_t silence)
    : samples_(std::move(samples)), silence_(silence) {}

void LoopedSampleSource::Play(bool loop) {
  std::lock_guard<std::mutex> guard(lock_);
  playing_ = true;
  loop_ = loop;
}

void LoopedSampleSource::Stop() {
  std::lock_guard<std::mutex> guard(lock_);
  playing_ = false;
}

void LoopedSampleSource::Rewind() {
  std::lock_guard<std::mutex> guard(lock_);
  pos_ = 0;
}

qint64 LoopedSampleSource::readData(char* data, qint64 maxSize) {
  std::lock_guard<std::mutex> guard(lock_);
  qint64 done = 0;
  // With 100 bytes, pos_ at 80 and 50 requested, a loop copies 20, wraps and copies 30, leaving
  // pos_ at 30. Without looping, 20 are copied and 30 filled with silence.
  while (done < maxSize) {
    if (!playing_ || samples_.empty()) {
      std::memset(data + done, silence_, static_cast<std::size_t>(maxSize - done));
      return maxSize;
    }
    if (pos_ >= samples_.size()) {
      if (!loop_) {
        // pos_ stays at the end, so another unlooped Play is heard only after a Rewind.
        playing_ = false;
        continue;
      }
      pos_ = 0;
    }
    const std::size_t n = std::min(samples_.size() - pos_, static_cast<std::size_t>(maxSize - done));
    std::memcpy(data + done, samples_.data() + pos_, n);
    pos_ += n;
    done += static_cast<qint64>(n);
  }
  return done;
}

QtAudioOutput::QtAudioOutput() : context_(std::make_unique<QObject>()) {}

QtAudioOutput::~QtAudioOutput() {
  context_.reset();  // a device opening still queued is dropped
  Release();
}

bool QtAudioOutput::Load(const AudioFormat& format, std::vector<std::uint8_t> samples) {
  Release();
  if (format.sampleRate <= 0 || format.channels <= 0 || (format.bitsPerSample != 8 && format.bitsPerSample != 16))
    return false;
  // Unsigned 8-bit samples rest at their midpoint 0x80, 16-bit ones at zero.
  auto source = std::make_unique<LoopedSampleSource>(std::move(samples), format.bitsPerSample == 8 ? 0x80 : 0x00);
  source->open(QIODevice::ReadOnly);
  std::lock_guard<std::mutex> guard(lock_);
  source_ = std::move(source);
  format_ = format;
  deviceAsked_ = false;
  return true;
}

void QtAudioOutput::OpenDevice() {
  LoopedSampleSource* source;
  AudioFormat format;
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (!source_ || sink_ || !deviceAsked_) return;  // released, open, or loaded again since
    source = source_.get();
    format = format_;
  }
  // The sound module is loaded here, at the first play; without it the tone stays silent, and
  // the reason is told once.
  std::string refused;
  const MediaModuleTable* module = MediaModule(&refused);
  if (!module) {
    if (!refusalSaid_ && moduleRefused_) moduleRefused_(refused);
    refusalSaid_ = true;
    return;
  }
  // Only this thread releases the source: it outlives the opening.
  std::unique_ptr<IAudioPlayingSink> sink(module->playOnDefaultOutput(source, format));
  if (!sink) return;
  // Locked only now, so Play and Stop on other threads need not wait while the module loads and
  // the device opens.
  std::lock_guard<std::mutex> guard(lock_);
  sink_ = std::move(sink);
}

void QtAudioOutput::Play(bool loop) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (!source_) return;
    source_->Play(loop);
    if (deviceAsked_) return;
    // Set before opening, so further plays do not queue a second opening. It also stays set after
    // a failed one; the device is asked for again only after another Load.
    deviceAsked_ = true;
  }
  // The device is opened on the thread context_ belongs to; a Play from another thread queues the
  // opening there.
  if (context_ && QThread::currentThread() == context_->thread()) OpenDevice();
  else if (context_) QMetaObject::invokeMethod(context_.get(), [this] { OpenDevice(); }, Qt::QueuedConnection);
}

void QtAudioOutput::Stop() {
  std::lock_guard<std::mutex> guard(lock_);
  if (source_) source_->Stop();
}

void QtAudioOutput::Rewind() {
  std::lock_guard<std::mutex> guard(lock_);
  if (source_) source_->Rewind();
}

bool QtAudioOutput::DeviceOpen() const {
  std::lock_guard<std::mutex> guard(lock_);
  return sink_ != nullptr;
}

void QtAudioOutput::Release() {
  std::unique_ptr<IAudioPlayingSink> sink;
  std::unique_ptr<LoopedSampleSource> source;
  {
    // Both pointers are taken out under the lock but destroyed after it is released, the sink
    // first because it reads from the source.
    std::lock_guard<std::mutex> guard(lock_);
    sink = std::move(sink_);
    source = std::move(source_);
    deviceAsked_ = false;
  }
  if (sink) sink->Stop();
  sink.reset();
  source.reset();
}

}  // namespace qbx
