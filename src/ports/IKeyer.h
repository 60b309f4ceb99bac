// What the entry view uses of CW and voice keying and QSO recording.
#pragma once

#include <cstdint>
#include <string>

namespace qbx {

class IKeyer {
 public:
  virtual ~IKeyer() = default;
  // 1 and the index when the text is one of the enabled CW abbreviation keys.
  virtual int FindCwAbbreviation(const std::string& text, int& index) = 0;
  virtual void SendCwAbbreviation(int index) = 0;
  virtual void SendMessageSlot(int slot) = 0;
  virtual void OnSendNr() = 0;
  virtual void PlayVoiceMessage(int number) = 0;
  // 1 while a voice message plays; the voice keyer tells its end as the keyer does
  // (CEntryView::OnKeyerIdle).
  virtual int IsVoicePlaying() const { return 0; }
  virtual int CheckRecordingFolder() = 0;
  virtual int RecordingOn() = 0;
  virtual void SaveQsoRecording(const std::string& call, std::int64_t time) = 0;
  // The run sequence remembers the call that was taken back.
  virtual void SetRunSequenceCall(const std::string& call) = 0;
  // The flag that the message macros read after a cancel.
  virtual void OnEntryCancelled() = 0;
  // F3 forgets the worked-before call: the macros' flag that it was sent goes with it.
  virtual void ClearWorkedBeforeSent() = 0;

  // ---- the software keyer (texts CP932) ----
  // Sends a message; firstElementFlag 1 adds the first-element extension.
  virtual void StartCwSend(const std::string& text, int firstElementFlag) = 0;
  // F5 in CW: the CQ message, unless a message is still being sent.
  virtual void OnSendCq() = 0;
  // A QTC text in CW mode only, while nothing is being sent: a text starting with "Q" (a group
  // header) unchanged, otherwise with the zeros of its first four characters and of its last
  // word keyed as the cut-number letter of [CW] 0CODE.
  virtual void SendCwWithCutZeros(const std::string& text) = 0;
  // The call query (CALL_Q message), only while nothing is being sent.
  virtual void SendCallQuery() {}
  // Esc, the stop button, the end of tuning: sending stops, the PTT tail runs.
  virtual void OnAbortSending() = 0;
  virtual void SetCwSpeed(int wpm) = 0;
  virtual void OnCwFaster() = 0;
  virtual void OnCwSlower() = 0;
  virtual void OnCwSpeedToggle() = 0;
  virtual void KeyerPttOn() = 0;
  virtual void StartPttTail() = 0;
  // PTT released at once, without the tail (Esc, F3, a switch of the keyed rig).
  virtual void ReleaseKeyerPtt() {}
  virtual void StartTune(int seconds) = 0;
  // The dot in use now and the base dot, in ms (0: no keyer).
  virtual int DotMs() const = 0;
  virtual int BaseDotMs() const = 0;
  // 1 while the base speed is selected, 0 the slow speed.
  virtual int SpeedToggleState() const = 0;
  // 1 while the keyer holds PTT on for the PTT key.
  virtual int PttActive() const = 0;
  // 1 while a message has text left to send.
  virtual int IsSending() const = 0;
  // The WinKeyer's output follows the active rig as it stands.
  virtual void WinKeyerSelectOutput() {}

  // ---- voice messages, the voice memo and the recordings ----
  // Esc, F3 and the other stop actions: the voice message ends, PTT released.
  virtual void StopVoiceMessage() {}
  // F2: a memo of the last seconds heard; its length in seconds, -1 when recording is off.
  virtual int TakeSoundMemo() { return -1; }
  // Ctrl+F2: the memo played from a start value (30 − seconds before its end).
  virtual void PlaySoundMemo(int startValue) { (void)startValue; }
  // 1 while a memo plays.
  virtual int IsSoundMemoPlaying() const { return 0; }
  // Every playback of memos and recordings stops.
  virtual void StopRecordingPlayback() {}
  // The memo window (timer 11 shows the playback position in it).
  virtual int IsSoundMemoPlayerOpen() const { return 0; }
  virtual void UpdateSoundMemoPosition() {}
  // The recording of a QSO chosen in the QSO list (its call and time); hasQso false: none.
  virtual void PlayQsoRecording(bool hasQso, const std::string& call, std::int64_t time) {
    (void)hasQso;
    (void)call;
    (void)time;
  }
  virtual void StopQsoPlayback() {}
};

}  // namespace qbx
