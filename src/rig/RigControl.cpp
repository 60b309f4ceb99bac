#include "rig/RigControl.h"

namespace qbx {

void RigControl::StartRigControl() {
  if (started_) return;
  started_ = true;
  switch (ReadActiveRigSetting(ini_)) {
    case 1: station_.SelectRig1(); break;
    case 2: station_.SelectRig2(); break;
    case 3: station_.SelectRig3(); break;
    case 4: station_.SelectRig4(); break;
    default: station_.SelectNoRig(); break;
  }
  link_.Start(ReadRigLinkSettings(ini_));
}

void RigControl::CloseRigPorts() {
  link_.Close();
  // A start-up that never reached rig control has not read the setting: it stays as it is.
  if (started_) WriteActiveRigSetting(ini_, activeRig_.Get());
}

}  // namespace qbx
