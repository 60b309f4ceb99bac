// Setting the active rig's mode.
#include "rig/RigComponent.h"

namespace qbx {

void RigComponent::SetRigMode(ModeCode mode, BandCode band) {
  RigDigitalModes digital;
  if (digitalModes_) {
    digital = digitalModes_();
  } else {
    digital.rtty = Rig().RigRTTY;
    digital.psk = Rig().RigPSK;
  }
  const RigModeCode code = MapDigitalMode(mode, digital);
  const int active = activeRig_.Get();
  // Only a rig on its own port is addressed here; OmniRig rigs have no port command.
  if ((active == 1 || (active == 2 && link_.HasOwnPort(2)))) {
    if (const RigModel* m = OpenModel(active)) {
      const RigModeOptions options{Rig().RIG_CWR, Rig().ICOMfil};
      const RigBytes bytes = RigModeCommand(*m, code, band, link_.IcomAddress(active, true), options);
      if (!bytes.empty()) link_.Write(active, bytes);
    }
  }
  if (host_) host_->FocusCallBox();
}

}  // namespace qbx
