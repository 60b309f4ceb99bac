// The voice-memo window "音声メモ": plays the memo back from 30, 15 or 10 seconds before its
// end, at normal or changed speed and optionally smoothed, pauses and stops; takes a memo;
// shows the input level and the playback position. F2 and Ctrl+F2 in it act as in the entry
// form. A modeless child window; its place is kept by the view's child-window slot.
#pragma once

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <functional>

#include "keying/SoundMemo.h"
#include "windows/ui/ChildWindowQt.h"

namespace qbx {

class IniStore;

struct SoundPlayServices {
  SoundMemo* memo = nullptr;
  IniStore* ini = nullptr;
  std::function<bool()> recordingOn;
  // F2 and Ctrl+F2 as the entry form handles them (the memo and its notice).
  std::function<void()> takeMemoKey;
  std::function<void()> playMemoKey;
  // Line input and microphone muted (1) or heard (0) in the speaker output.
  std::function<void(int)> muteInputs;
};

class CDlgSoundPlay : public ReportingChildWindow, public ISoundMemoWindow {
 public:
  CDlgSoundPlay(ChildWindows* windows, const ChildWindowRequest& request, SoundPlayServices services);
  ~CDlgSoundPlay() override;

  void ReportDestroyed() override;
  void Detach() override { windows_ = nullptr; }

  // ISoundMemoWindow
  void SetRange(std::int64_t startByte, std::int64_t endByte) override;
  void ResetPosition() override;
  void ShowPosition(std::int64_t bytes) override;
  void ShowLevel(int level) override;
  void EnableRecordButton(bool on) override;

  // The three play buttons: from the start, from 15 and from 20.
  void OnPlay(int startValue);
  QPushButton* PlayButton(int i) const { return play_[i]; }
  QPushButton* StopButton() const { return stop_; }
  QPushButton* PauseButton() const { return pause_; }
  QPushButton* RecordButton() const { return record_; }
  QCheckBox* PreviousCheck() const { return previous_; }
  QCheckBox* SpeedCheck() const { return speedOn_; }
  QCheckBox* FilterCheck() const { return filterOn_; }
  QCheckBox* MuteCheck() const { return mute_; }
  QSpinBox* SpeedBox() const { return speed_; }
  QSpinBox* FilterBox() const { return filter_; }
  QProgressBar* LevelBar() const { return level_; }
  QProgressBar* PositionBar() const { return position_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void RefreshTips();
  ChildWindows* windows_;
  SoundPlayServices s_;
  QPushButton* play_[3] = {};
  QPushButton* stop_ = nullptr;
  QPushButton* pause_ = nullptr;
  QPushButton* record_ = nullptr;
  QCheckBox* previous_ = nullptr;
  QCheckBox* speedOn_ = nullptr;
  QCheckBox* filterOn_ = nullptr;
  QCheckBox* mute_ = nullptr;
  QSpinBox* speed_ = nullptr;
  QSpinBox* filter_ = nullptr;
  QProgressBar* level_ = nullptr;
  QProgressBar* position_ = nullptr;
  bool reported_ = false;
};

}  // namespace qbx
