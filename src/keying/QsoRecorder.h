// The QSO recorder: while recording is on, the station audio is captured without a break into
// a ring of samples; a logged QSO saves the most recent seconds of it as a WAVE file named
// for the QSO's time and call, and a voice memo takes the last 30 seconds. After each save
// the ring starts afresh, so a file covers at most the time since the one before. The free
// space of the recording folder is checked at start-up and after each save.
//
// Everything runs on the GUI thread: the capture hands its blocks over there.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/AudioInput.h"

namespace qbx {

class IMessageBox;
class IniStore;

inline constexpr std::size_t kRecorderRingSamples = 5400000;

// The rate of a [SOUND] SamplingFreq code (any code not listed: 44100 Hz).
int SamplingRateOfCode(int code);
// Every \ / : , ; * ? " < > | of the text becomes "_" (the trail bytes of double-byte
// characters are left alone).
void SanitizeFileNamePart(std::string& text);

struct QsoRecorderServices {
  IAudioInput& input;
  IMessageBox& box;
  IniStore& ini;
  std::string programFolder;  // UTF-8
  // Free bytes on the file system of a folder (UTF-8).
  std::function<std::int64_t(const std::string&)> freeBytes;
};

class QsoRecorder {
 public:
  explicit QsoRecorder(QsoRecorderServices services);

  // Start-up: reads the settings, makes the "WaveFile" folder, opens the capture and checks
  // the disk when recording is on. Tells whether recording is on.
  bool StartQsoRecording();
  // The recording settings changed: reads the switch, time, rate and folder again.
  void ReadSettings();
  bool OpenRecordingDevice();
  void CloseRecordingDevice();
  // A block of captured samples (what the device delivered; any count).
  void StoreCapturedBlock(const std::int16_t* samples, std::size_t count);
  // The most recent audio, oldest first: at most seconds × rate samples, only what was
  // recorded since the ring was last reset.
  std::vector<std::int16_t> CopyRecentAudio(int seconds) const;
  void ResetRing();

  int CheckRecordingFolder();
  // The file of a QSO (UTF-8 path): the folder, local time "%Y%m%d%H%M", "_", the call
  // (CP932) with the characters no file name holds replaced, ".wav".
  std::string MakeQsoRecordingPath(const std::string& call, std::int64_t time) const;
  void SaveQsoRecording(const std::string& call, std::int64_t time);
  // mode 0 warns only when room is short, mode 1 always; throttle 1 warns on every tenth
  // short result in a row and whenever fewer than 16 recordings fit.
  void CheckRecordingDiskSpace(int mode, int throttle);
  // Writes the samples as a WAVE file through a temporary file; false (and the message
  // "録音用fileが開けません") when it cannot be written.
  bool WriteRecording(const std::string& path, const std::vector<std::int16_t>& samples);

  bool On() const { return on_ == 1; }
  int Rate() const { return rate_; }
  int RecTime() const { return recTime_; }
  const std::string& Folder() const { return folder_; }
  std::size_t WriteIndex() const { return writeIndex_; }
  bool RingFresh() const { return fresh_; }
  int LowDiskCount() const { return lowDiskCount_; }
  // The input level after each block: the largest magnitude of the last three samples.
  void SetLevelListener(std::function<void(int)> listener) { level_ = std::move(listener); }

 private:
  // [SOUND] RecPath, or "WaveFile" in the program folder.
  std::string ConfiguredFolder() const;
  QsoRecorderServices s_;
  std::vector<std::int16_t> ring_;
  std::size_t writeIndex_ = 0;
  bool fresh_ = true;
  int on_ = 0;
  int recTime_ = 20;
  int rate_ = 22050;
  std::string folder_;  // UTF-8
  int lowDiskCount_ = 0;
  std::function<void(int)> level_;
};

}  // namespace qbx
