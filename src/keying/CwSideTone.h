// The side tone: the program folder's "CW_TONE.WAV" loaded into the audio output, played in a
// loop while the software keyer holds the key down, stopped and rewound at key up. Without a
// loaded tone the key operations play nothing.
#pragma once

#include <atomic>
#include <string>

#include "keying/KeyPath.h"
#include "platform/AudioOutput.h"
#include "platform/WindowServices.h"

namespace qbx {

class CwSideTone : public ISideTone {
 public:
  CwSideTone(IAudioOutput& output, IMessageBox& box) : output_(output), box_(box) {}

  // Loads the tone; a file that cannot be read warns once ("CWのモニタ音(CW_TONE.WAV)が開けま
  // せん") and a device that refuses it leaves no tone. 1 when loaded.
  int InitCwToneMonitor(const std::string& programFolder);
  void ReleaseCwToneMonitor();
  bool Loaded() const { return loaded_; }

  // The keyer's key down and key up (any thread).
  void Start() override;
  void StopAndRewind() override;

 private:
  IAudioOutput& output_;
  IMessageBox& box_;
  std::atomic<bool> loaded_{false};
};

}  // namespace qbx
