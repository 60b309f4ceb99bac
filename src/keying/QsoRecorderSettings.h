// The recording settings: what the dialog shows and what its OK does (the capture stopped,
// the [SOUND] keys written, the capture started again with the new values when recording
// is on, the memo window shown or closed).
#pragma once

#include <functional>
#include <string>

namespace qbx {

class IniStore;
class QsoRecorder;

struct RecordingSettingsData {
  int on = 0;              // RecOnOff
  int time = 20;           // RecTime, seconds
  std::string folder;      // RecPath (UTF-8)
  int samplingCode = 3;    // SamplingFreq 0-4
  int errorStation = 300;  // ErrorStation
  int ctrlF2 = 2;          // CtrlF2_Time 0-3
  int input = 0;           // RecIn_Sel: 0 line input, 1 microphone
  int inDevice = -1;       // SOUNDIN_SEL
  int outDevice = -1;      // SOUNDOUT_SEL
};

// The switch, time and folder as the recorder holds them; the rest from [SOUND].
RecordingSettingsData ReadRecordingSettings(const IniStore& ini, const QsoRecorder& recorder);
// OK of the dialog. The time is limited to 1..120, the threshold to 1..2000.
// memoWindow(true) shows the memo window, memoWindow(false) closes it.
void ApplyRecordingSettings(RecordingSettingsData data, IniStore& ini, QsoRecorder& recorder,
                            const std::function<void(bool)>& memoWindow);

}  // namespace qbx
