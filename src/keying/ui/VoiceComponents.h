// The voice side of the keying subsystem put together: the sound devices (the sound module's,
// loaded at their first use, unless others are handed in), the QSO recorder, the memo's wave
// player, the voice memo, the voice keyer and the keyer the entry view talks to.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keying/QsoRecorder.h"
#include "keying/SoundMemo.h"
#include "keying/VoiceKeyer.h"
#include "keying/VoiceKeyerFront.h"
#include "keying/VoicePtt.h"
#include "keying/WavePlayer.h"
#include "keying/ui/VoiceDevices.h"
#include "platform/AudioDevices.h"
#include "platform/AudioFilePlayer.h"
#include "platform/AudioInput.h"
#include "platform/AudioStream.h"

namespace qbx {

class IMessageBox;
class IniStore;

class VoiceComponents {
 public:
  VoiceComponents(VoiceDevices devices, IniStore& ini, IMessageBox& box, std::string programFolder, IKeyer& cwKeyer,
                  IVoiceKeyerView& view, VoicePttPaths ptt);
  ~VoiceComponents();

  IKeyer& Keyer() { return *front_; }
  QsoRecorder& Recorder() { return *recorder_; }
  SoundMemo& Memo() { return *memo_; }
  VoiceKeyer& Voice() { return *voice_; }
  VoicePtt& Ptt() { return *ptt_; }
  std::vector<std::string> InputNames() const { return devices_->InputNames(); }
  std::vector<std::string> OutputNames() const { return devices_->OutputNames(); }
  // Shut-down: the capture and every playback stop.
  void CloseRecordingDevice() { recorder_->CloseRecordingDevice(); }
  void CloseVoicePlayback();

 private:
  std::unique_ptr<IAudioInput> ownInput_;
  std::unique_ptr<IAudioStreamOutput> ownStream_;
  std::unique_ptr<IAudioFilePlayer> ownVoicePlayer_, ownRecordingPlayer_;
  std::unique_ptr<IAudioDevices> ownDevices_;
  IAudioDevices* devices_ = nullptr;
  std::unique_ptr<VoicePtt> ptt_;
  std::unique_ptr<QsoRecorder> recorder_;
  std::unique_ptr<WavePlayer> player_;
  std::unique_ptr<SoundMemo> memo_;
  std::unique_ptr<VoiceKeyer> voice_;
  std::unique_ptr<VoiceKeyerFront> front_;
};

}  // namespace qbx
