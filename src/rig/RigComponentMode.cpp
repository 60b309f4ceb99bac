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
  // The OmniRig rig of an OmniRig model, or rig 3 / 4 when switched on.
  int omniRig = 0;
  if (active == 1 || active == 2) omniRig = OmniRigOfModel(active);
  if (active == 3 && Rig().TX3enable == 1) omniRig = 1;
  if (active == 4 && Rig().TX4enable == 1) omniRig = 2;
  if (omniRig != 0 && omni_ != nullptr) {
    omni_->SetMode(omniRig, ModeToOmniRigMode(code, band, omniRig, omni_->CwSides()));
  }
  if (UsesRigctld(active) && rigctld_ != nullptr) {
    const std::string hamlibMode = ModeToRigctldMode(code, band);
    rigctld_->SetMode(hamlibMode);
    rigctldMode_ = hamlibMode;
  }
  if (host_) host_->FocusCallBox();
}

}  // namespace qbx
