// The voice memo and the playback of recordings. F2 (or the memo window's record button)
// writes the last 30 seconds of the recorder's ring to "soundmemo.wav" in the program
// folder, keeping the memo before it as "soundmemo-1.wav"; the memo window plays either back
// from 30, 15 or 10 seconds before its end through the wave player, at normal or changed
// speed and optionally smoothed. The recording of a logged QSO is played through the file
// player. GUI thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/AudioFilePlayer.h"

namespace qbx {

class IMessageBox;
class IniStore;
class QsoRecorder;
class WavePlayer;

// The memo window's controls the memo updates; null when the window does not exist.
class ISoundMemoWindow {
 public:
  virtual ~ISoundMemoWindow() = default;
  virtual void SetRange(std::int64_t startByte, std::int64_t endByte) = 0;
  virtual void ResetPosition() = 0;
  virtual void ShowPosition(std::int64_t bytes) = 0;
  virtual void ShowLevel(int level) = 0;
  virtual void EnableRecordButton(bool on) = 0;
};

struct SoundMemoServices {
  QsoRecorder& recorder;
  WavePlayer& player;
  IAudioFilePlayer& recordingPlayer;  // QSO recordings (WAV or MP3)
  IMessageBox& box;
  IniStore& ini;
  std::string programFolder;  // UTF-8
  // Line input and microphone muted (1) or heard (0) in the speaker output; this platform
  // has no mixer to steer, so the default does nothing.
  std::function<void(int)> muteInputs;
};

// The start value of Ctrl+F2 for [SOUND] CtrlF2_Time: 0 -> 0, 1 -> 10, 3 -> 20, else 15.
int SoundMemoStartOfCtrlF2(int ctrlF2Time);

class SoundMemo {
 public:
  explicit SoundMemo(SoundMemoServices services);

  // Takes a memo when recording is on: the seconds written, or -1 (nothing taken).
  int TakeSoundMemo();
  // Writes "soundmemo.wav" from the ring and resets the ring; the whole seconds written.
  int WriteSoundMemo();
  void PlaySoundMemo(int startValue, int previous, int normalSpeed, int filterLength);
  void ToggleSoundMemoPause();
  void StopSoundMemo();
  // Every playback of recordings stops (Esc, F3, the end of any sound file).
  void StopRecordingPlayback();
  // The recording of a QSO (its call as typed, CP932, and its time); hasQso false: no QSO
  // is chosen in the list.
  void PlayQsoRecording(bool hasQso, const std::string& call, std::int64_t time);
  void StopQsoPlayback();
  // A buffer of the memo player came back.
  void OnWaveOutDone();
  // Timer 11: the position bar follows the playback.
  void UpdateSoundMemoPosition();

  bool Playing() const { return playing_; }
  bool Paused() const { return paused_; }
  void SetWindow(ISoundMemoWindow* window) { window_ = window; }
  ISoundMemoWindow* Window() const { return window_; }
  int LineInMute() const;

 private:
  void Unmute();
  void EndPlayback();

  SoundMemoServices s_;
  ISoundMemoWindow* window_ = nullptr;
  bool playing_ = false;
  bool paused_ = false;
  int speed_ = 100;
  std::int64_t startByte_ = 0;
};

}  // namespace qbx
