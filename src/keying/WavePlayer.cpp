/*
 * Streams the data chunk of a WAVE file to an output device through a ring of buffers. OpenFile
 * finds the format and the data, OpenDevice opens the output at a scaled rate, and Start queues
 * the first buffers. From then on each buffer handed back to OnBufferDone is refilled from
 * readPos_ and queued again until the data ends. OpenFile has to come before OpenDevice, because
 * the device's format is derived from the file's.
 */
#include "keying/WavePlayer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "app/AppStartup.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"

namespace qbx {

namespace {

std::uint32_t Le32(const unsigned char* b) {
  return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
         static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

// Finds a chunk of that id between the offsets; its body's offset and size.
bool FindChunk(std::FILE* f, std::int64_t from, std::int64_t end, const char* id, std::int64_t& body,
               std::int64_t& size) {
  // A chunk is an 8-byte header and its body, padded to an even length: a body of 5 bytes moves
  // the position on by 8 + 5 + 1 = 14. A size reaching past the end is cut to what is there.
  std::int64_t at = from;
  while (at + 8 <= end) {
    unsigned char head[8];
    if (std::fseek(f, static_cast<long>(at), SEEK_SET) != 0 || std::fread(head, 1, 8, f) != 8) return false;
    const std::int64_t n = Le32(head + 4);
    if (std::memcmp(head, id, 4) == 0) {
      body = at + 8;
      size = std::min(n, end - body);
      return true;
    }
    at += 8 + n + (n & 1);
  }
  return false;
}

}  // namespace

WavePlayer::WavePlayer(IAudioStreamOutput& out, IMessageBox& box) : out_(out), box_(box) {}

WavePlayer::~WavePlayer() {
  Stop();
  CloseFile();
  CloseDevice();
}

void WavePlayer::Fail(const char* utf8Text) { box_.Show(J(utf8Text), kAppCaption, MB_OK); }

int WavePlayer::OpenFile(const std::string& path) {
  if (file_) {
    Fail("ウェーブファイルはすでに開かれています");
    return 0;
  }
  dataSize_ = 0;
  if (path.empty()) {
    Fail("ファイル名が指定されていません");
    return kWavePlayerNoName;
  }
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    // The result must not be 0, which would read as success, so a value stands in when errno was
    // not set.
    const int err = errno != 0 ? errno : 2;
    Fail("ウェーブファイルのオープンに失敗しました");
    return err;
  }
  auto refuse = [&](const char* text, int code) {
    std::fclose(f);
    Fail(text);
    return code;
  };
  unsigned char riff[12];
  std::fseek(f, 0, SEEK_END);
  const std::int64_t fileSize = std::ftell(f);
  std::fseek(f, 0, SEEK_SET);
  if (std::fread(riff, 1, 12, f) != 12 || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
    return refuse("リフチャンクが見つかりませんでした", 1);
  // The RIFF size does not count the first 8 bytes, hence the addition; the real file length caps
  // a header that claims more.
  const std::int64_t riffEnd = std::min<std::int64_t>(fileSize, 8 + static_cast<std::int64_t>(Le32(riff + 4)));
  std::int64_t body = 0, size = 0;
  if (!FindChunk(f, 12, riffEnd, "fmt ", body, size)) return refuse("フォーマットチャンクが見つかりませんでした", 1);
  unsigned char fmt[18] = {};
  const auto want = static_cast<std::size_t>(std::min<std::int64_t>(size, 18));
  std::fseek(f, static_cast<long>(body), SEEK_SET);
  if (want < 16 || std::fread(fmt, 1, want, f) != want)
    return refuse("ウェーブファイルの読み込みに失敗しました", kWavePlayerShortRead);
  format_.channels = fmt[2] | fmt[3] << 8;
  format_.sampleRate = static_cast<int>(Le32(fmt + 4));
  avgBytesPerSec_ = static_cast<int>(Le32(fmt + 8));
  format_.bitsPerSample = fmt[14] | fmt[15] << 8;
  // The search starts again at offset 12, so the data chunk may stand before the format chunk.
  if (!FindChunk(f, 12, riffEnd, "data", body, size)) return refuse("データチャンクが見つかりませんでした", 1);
  // The file is taken over only once both chunks are found; until then refuse closes it and file_
  // stays null.
  file_ = f;
  dataStart_ = body;
  dataSize_ = size;
  readPos_ = 0;
  std::fseek(f, static_cast<long>(body), SEEK_SET);
  return 0;
}

int WavePlayer::QueryDevice(int device) {
  if (out_.CanPlay(device, format_)) return 0;
  Fail("再生デバイスのクエリーに失敗しました");
  return 1;
}

int WavePlayer::OpenDevice(int device, int speedPercent) {
  if (out_.IsOpen()) {
    Fail("すでに再生デバイスは開かれています");
    return 0;
  }
  AudioFormat f = format_;
  // At 22050 Hz and 110 percent the device is opened at 24255 Hz. The product is formed in 64 bits
  // so that it cannot overflow before the division.
  f.sampleRate = static_cast<int>(static_cast<std::int64_t>(speedPercent) * format_.sampleRate / 100);
  if (out_.Open(device, f, [this](int buffer) { OnBufferDone(buffer); })) return 0;
  Fail("再生デバイスのオープンに失敗しました");
  return 1;
}

std::int64_t WavePlayer::StartByte(int startValue) const {
  if (startValue <= 0) return 0;
  // With 22050 bytes per second and a value of 25, the start lies 5 seconds or 110250 bytes before
  // the end; 441000 bytes of data then start at 330750.
  const std::int64_t back = static_cast<std::int64_t>(avgBytesPerSec_) * (30 - startValue);
  if (back > dataSize_) return 0;
  return dataSize_ - back;
}

void WavePlayer::Seek(int startValue) {
  if (file_) std::fseek(file_, static_cast<long>(dataStart_ + StartByte(startValue)), SEEK_SET);
}

bool WavePlayer::Start(int startValue) {
  readPos_ = StartByte(startValue);
  queued_ = 0;
  queuedFlags_.fill(false);
  history_.fill(0);
  if (!out_.IsOpen()) return true;
  // Short data needs fewer buffers: 100000 bytes fill one of 65536 and one of 34464, and the third
  // finds nothing left.
  for (int i = 0; i < kWavePlayerBuffers; ++i) {
    if (!FillBuffer(i)) break;
  }
  return true;
}

bool WavePlayer::FillBuffer(int buffer) {
  if (!file_) return false;
  const std::int64_t n = std::min<std::int64_t>(dataSize_ - readPos_, kWavePlayerBufferBytes);
  if (n <= 0) return false;
  std::vector<std::uint8_t>& b = buffers_[static_cast<std::size_t>(buffer)];
  b.resize(kWavePlayerBufferBytes);  // made at the first play: most sessions play nothing
  // The position is set from readPos_ before each read, so playback does not depend on where the
  // file pointer was left.
  std::fseek(file_, static_cast<long>(dataStart_ + readPos_), SEEK_SET);
  const std::size_t got = std::fread(b.data(), 1, static_cast<std::size_t>(n), file_);
  if (filter_ > 0) Filter(b.data(), got);
  readPos_ += static_cast<std::int64_t>(got);
  if (got < static_cast<std::size_t>(n)) {
    Fail("ウェーブファイルの読み込みに失敗しました");
    return false;
  }
  if (!out_.Write(buffer, b.data(), got)) {
    Fail("再生バッファの書き込みに失敗しました");
    return false;
  }
  queuedFlags_[static_cast<std::size_t>(buffer)] = true;
  ++queued_;
  return true;
}

// Averages each 16-bit sample with the n - 1 unfiltered samples before it, in place. The history
// carries over from buffer to buffer, so no step arises at their border. After a start it holds
// zeros: with n = 4, a constant 100 comes out as 25, 50, 75, 100.
void WavePlayer::Filter(std::uint8_t* data, std::size_t bytes) {
  const int n = filter_;
  for (std::size_t i = 0; i + 1 < bytes; i += 2) {
    const int x = static_cast<std::int16_t>(static_cast<std::uint16_t>(data[i] | data[i + 1] << 8));
    int sum = x;
    for (int k = 0; k < n - 1; ++k) sum += history_[static_cast<std::size_t>(k)];
    const int y = sum / n;
    data[i] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(y) & 0xFF);
    data[i + 1] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(y) >> 8);
    for (int k = kWavePlayerMaxFilter - 1; k > 0; --k)
      history_[static_cast<std::size_t>(k)] = history_[static_cast<std::size_t>(k - 1)];
    history_[0] = x;
  }
}

bool WavePlayer::OnBufferDone(int buffer) {
  // Stop clears the flags, so a buffer handed back after it is ignored instead of being refilled.
  if (queued_ <= 0 || buffer < 0 || buffer >= kWavePlayerBuffers || !queuedFlags_[static_cast<std::size_t>(buffer)])
    return false;
  queuedFlags_[static_cast<std::size_t>(buffer)] = false;
  --queued_;
  const bool refilled = FillBuffer(buffer);
  // Runs after the refill, so the owner sees IsIdle only when no buffer is queued any more.
  if (after_) after_();
  return refilled;
}

std::int64_t WavePlayer::GetPosition() const { return out_.IsOpen() ? out_.PlayedBytes() : -1; }

void WavePlayer::Pause() {
  if (out_.IsOpen()) out_.Pause();
}

void WavePlayer::Restart() {
  if (out_.IsOpen()) out_.Resume();
}

void WavePlayer::Stop() {
  if (out_.IsOpen()) out_.Reset();
  queuedFlags_.fill(false);
  queued_ = 0;
}

void WavePlayer::CloseFile() {
  if (!file_) return;
  std::fclose(file_);
  file_ = nullptr;
}

void WavePlayer::CloseDevice() {
  if (out_.IsOpen()) out_.Close();
}

}  // namespace qbx
