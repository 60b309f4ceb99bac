/*
 * Creates the voice objects in the order of their dependencies: devices, VoicePtt, recorder, wave
 * player, the memo on top of those two, the voice keyer and last the front. Later objects are
 * given references to earlier ones, so the order must be kept and the destructor works backwards.
 * Two listeners link them further: recording levels go to the memo's window, and a finished voice
 * message stops the recordings' playback.
 */
#include "keying/ui/VoiceComponents.h"

#include "platform/AudioDiskSpace.h"
#include "platform/ui/ModuleAudio.h"

namespace qbx {

namespace {

template <class Own, class I>
I& Pick(I* given, std::unique_ptr<I>& own) {
  // A device handed in stays the caller's and must outlive its users here; otherwise own keeps a
  // new one.
  if (given) return *given;
  own = std::make_unique<Own>();
  return *own;
}

}  // namespace

VoiceComponents::VoiceComponents(VoiceDevices d, IniStore& ini, IMessageBox& box, std::string programFolder,
                                 IKeyer& cwKeyer, IVoiceKeyerView& view, VoicePttPaths ptt) {
  IAudioInput& input = Pick<ModuleAudioInput>(d.input, ownInput_);
  IAudioStreamOutput& stream = Pick<ModuleAudioStreamOutput>(d.stream, ownStream_);
  IAudioFilePlayer& voicePlayer = Pick<ModuleAudioFilePlayer>(d.voicePlayer, ownVoicePlayer_);
  IAudioFilePlayer& recordingPlayer = Pick<ModuleAudioFilePlayer>(d.recordingPlayer, ownRecordingPlayer_);
  devices_ = &Pick<ModuleAudioDevices>(d.devices, ownDevices_);
  auto freeBytes = d.freeBytes ? d.freeBytes : std::function<std::int64_t(const std::string&)>(AudioFreeDiskBytes);
  ptt_ = std::make_unique<VoicePtt>(std::move(ptt));
  recorder_ = std::make_unique<QsoRecorder>(QsoRecorderServices{input, box, ini, programFolder, freeBytes});
  player_ = std::make_unique<WavePlayer>(stream, box);
  // This platform has no mixer: muting the inputs in the speaker output does nothing.
  memo_ = std::make_unique<SoundMemo>(SoundMemoServices{*recorder_, *player_, recordingPlayer, box, ini, programFolder, {}});
  recorder_->SetLevelListener([this](int level) {
    // recorder_ lives longer than memo_, so a level that comes during the teardown can find memo_
    // already null.
    if (memo_ && memo_->Window()) memo_->Window()->ShowLevel(level);
  });
  voice_ = std::make_unique<VoiceKeyer>(VoiceKeyerServices{voicePlayer, *ptt_, box, ini, view, programFolder});
  voice_->ReadSettings();
  // The end of a voice message also ends the memo's and the recordings' playback.
  voice_->SetEndListener([this](AudioFileEnd end) {
    if (end == AudioFileEnd::kFinished) memo_->StopRecordingPlayback();
  });
  front_ = std::make_unique<VoiceKeyerFront>(cwKeyer, *voice_, *recorder_, *memo_);
}

VoiceComponents::~VoiceComponents() {
  // The capture's last block comes in while everything is still there.
  if (recorder_) recorder_->CloseRecordingDevice();
  // front_ uses the others and voice_'s listener uses memo_, so these go first. recorder_ is left
  // to the member destruction, which removes it before the devices declared above it.
  front_.reset();
  voice_.reset();
  memo_.reset();
  player_.reset();
  if (recorder_) recorder_->CloseRecordingDevice();
}

void VoiceComponents::CloseVoicePlayback() {
  voice_->StopVoiceMessage();
  // The end listener acts on kFinished alone, so the recordings' playback is stopped here
  // explicitly.
  memo_->StopRecordingPlayback();
}

}  // namespace qbx
