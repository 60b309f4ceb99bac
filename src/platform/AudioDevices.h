// The sound devices of the system, in the order that stored device indexes refer to.
#pragma once

#include <string>
#include <vector>

namespace qbx {

class IAudioDevices {
 public:
  virtual ~IAudioDevices() = default;
  // Device names as CP932 text.
  virtual std::vector<std::string> InputNames() const = 0;
  virtual std::vector<std::string> OutputNames() const = 0;
};

class NullAudioDevices : public IAudioDevices {
 public:
  std::vector<std::string> InputNames() const override { return {}; }
  std::vector<std::string> OutputNames() const override { return {}; }
};

}  // namespace qbx
