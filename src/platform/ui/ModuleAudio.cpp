/*
 * Forwards sound calls to devices that the module makes, each held in its wrapper's made_. Listing
 * names, opening and CanPlay go through Made, which creates the device if it is missing. The
 * remaining calls only use a device that already exists; before that they do nothing or answer
 * with false, zero or a message, so they never cause the module to load.
 */
#include "platform/ui/ModuleAudio.h"

#include "platform/Cp932.h"
#include "platform/ui/MediaModule.h"

namespace qbx {

namespace {

// The module's device, made once; null when the module cannot be loaded (its reason in error).
template <class I>
I* Made(std::unique_ptr<I>& made, I* (*MediaModuleTable::*make)(), std::string* error = nullptr) {
  // made is filled only on success, so after a refusal the next call asks MediaModule again and
  // error receives the reason again.
  if (!made) {
    const MediaModuleTable* module = MediaModule(error);
    // make points to a member of the table, so module->*make selects the factory entry and the
    // trailing parentheses call it; made then owns the result.
    if (module) made.reset((module->*make)());
  }
  return made.get();
}

}  // namespace

std::vector<std::string> ModuleAudioDevices::InputNames() const {
  IAudioDevices* d = Made(made_, &MediaModuleTable::newDevices);
  return d ? d->InputNames() : std::vector<std::string>();
}

std::vector<std::string> ModuleAudioDevices::OutputNames() const {
  IAudioDevices* d = Made(made_, &MediaModuleTable::newDevices);
  return d ? d->OutputNames() : std::vector<std::string>();
}

std::string ModuleAudioFilePlayer::Open(const std::string& path, int device, EndHandler onEnd) {
  std::string error;
  IAudioFilePlayer* p = Made(made_, &MediaModuleTable::newFilePlayer, &error);
  // error carries the module's reason when there is no player; otherwise the player's own answer
  // is returned.
  return p ? p->Open(path, device, std::move(onEnd)) : error;
}

std::string ModuleAudioFilePlayer::Play() {
  if (made_) return made_->Play();
  return J("ファイルが開かれていません");
}

void ModuleAudioFilePlayer::Stop() {
  if (made_) made_->Stop();
}

void ModuleAudioFilePlayer::Close() {
  if (made_) made_->Close();
}

bool ModuleAudioFilePlayer::IsOpen() const { return made_ && made_->IsOpen(); }

bool ModuleAudioInput::Open(int device, int sampleRate, BlockHandler onBlock) {
  IAudioInput* in = Made(made_, &MediaModuleTable::newInput);
  return in && in->Open(device, sampleRate, std::move(onBlock));
}

void ModuleAudioInput::Close() {
  if (made_) made_->Close();
}

bool ModuleAudioInput::IsOpen() const { return made_ && made_->IsOpen(); }

bool ModuleAudioStreamOutput::CanPlay(int device, const AudioFormat& format) {
  // Even this question makes the device; a following Open then reuses the same object.
  IAudioStreamOutput* out = Made(made_, &MediaModuleTable::newStreamOutput);
  return out && out->CanPlay(device, format);
}

bool ModuleAudioStreamOutput::Open(int device, const AudioFormat& format, DoneHandler onDone) {
  IAudioStreamOutput* out = Made(made_, &MediaModuleTable::newStreamOutput);
  return out && out->Open(device, format, std::move(onDone));
}

bool ModuleAudioStreamOutput::IsOpen() const { return made_ && made_->IsOpen(); }

bool ModuleAudioStreamOutput::Write(int buffer, const std::uint8_t* data, std::size_t bytes) {
  return made_ && made_->Write(buffer, data, bytes);
}

void ModuleAudioStreamOutput::Reset() {
  if (made_) made_->Reset();
}

void ModuleAudioStreamOutput::Pause() {
  if (made_) made_->Pause();
}

void ModuleAudioStreamOutput::Resume() {
  if (made_) made_->Resume();
}

std::int64_t ModuleAudioStreamOutput::PlayedBytes() const { return made_ ? made_->PlayedBytes() : 0; }

void ModuleAudioStreamOutput::Close() {
  if (made_) made_->Close();
}

}  // namespace qbx
