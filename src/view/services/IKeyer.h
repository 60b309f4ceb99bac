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
  virtual int CheckRecordingFolder() = 0;
  virtual int RecordingOn() = 0;
  virtual void SaveQsoRecording(const std::string& call, std::int64_t time) = 0;
  // The run sequence remembers the call that was taken back.
  virtual void SetRunSequenceCall(const std::string& call) = 0;
  // The flag that the message macros read after a cancel.
  virtual void OnEntryCancelled() = 0;
  // Shows the keyer speed in its box (after the mode changed).
  virtual void ShowCwSpeed() = 0;
};

}  // namespace qbx
