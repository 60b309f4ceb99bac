// The keyer the entry view talks to: the CW keyer for everything of Morse code, the voice
// keyer, the QSO recorder and the voice memo for the voice messages and the recordings.
#pragma once

#include "keying/QsoRecorder.h"
#include "keying/SoundMemo.h"
#include "keying/VoiceKeyer.h"
#include "ports/IKeyer.h"

namespace qbx {

// Gives the entry view one keyer interface and passes each call to the object that does the work.
// Voice messages go to the voice keyer, saving a QSO recording and the recorder's state to the
// recorder, and the memo and all playback of recordings to the memo object. The Morse calls go
// unchanged to the wrapped CW keyer. It keeps no state of its own, so the answers reflect the four
// objects at the time of the call.
class VoiceKeyerFront : public IKeyer {
 public:
  // The four objects are held by reference and not owned, so they must outlive this one.
  VoiceKeyerFront(IKeyer& cw, VoiceKeyer& voice, QsoRecorder& recorder, SoundMemo& memo)
      : cw_(cw), voice_(voice), recorder_(recorder), memo_(memo) {}

  // ---- voice and recordings ----
  void PlayVoiceMessage(int number) override { voice_.PlayVoiceMessage(number); }
  // The interface answers in int, so the bool becomes 1 or 0 here.
  int IsVoicePlaying() const override { return voice_.IsPlaying() ? 1 : 0; }
  void StopVoiceMessage() override { voice_.StopVoiceMessage(); }
  int CheckRecordingFolder() override { return recorder_.CheckRecordingFolder(); }
  int RecordingOn() override { return recorder_.On() ? 1 : 0; }
  void SaveQsoRecording(const std::string& call, std::int64_t time) override {
    recorder_.SaveQsoRecording(call, time);
  }
  int TakeSoundMemo() override { return memo_.TakeSoundMemo(); }
  void PlaySoundMemo(int startValue) override {
    // A request is ignored while recording is off. Otherwise it plays the current memo, not the
    // previous one, at normal speed with a filter length of 0.
    if (recorder_.On()) memo_.PlaySoundMemo(startValue, 0, 1, 0);
  }
  int IsSoundMemoPlaying() const override { return memo_.Playing() ? 1 : 0; }
  void StopRecordingPlayback() override { memo_.StopRecordingPlayback(); }
  // Tells whether the memo window exists, not whether a memo is playing; IsSoundMemoPlaying
  // answers that.
  int IsSoundMemoPlayerOpen() const override { return memo_.Window() != nullptr ? 1 : 0; }
  void UpdateSoundMemoPosition() override { memo_.UpdateSoundMemoPosition(); }
  void PlayQsoRecording(bool hasQso, const std::string& call, std::int64_t time) override {
    // Recordings are saved through the recorder but played by the memo object, which has the file
    // player.
    memo_.PlayQsoRecording(hasQso, call, time);
  }
  void StopQsoPlayback() override { memo_.StopRecordingPlayback(); }

  // ---- the CW keyer ----
  int FindCwAbbreviation(const std::string& text, int& index) override { return cw_.FindCwAbbreviation(text, index); }
  void SendCwAbbreviation(int index) override { cw_.SendCwAbbreviation(index); }
  void SendMessageSlot(int slot) override { cw_.SendMessageSlot(slot); }
  void OnSendNr() override { cw_.OnSendNr(); }
  void SetRunSequenceCall(const std::string& call) override { cw_.SetRunSequenceCall(call); }
  void OnEntryCancelled() override { cw_.OnEntryCancelled(); }
  void ClearWorkedBeforeSent() override { cw_.ClearWorkedBeforeSent(); }
  void StartCwSend(const std::string& text, int firstElementFlag) override { cw_.StartCwSend(text, firstElementFlag); }
  void OnSendCq() override { cw_.OnSendCq(); }
  void SendCallQuery() override { cw_.SendCallQuery(); }
  void SendCwWithCutZeros(const std::string& text) override { cw_.SendCwWithCutZeros(text); }
  // Reaches only the CW keyer; a voice message is ended through StopVoiceMessage.
  void OnAbortSending() override { cw_.OnAbortSending(); }
  void SetCwSpeed(int wpm) override { cw_.SetCwSpeed(wpm); }
  void OnCwFaster() override { cw_.OnCwFaster(); }
  void OnCwSlower() override { cw_.OnCwSlower(); }
  void OnCwSpeedToggle() override { cw_.OnCwSpeedToggle(); }
  void KeyerPttOn() override { cw_.KeyerPttOn(); }
  void StartPttTail() override { cw_.StartPttTail(); }
  void ReleaseKeyerPtt() override { cw_.ReleaseKeyerPtt(); }
  void StartTune(int seconds) override { cw_.StartTune(seconds); }
  int DotMs() const override { return cw_.DotMs(); }
  int BaseDotMs() const override { return cw_.BaseDotMs(); }
  int SpeedToggleState() const override { return cw_.SpeedToggleState(); }
  int PttActive() const override { return cw_.PttActive(); }
  // This is the CW keyer's answer alone; a caller that must know whether a voice message is on the
  // air also has to ask IsVoicePlaying.
  int IsSending() const override { return cw_.IsSending(); }
  void WinKeyerSelectOutput() override { cw_.WinKeyerSelectOutput(); }

 private:
  IKeyer& cw_;
  VoiceKeyer& voice_;
  QsoRecorder& recorder_;
  SoundMemo& memo_;
};

}  // namespace qbx
