/*
 * Takes the mode and the active rig from the view and the two rig switches from the ini, read anew
 * at each call; without a view the time is 0.
 */
#include "program/wiring/CqRepeatVoice.h"

#include "app/ModeCode.h"
#include "settings/catalogue/SettingsLoad.h"
#include "station/So2rConsole.h"
#include "view/EntryView.h"
#include "program/wiring/ProgramParts.h"

namespace qbx {

int CqRepeatVoiceTenthsNow(const ProgramParts& p) {
  if (!p.view) return 0;
  return CqRepeatVoiceTenths(IsPhoneMode(p.view->State().mode), p.view->Services().activeRig->Get(),
                             ReadIntSetting(p.ini, "RIGCTL", "RigVoiceEnableRig1") == 1,
                             ReadIntSetting(p.ini, "RIGCTL", "RigVoiceEnableRig2") == 1,
                             p.settings.entry.currentData.CQVOICETIME);
}

}  // namespace qbx
