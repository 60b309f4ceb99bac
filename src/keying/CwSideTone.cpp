/*
 * Loads the tone file into the audio output and lets the keyer loop or rewind it, with loaded_
 * deciding whether key operations reach the output.
 */
#include "keying/CwSideTone.h"

#include "app/AppStartup.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/WaveFile.h"

namespace qbx {

int CwSideTone::InitCwToneMonitor(const std::string& programFolder) {
  // The old tone goes first, so a failed load leaves none.
  ReleaseCwToneMonitor();
  std::optional<WaveData> wave;
  if (auto path = FindFileNoCase(programFolder, "CW_TONE.WAV")) {
    if (auto bytes = ReadRegularFile(*path, kWaveFileMaxBytes)) wave = ParseWaveFile(*bytes);
  }
  if (!wave) {
    box_.Show(J("CWのモニタ音(CW_TONE.WAV)が開けません"), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }
  if (!output_.Load(wave->format, std::move(wave->samples))) return 0;
  loaded_ = true;
  return 1;
}

void CwSideTone::ReleaseCwToneMonitor() {
  if (!loaded_) return;
  // Cleared before the output is released, so a later Start plays nothing.
  loaded_ = false;
  output_.Stop();
  output_.Release();
}

void CwSideTone::Start() {
  if (loaded_) output_.Play(true);
}

void CwSideTone::StopAndRewind() {
  if (!loaded_) return;
  output_.Stop();
  output_.Rewind();
}

}  // namespace qbx
