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
  if (const RigModel* m = OpenModel(active)) {
    // Rig 2 without a port of its own shares rig 1's CI-V bus: an ICOM radio there is set
    // through rig 1's port with its own address; any other model there is reached by nothing.
    const bool own = link_.HasOwnPort(active);
    const int port = own ? active : (m->family == RigFamily::kIcom ? 1 : 0);
    if (port != 0) {
      const RigModeOptions options{Rig().RIG_CWR, Rig().ICOMfil};
      const RigBytes bytes = RigModeCommand(*m, code, band, link_.IcomAddress(port, own), options);
      if (!bytes.empty()) link_.Write(port, bytes);
    }
  }
  if (host_) host_->FocusCallBox();
}

}  // namespace qbx
