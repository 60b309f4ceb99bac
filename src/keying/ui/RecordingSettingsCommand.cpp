/*
 * Runs the recording settings dialog on the current devices and settings, and on OK applies the
 * result to the settings store and the recorder.
 */
#include "keying/ui/RecordingSettingsCommand.h"

#include "keying/QsoRecorderSettings.h"
#include "keying/ui/DlgRecordingSet.h"
#include "keying/ui/DlgSoundPlay.h"
#include "keying/ui/VoiceComponents.h"

namespace qbx {

bool RunRecordingSettings(VoiceComponents& voice, IniStore& ini, const std::function<void(bool show)>& memoWindow,
                          const std::function<QWidget*()>& memo, QWidget* parent) {
  RecordingSetEnv env;
  env.inputDevices = voice.InputNames();
  env.outputDevices = voice.OutputNames();
  CDlgRecordingSet dialog(env, ReadRecordingSettings(ini, voice.Recorder()), parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  ApplyRecordingSettings(dialog.Data(), ini, voice.Recorder(), memoWindow);
  // memo() is asked after the settings are applied, because that step can open or close the
  // window. A null or other widget fails the cast and is skipped.
  if (auto* w = dynamic_cast<CDlgSoundPlay*>(memo())) w->EnableRecordButton(voice.Recorder().On());
  return true;
}

}  // namespace qbx
