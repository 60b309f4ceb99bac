/*
 * The recording settings travel between the dialog's data, the ini store and the recorder; the
 * recorder gets new values only by reading them back from the store, so writing comes before its
 * ReadSettings.
 */
#include "keying/QsoRecorderSettings.h"

#include <algorithm>

#include "keying/QsoRecorder.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

// The folder may be the one CheckRecordingFolder fell back to; applying this data then writes it
// to RecPath.
RecordingSettingsData ReadRecordingSettings(const IniStore& ini, const QsoRecorder& recorder) {
  RecordingSettingsData d;
  d.on = recorder.On() ? 1 : 0;
  d.time = recorder.RecTime();
  d.folder = recorder.Folder();
  d.samplingCode = ReadIntSetting(ini, "SOUND", "SamplingFreq");
  d.errorStation = ReadIntSetting(ini, "SOUND", "ErrorStation");
  d.ctrlF2 = ReadIntSetting(ini, "SOUND", "CtrlF2_Time");
  d.input = ReadIntSetting(ini, "SOUND", "RecIn_Sel");
  d.inDevice = ReadIntSetting(ini, "SOUND", "SOUNDIN_SEL");
  d.outDevice = ReadIntSetting(ini, "SOUND", "SOUNDOUT_SEL");
  return d;
}

void ApplyRecordingSettings(RecordingSettingsData d, IniStore& ini, QsoRecorder& recorder,
                            const std::function<void(bool)>& memoWindow) {
  // The capture stops before the rate can change under it, and stays closed when recording is
  // switched off.
  recorder.CloseRecordingDevice();
  // The upper limit fits the ring: 120 s at 44100 Hz are 5292000 of its 5400000 samples.
  d.time = std::clamp(d.time, 1, 120);
  d.errorStation = std::clamp(d.errorStation, 1, 2000);
  WriteIntSetting(ini, "SOUND", "RecTime", d.time);
  WriteIntSetting(ini, "SOUND", "RecOnOff", d.on);
  WritePathSetting(ini, "SOUND", "RecPath", d.folder);
  WriteIntSetting(ini, "SOUND", "SamplingFreq", d.samplingCode);
  WriteIntSetting(ini, "SOUND", "ErrorStation", d.errorStation);
  WriteIntSetting(ini, "SOUND", "CtrlF2_Time", d.ctrlF2);
  WriteIntSetting(ini, "SOUND", "RecIn_Sel", d.input);
  WriteIntSetting(ini, "SOUND", "SOUNDIN_SEL", d.inDevice);
  WriteIntSetting(ini, "SOUND", "SOUNDOUT_SEL", d.outDevice);
  recorder.ReadSettings();
  if (d.on == 1) {
    recorder.OpenRecordingDevice();
    // Mode 1 reports the room even when there is plenty.
    recorder.CheckRecordingDiskSpace(1, 0);
    if (memoWindow) memoWindow(true);
  } else if (memoWindow) {
    memoWindow(false);
  }
}

}  // namespace qbx
