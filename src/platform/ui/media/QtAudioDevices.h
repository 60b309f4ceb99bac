// The system's sound devices as Qt Multimedia lists them.
#pragma once

#include "platform/AudioDevices.h"

namespace qbx {

class QtAudioDevices : public IAudioDevices {
 public:
  std::vector<std::string> InputNames() const override;
  std::vector<std::string> OutputNames() const override;
};

}  // namespace qbx
