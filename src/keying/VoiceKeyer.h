// The voice keyer: in the phone modes a message key plays a recorded sound file instead of
// Morse code. The file of a key is the common one of [WAV] (F0 for CQ, F6 ... F12) or, for a
// club station, the operator's record in "opwav.txt". The transmitter is keyed on the
// configured keying path for the time of the file. Only one message plays at a time: a new
// request, Esc and the other stop actions end the one that plays.
//
// A playback is a sequence on the GUI thread: key the path, open and play the file, then the
// end steps when the player tells the end (or at once when the open or the play fails), so
// the transmitter is never left keyed. The end notice of a playback that has been stopped is
// never waited for, and one that comes early is not lost.
#pragma once

#include <cstdint>
#include <string>

#include "platform/AudioFilePlayer.h"

namespace qbx {

class IMessageBox;
class IniStore;
class VoicePtt;

// What the voice keyer asks of the entry view; every call on the GUI thread.
class IVoiceKeyerView {
 public:
  virtual ~IVoiceKeyerView() = default;
  virtual bool IsPhoneMode() const = 0;
  // The text of the entry form's operator combo ("個人局" for a single operator).
  virtual std::string CurrentOperator() const = 0;
  virtual bool CqRepeatOn() const = 0;
  // CQ repeat switched off (its timer killed, the title rebuilt).
  virtual void StopCqRepeat() = 0;
  // CQ repeat's pause armed again after a CQ played (timer 5 and its start mark).
  virtual void RearmCqRepeat() = 0;
  virtual void SwitchHeadphoneForTx(int on) { (void)on; }
  virtual void NotifySo2rWindow() {}
  // [CurrentData] FocusAfterCQ is 1: the entry window to the front, the Call box focused.
  virtual void FocusAfterCq() {}
  // The focus back to the box that is current in the entry form.
  virtual void RefocusCurrentBox() {}
  // A message ended (played out or stopped): the run sequence goes on.
  virtual void OnVoiceEnded() {}
};

struct VoiceKeyerSettings {
  int playEnable = 0;   // [WAV] PlayEnable
  int opEach = 0;       // [WAV] OPEach
  int outputDevice = -1;  // [WAV] SOUNDOUT_SEL
  int focusAfterCq = 0;   // [CurrentData] FocusAfterCQ
};

struct VoiceKeyerServices {
  IAudioFilePlayer& player;
  VoicePtt& ptt;
  IMessageBox& box;
  IniStore& ini;
  IVoiceKeyerView& view;
  std::string programFolder;  // UTF-8
};

class VoiceKeyer {
 public:
  explicit VoiceKeyer(VoiceKeyerServices services);
  ~VoiceKeyer();

  // The start-up values of [WAV] and [CurrentData] FocusAfterCQ.
  void ReadSettings();
  void SetSettings(const VoiceKeyerSettings& settings) { set_ = settings; }
  const VoiceKeyerSettings& Settings() const { return set_; }

  void PlayVoiceMessage(int key);
  void StopVoiceMessage();
  bool IsPlaying() const { return running_; }
  int CurrentKey() const { return key_; }
  // The file a key plays now (UTF-8); empty when it plays nothing.
  std::string ChooseFile(int key);
  // Set whenever a playback of the keyer ends on its own (the view stops the memo player
  // then, as every end of a sound file does).
  void SetEndListener(std::function<void(AudioFileEnd)> listener) { endListener_ = std::move(listener); }

 private:
  void OnPlayerEnd(std::uint64_t session, AudioFileEnd end);
  // The end steps; ended false when the next message takes over at once.
  void Finish(bool ended);
  bool UseOperatorFiles() const;

  VoiceKeyerServices s_;
  VoiceKeyerSettings set_;
  int key_ = 0;
  bool running_ = false;
  bool opened_ = false;
  std::uint64_t session_ = 0;
  std::function<void(AudioFileEnd)> endListener_;
};

}  // namespace qbx
