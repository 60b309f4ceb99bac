/*
 * Saves recent audio as a sound memo in the program folder, plays memos back, and plays the
 * recording of a chosen QSO. Memos go through s_.player and QSO recordings through
 * s_.recordingPlayer, and either playback mutes the inputs. A memo that runs out ends in
 * EndPlayback by way of the player's buffer notice, while a stop or a failed start goes through
 * StopSoundMemo; both close the player, clear the state and unmute.
 */
#include "keying/SoundMemo.h"

#include "app/AppStartup.h"
#include "keying/QsoRecorder.h"
#include "keying/WavePlayer.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

int SoundMemoStartOfCtrlF2(int ctrlF2Time) {
  switch (ctrlF2Time) {
    case 0: return 0;
    case 1: return 10;
    case 3: return 20;
    // Value 2 and anything not listed start at 15.
    default: return 15;
  }
}

SoundMemo::SoundMemo(SoundMemoServices services) : s_(std::move(services)) {
  s_.player.SetAfterBuffer([this] { OnWaveOutDone(); });
}

int SoundMemo::LineInMute() const { return ReadIntSetting(s_.ini, "SOUND", "LineInMute"); }

void SoundMemo::Unmute() {
  // With LineInMute 1 the inputs stay muted after playback.
  if (LineInMute() != 1 && s_.muteInputs) s_.muteInputs(0);
}

int SoundMemo::TakeSoundMemo() {
  if (!s_.recorder.On()) return -1;
  const std::string& dir = s_.programFolder;
  // The memo before becomes the previous one, "soundmemo80" alike.
  for (const char* stem : {"soundmemo", "soundmemo80"}) {
    const std::string prev = std::string(stem) + "-1.wav";
    // The older memo is deleted first so that its name is free for the rename. Names are matched
    // in any letter case, and a missing file is skipped.
    if (auto old = FindFileNoCase(dir, prev)) DeleteFileAt(*old);
    if (auto cur = FindFileNoCase(dir, std::string(stem) + ".wav")) RenameFile(*cur, JoinPath(dir, prev));
  }
  return WriteSoundMemo();
}

int SoundMemo::WriteSoundMemo() {
  const std::vector<std::int16_t> samples = s_.recorder.CopyRecentAudio(30);
  const int rate = s_.recorder.Rate();
  // Whole seconds, rounded down: 100000 samples at 8000 a second give 12. A rate of 0 gives 0
  // instead of a division by zero.
  const int seconds = rate > 0 ? static_cast<int>(samples.size() / static_cast<std::size_t>(rate)) : 0;
  s_.recorder.WriteRecording(JoinPath(s_.programFolder, "soundmemo.wav"), samples);
  s_.recorder.ResetRing();
  return seconds;
}

void SoundMemo::PlaySoundMemo(int startValue, int previous, int normalSpeed, int filterLength) {
  const std::string name = previous == 1 ? "soundmemo-1.wav" : "soundmemo.wav";
  const auto found = FindFileNoCase(s_.programFolder, name);
  if (!found) {
    const std::string path = JoinPath(s_.programFolder, name);
    s_.box.Show(J("録音ファイル「") + PathForMessage(path.substr(0, path.size() - 4)) + J("」のwavファイルが見つかりません。"),
                kAppCaption, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // Set before the player starts, because OnWaveOutDone ignores notices while playing_ is false.
  // The failure paths below undo this and the mute through StopSoundMemo.
  playing_ = true;
  if (s_.muteInputs) s_.muteInputs(1);
  s_.player.SetFilterLength(filterLength);
  speed_ = normalSpeed == 1 ? 100 : ReadIntSetting(s_.ini, "SOUND", "playspeed");
  if (s_.player.IsDeviceOpen()) return;  // a memo plays
  const int device = ReadIntSetting(s_.ini, "SOUND", "SOUNDOUT_SEL");
  // The steps run in this order and the first nonzero result skips the rest; a speed of 0 or less
  // opens the device at 100.
  if (s_.player.OpenFile(*found) != 0 || s_.player.QueryDevice(device) != 0 ||
      s_.player.OpenDevice(device, speed_ > 0 ? speed_ : 100) != 0) {
    StopSoundMemo();
    return;
  }
  startByte_ = s_.player.StartByte(startValue);
  if (window_) window_->SetRange(startByte_, s_.player.DataSize());
  s_.player.Seek(startValue);
  if (!s_.player.Start(startValue)) {
    StopSoundMemo();
    return;
  }
  // The player may already be idle when Start returns; playback is then wound up here.
  if (s_.player.IsIdle()) {
    EndPlayback();
    return;
  }
  paused_ = false;
}

void SoundMemo::EndPlayback() {
  // No Stop is needed, as both callers have found the player idle.
  s_.player.CloseFile();
  s_.player.CloseDevice();
  Unmute();
  paused_ = false;
  playing_ = false;
  if (window_) window_->ResetPosition();
}

void SoundMemo::OnWaveOutDone() {
  // The notice comes after a buffer, not only the last one, so the idle check picks out the end;
  // playing_ keeps a finished memo from being wound up twice.
  if (s_.player.IsIdle() && playing_) EndPlayback();
}

void SoundMemo::ToggleSoundMemoPause() {
  if (paused_) {
    s_.player.Restart();
    paused_ = false;
  } else {
    s_.player.Pause();
    paused_ = true;
  }
}

void SoundMemo::StopSoundMemo() {
  s_.player.Stop();
  s_.player.CloseFile();
  s_.player.CloseDevice();
  paused_ = false;
  playing_ = false;
  Unmute();
  if (window_) window_->ResetPosition();
}

void SoundMemo::StopQsoPlayback() {
  // Leaves the input mute alone; StopRecordingPlayback restores the inputs through StopSoundMemo,
  // even when no memo plays.
  if (s_.recordingPlayer.IsOpen()) {
    s_.recordingPlayer.Stop();
    s_.recordingPlayer.Close();
  }
}

void SoundMemo::StopRecordingPlayback() {
  StopQsoPlayback();
  StopSoundMemo();
}

void SoundMemo::PlayQsoRecording(bool hasQso, const std::string& call, std::int64_t time) {
  if (!hasQso) {
    s_.box.Show(J("QSOデータが選択されていません"), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // A playback still open gives way to the new one.
  StopQsoPlayback();
  const std::string path = s_.recorder.MakeQsoRecordingPath(call, time);
  std::string chosen;
  int device = -1;
  if (FileExists(path)) {
    chosen = path;
    device = ReadIntSetting(s_.ini, "SOUND", "SOUNDOUT_SEL");
  } else if (path.size() > 4) {
    // The wav is preferred; without it the same name is tried as mp3, with device left at -1.
    const std::string mp3 = path.substr(0, path.size() - 3) + "mp3";
    if (FileExists(mp3)) chosen = mp3;
  }
  if (chosen.empty()) {
    s_.box.Show(J("録音ファイル「") + PathForMessage(path.substr(0, path.size() - 4)) +
                    J("」のwavまたはmp3 ファイルが見つかりません。"),
                kAppCaption, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  std::string error = s_.recordingPlayer.Open(chosen, device, [this](AudioFileEnd end) {
    if (end == AudioFileEnd::kFinished) {
      StopRecordingPlayback();
    } else if (end == AudioFileEnd::kFailed) {
      s_.box.Show(J("MCIの処理が異常終了した"), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
    } else if (end == AudioFileEnd::kSuperseded) {
      s_.box.Show(J("MCIの別の命令が発行されて状態が変化した"), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
    }
  });
  if (error.empty()) error = s_.recordingPlayer.Play();
  if (!error.empty()) {
    s_.box.Show("MCI_PLAY MCI_NOTIFY error " + error, kAppCaption, MB_OK);
    StopQsoPlayback();
    return;
  }
  // Muted only once playback has started, so the error returns above have no mute of their own to
  // undo.
  if (s_.muteInputs) s_.muteInputs(1);
}

void SoundMemo::UpdateSoundMemoPosition() {
  if (!window_) return;
  const std::int64_t pos = s_.player.GetPosition();
  // A position of 0 or less leaves the display where it was.
  if (pos > 0) window_->ShowPosition(pos);
}

}  // namespace qbx
