// The sound devices the voice side of the keyer works with.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace qbx {

class IAudioInput;
class IAudioStreamOutput;
class IAudioFilePlayer;
class IAudioDevices;

// Null members: the sound module's devices and the file system's free space.
struct VoiceDevices {
  IAudioInput* input = nullptr;
  IAudioStreamOutput* stream = nullptr;
  IAudioFilePlayer* voicePlayer = nullptr;
  IAudioFilePlayer* recordingPlayer = nullptr;
  IAudioDevices* devices = nullptr;
  std::function<std::int64_t(const std::string&)> freeBytes;
};

}  // namespace qbx
