/*
 * Captured blocks go into a fixed ring of samples, from which the latest seconds are cut out and
 * written as a mono WAVE file. The write index and the fresh flag alone tell which samples count,
 * so a reset moves no data. Settings are read into members first and the device is opened after
 * that, because the capture, the length of a cut and the file header share one rate. A save copies
 * the audio, writes it, resets the ring and then looks at the disk space.
 */
#include "keying/QsoRecorder.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/AppStartup.h"
#include "platform/AudioWave.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

int SamplingRateOfCode(int code) {
  switch (code) {
    case 1: return 32000;
    case 2: return 24000;
    case 3: return 22050;
    case 4: return 16000;
    default: return 44100;
  }
}

void SanitizeFileNamePart(std::string& text) {
  static const std::string_view kBad = "\\/:,;*?\"<>|";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // In CP932 a trail byte can have the value of "\" or "|"; replacing it would break the
    // character. A lead byte at the very end has no trail byte and is tested like a single one.
    if (IsSjisLeadByte(c) && i + 1 < text.size()) {
      ++i;  // the trail byte belongs to the character
      continue;
    }
    if (kBad.find(static_cast<char>(c)) != std::string_view::npos) text[i] = '_';
  }
}

QsoRecorder::QsoRecorder(QsoRecorderServices services) : s_(std::move(services)) {}

// This does not touch a running capture. The rate may change here, so a caller with an open device
// closes it before and opens it again after; otherwise old samples would be cut and labelled at
// the new rate.
void QsoRecorder::ReadSettings() {
  on_ = ReadIntSetting(s_.ini, "SOUND", "RecOnOff");
  recTime_ = ReadIntSetting(s_.ini, "SOUND", "RecTime");
  rate_ = SamplingRateOfCode(ReadIntSetting(s_.ini, "SOUND", "SamplingFreq"));
  folder_ = ConfiguredFolder();
}

std::string QsoRecorder::ConfiguredFolder() const {
  std::string folder = s_.ini.HasKey("SOUND", "RecPath") ? ReadPathSetting(s_.ini, "SOUND", "RecPath") : std::string();
  return folder.empty() ? JoinPath(s_.programFolder, "WaveFile") : folder;
}

bool QsoRecorder::StartQsoRecording() {
  ResetRing();
  ReadSettings();
  const std::string own = JoinPath(s_.programFolder, "WaveFile");
  if (!IsDirectory(own)) MakeFolder(own);
  if (On()) {
    OpenRecordingDevice();
    CheckRecordingDiskSpace(0, 0);
  }
  // The start-up check does not count towards the row of short results, so the every-tenth warning
  // counts saves from here.
  lowDiskCount_ = 0;
  return On();
}

// The callback keeps a pointer to this recorder, which must therefore outlive the open capture.
// The ring is reset only after a successful opening, so samples of an earlier rate do not mix with
// new ones.
bool QsoRecorder::OpenRecordingDevice() {
  if (s_.input.IsOpen()) s_.input.Close();
  const int device = ReadIntSetting(s_.ini, "SOUND", "SOUNDIN_SEL");
  const bool ok = s_.input.Open(device, rate_, [this](const std::int16_t* samples, std::size_t count) {
    StoreCapturedBlock(samples, count);
  });
  if (!ok) {
    s_.box.Show(J("録音デバイスのOpenに失敗しました"), kAppCaption, MB_OK);
    return false;
  }
  ResetRing();
  return true;
}

void QsoRecorder::CloseRecordingDevice() {
  if (s_.input.IsOpen()) s_.input.Close();
}

void QsoRecorder::StoreCapturedBlock(const std::int16_t* samples, std::size_t count) {
  if (count == 0) return;
  if (ring_.empty()) ring_.assign(kRecorderRingSamples, 0);
  for (std::size_t i = 0; i < count; ++i) {
    ring_[writeIndex_++] = samples[i];
    if (writeIndex_ >= kRecorderRingSamples) {
      writeIndex_ = 0;
      // From the first wrap on, the whole ring holds audio since the reset, and the part behind
      // the write index is valid too.
      fresh_ = false;
    }
  }
  if (level_ && count >= 3) {
    int peak = 0;
    // Widened to int, a sample of -32768 gives the magnitude 32768, which 16 bits could not hold.
    for (std::size_t i = count - 3; i < count; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    level_(peak);
  }
}

std::vector<std::int16_t> QsoRecorder::CopyRecentAudio(int seconds) const {
  // 20 seconds at 22050 Hz want 441000 samples. With the write index at 100000, a fresh ring gives
  // just those 100000; a wrapped one gives the last 341000 of the ring, then the first 100000.
  const std::size_t wanted =
      std::min(kRecorderRingSamples, static_cast<std::size_t>(std::max(seconds, 0)) * static_cast<std::size_t>(rate_));
  std::vector<std::int16_t> out;
  if (ring_.empty()) return out;
  if (fresh_ && writeIndex_ < wanted) {
    out.assign(ring_.begin(), ring_.begin() + static_cast<std::ptrdiff_t>(writeIndex_));
  } else if (writeIndex_ >= wanted) {
    out.assign(ring_.begin() + static_cast<std::ptrdiff_t>(writeIndex_ - wanted),
               ring_.begin() + static_cast<std::ptrdiff_t>(writeIndex_));
  } else {
    const std::size_t older = wanted - writeIndex_;
    out.reserve(wanted);
    out.assign(ring_.end() - static_cast<std::ptrdiff_t>(older), ring_.end());
    out.insert(out.end(), ring_.begin(), ring_.begin() + static_cast<std::ptrdiff_t>(writeIndex_));
  }
  return out;
}

void QsoRecorder::ResetRing() {
  writeIndex_ = 0;
  fresh_ = true;
}

int QsoRecorder::CheckRecordingFolder() {
  if (IsDirectory(folder_)) return 1;
  s_.box.Show(J("指定したwaveファイル保存フォルダーがありません。\r\nQUELBRIXのWaveFileフォルダーに保存します"), kAppCaption,
              MB_OK | MB_ICONEXCLAMATION);
  // Only the member changes; the RecPath setting stays, and the next ReadSettings takes it up
  // again.
  folder_ = JoinPath(s_.programFolder, "WaveFile");
  if (!IsDirectory(folder_)) MakeFolder(folder_);
  return 1;
}

std::string QsoRecorder::MakeQsoRecordingPath(const std::string& call, std::int64_t time) const {
  const TimeFields t = LocalFields(time);
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d_", t.year, t.month, t.day, t.hour, t.minute);
  std::string name = call;
  // The replacement works on CP932 bytes, so it must come before the conversion to UTF-8.
  SanitizeFileNamePart(name);
  return JoinPath(folder_, stamp + Cp932ToUtf8(name) + ".wav");
}

bool QsoRecorder::WriteRecording(const std::string& path, const std::vector<std::int16_t>& samples) {
  if (WriteFileAtomic(path, MakeMonoWaveFile(rate_, samples.data(), samples.size()))) return true;
  s_.box.Show(J("録音用fileが開けません"), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
  return false;
}

void QsoRecorder::SaveQsoRecording(const std::string& call, std::int64_t time) {
  WriteRecording(MakeQsoRecordingPath(call, time), CopyRecentAudio(recTime_));
  // The ring starts afresh even when the file could not be written.
  ResetRing();
  CheckRecordingDiskSpace(0, 1);
}

void QsoRecorder::CheckRecordingDiskSpace(int mode, int throttle) {
  const std::string folder = ConfiguredFolder();
  const double free = s_.freeBytes ? static_cast<double>(s_.freeBytes(folder)) : 0.0;
  // Two bytes a sample: 20 s at 22050 Hz make 882000 bytes, so 441000000 free bytes hold 500
  // recordings. A recording time of 0 counts as room for none.
  const double fileBytes = static_cast<double>(recTime_) * rate_ * 2;
  const double stations = fileBytes > 0 ? free / fileBytes : 0.0;
  const double freeMb = free / 1024 / 1024;
  const int threshold = ReadIntSetting(s_.ini, "SOUND", "ErrorStation");
  const bool short_ = stations < threshold;
  lowDiskCount_ = short_ ? lowDiskCount_ + 1 : 0;
  if (mode != 1 && !short_) return;
  bool show = true;
  // With throttle 1 the first nine short results in a row stay silent unless fewer than 16
  // recordings fit; one sufficient result sets the count back to 0.
  if (throttle == 1) show = lowDiskCount_ % 10 == 0 || stations < 16;
  else if (throttle != 0) show = stations < 16;
  if (!show) return;
  char buf[1024];
  std::snprintf(buf, sizeof buf,
                J("録音指定は %d秒で、サンプリング周波数%dHz, 16bitモノラルなので、１つの録音ファイルは%.0fkバイトです。\r\n"
                  "ドライブ%s の空き容量が%.1f MBなので、%.0f局分")
                    .c_str(),
                recTime_, rate_, fileBytes / 1024, PathForMessage(folder).c_str(), freeMb, stations);
  std::string text = buf;
  if (stations >= 500) {
    text += J("録音できます。");
  } else {
    text += J("しか録音できません。\r\n\r\n");
    text += J("サンプリング周波数を下げると音質は劣りますが、容量を小さくできます。\r\n");
    text += J("もしくは、保存するドライブを変更してください。");
  }
  s_.box.Show(text, kAppCaption, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace qbx
