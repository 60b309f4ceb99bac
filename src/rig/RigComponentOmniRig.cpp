// The rigs served by OmniRig: which program rig an OmniRig rig stands for, its events applied
// to the published rig state, its mode read, and the connect at rig-control start-up.
#include <cstdio>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "rig/RigComponent.h"

namespace qbx {
namespace {

// Turns OmniRig's change events into the published rig state. The frequency or mode of an OmniRig
// rig is matched to the active program rig and then goes to the VFO row, the readout and the host;
// when another rig is active, the host may get it as the other rig's band and mode. On-demand
// reads share this path, since ReadOmniRig calls the event handler itself. Without a link from
// SetOmniRig, events and reads are dropped.
constexpr int kNone = 0xFFFF;

bool ValidBand(int band) { return band >= 0 && band < kBandCount; }

}  // namespace

// The link being replaced must still exist here, because its event sink is cleared first. Null
// detaches OmniRig and drops the caption callback with it.
void RigComponent::SetOmniRig(OmniRigLink* omni) {
  if (omni_ != nullptr) omni_->SetEventSink(nullptr);
  omni_ = omni;
  if (omni_ == nullptr) {
    omniRigType_ = nullptr;
    return;
  }
  omni_->SetEventSink(this);
  omniRigType_ = [this](int n) { return omni_ ? omni_->RigTypeText(n) : std::string(); };
}

bool RigComponent::UsesOmniRig() const {
  return OmniRigOfModel(1) != 0 || OmniRigOfModel(2) != 0 || Rig().TX3enable == 1 || Rig().TX4enable == 1;
}

void RigComponent::StartOmniRig() {
  if (omni_ == nullptr) return;
  omni_->ClearRigTypes();
  // The CW sides are handed over before connecting, and also when rig control is off and no
  // connection is made.
  omni_->SetCwSides(OmniRigCwSides{Rig().RIG_OMNI_CW_RIG_USB_RIG1, Rig().RIG_OMNI_CW_RIG_USB_RIG2});
  if (Rig().ONOFF == 1 && UsesOmniRig() && !omni_->Connected()) omni_->ConnectOmniRig();
}

int RigComponent::OmniRigOfModel(int rig) const {
  const RigModel* m = link_.Model(rig);
  if (m == nullptr || m->family != RigFamily::kOmniRig) return 0;
  // An address other than 1 or 2 gives 0, which callers take as "not served by OmniRig".
  return (m->address == 1 || m->address == 2) ? m->address : 0;
}

// Gives the active rig if this OmniRig rig drives it, else 0. When both models name the same
// OmniRig rig, rig 1 claims it and rig 2 is not matched.
int RigComponent::MatchedActiveRig(int omniRig) const {
  const int active = activeRig_.Get();
  const int rig1 = OmniRigOfModel(1);
  if (rig1 == omniRig && active == 1) return 1;
  if (rig1 != omniRig && OmniRigOfModel(2) == omniRig && active == 2) return 2;
  if (omniRig == 1 && Rig().TX3enable == 1 && active == 3) return 3;
  if (omniRig == 2 && Rig().TX4enable == 1 && active == 4) return 4;
  return 0;
}

// Looks at the settings alone, not at the active rig. Rigs 3 and 4 come before a serial rig bound
// to the same OmniRig rig; -1 means none is served.
int RigComponent::ServedRig(int omniRig) const {
  if (omniRig == 1 && Rig().TX3enable == 1) return 3;
  if (omniRig == 2 && Rig().TX4enable == 1) return 4;
  if (OmniRigOfModel(1) == omniRig) return 1;
  if (OmniRigOfModel(2) == omniRig) return 2;
  return -1;
}

void RigComponent::OnOmniRigParamsChange(int omniRig, std::uint32_t params) {
  if ((omniRig != 1 && omniRig != 2) || omni_ == nullptr || host_ == nullptr) return;
  const bool omniModels = OmniRigOfModel(1) != 0 || OmniRigOfModel(2) != 0;
  if ((params & omnirig_params::kVfoA) != 0) {
    std::int32_t hz = 0;
    if (!omni_->ReadFrequencyHz(omniRig, hz)) return;  // the server failed: nothing changes
    double mhz = hz / 1e6;
    const int active = activeRig_.Get();
    if ((active == 1 || active == 2) && transverters_) {
      const RigTransverter t = transverters_(active);
      // The band is compared with the radio's own frequency, before the offset; a negative band
      // fits any. With an offset of 116, 28.5 MHz becomes 144.5, and the band found below is that
      // of 144.5.
      if (t.on == 1 && (t.band < 0 || t.band == static_cast<int>(FrequencyToBand(mhz)))) mhz += t.offsetMhz;
    }
    // Stays empty at 0.001 MHz or less, which keeps such a reading from changing the band;
    // 14025000 Hz gives "14.025000".
    std::string text;
    if (mhz > 0.001) {
      char buf[48];
      std::snprintf(buf, sizeof buf, "%5.6f", mhz);
      text = buf;
    }
    // Goes before the match, so that a rig taken over here is already matched as the active one.
    AutoSelectRigFromOmniRig(omniRig);
    const int matched = MatchedActiveRig(omniRig);
    const int band = static_cast<int>(FrequencyToBand(mhz));
    if (matched != 0) {
      freqList_.UpdateVfoRow(text, "", "", matched);
      readout_->FreqText = text;
      if (!text.empty() && mhz > 0.1 && ValidBand(band) && band != host_->CurrentBand()) host_->SetCurrentBand(band);
    } else if (omniModels && !text.empty() && mhz > 0.1) {
      host_->NotifyOtherRigBandMode(ValidBand(band) ? band : kNone, kNone, mhz, ServedRig(omniRig));
    }
  }
  if ((params & omnirig_params::kModeMask) != 0) {
    const std::string text = OmniRigModeToText(params);
    // Flags that name no mode leave the last mode text standing.
    if (!text.empty()) readout_->ModeText = text;
    const int matched = MatchedActiveRig(omniRig);
    const int code = text.empty() ? kNone : static_cast<int>(ModeNameToCode(text));
    if (matched != 0) {
      freqList_.UpdateVfoRow("", readout_->ModeText, "", matched);
      if (!text.empty()) host_->SetModeFromRig(code);
    } else if (omniModels && !text.empty()) {
      // Only the mode is known here: kNone fills the band, and -1 the frequency and the rig.
      host_->NotifyOtherRigBandMode(kNone, code, -1.0, -1);
    }
  }
}

void RigComponent::OnOmniRigRigTypeChange(int omniRig) {
  // The frequency anew, and "CW" as the mode until the rig's mode is next read.
  OnOmniRigParamsChange(omniRig, omnirig_params::kVfoA);
  OnOmniRigParamsChange(omniRig, omnirig_mode::kCwUpper);
  if (host_) host_->UpdateMainFrameTitle();
}

void RigComponent::AutoSelectRigFromOmniRig(int omniRig) {
  if (Rig().AUTO != 1) return;
  // OmniRig's rig n is rig n+2 when that is in use, else the serial rig whose model is bound
  // to it (rig n first).
  int take = 0;
  if ((omniRig == 1 ? Rig().TX3enable : Rig().TX4enable) == 1) {
    take = omniRig + 2;
  } else if (OmniRigOfModel(omniRig) == omniRig) {
    take = omniRig;
  } else if (OmniRigOfModel(3 - omniRig) == omniRig) {
    take = 3 - omniRig;
  }
  if (take != 0 && activeRig_.Get() != take) {
    host_->TakeReportingRig(take);
    ReadOmniRigMode(take);
  }
  // Reached also when the active rig stays as it was; only AUTO being off skips it.
  host_->RefreshActiveRigOutputs();
}

void RigComponent::ReadOmniRigMode(int rig) {
  if (omni_ == nullptr || !omni_->Connected() || host_ == nullptr) return;
  const int omniRig = (rig == 1 || rig == 2) ? OmniRigOfModel(rig) : rig == 3 ? 1 : rig == 4 ? 2 : 0;
  std::uint32_t flags = 0;
  std::string text;
  if (omniRig != 0 && omni_->ReadMode(omniRig, flags)) text = OmniRigModeToText(flags);
  // Unlike a mode event, a read that fails clears the published text, while the VFO row and the
  // host keep their mode.
  readout_->ModeText = text;
  if (activeRig_.Get() == rig && !text.empty()) {
    host_->SetModeFromRig(ModeNameToCode(text));
    freqList_.UpdateVfoRow("", text, "", rig);
  }
}

void RigComponent::ReadOmniRig(int rig, bool otherRig) {
  if (omni_ == nullptr || !omni_->Connected()) return;
  int omniRig = 0;
  if (rig == 1 || rig == 2) {
    omniRig = OmniRigOfModel(rig);
  } else if (!otherRig && rig == 3 && Rig().TX3enable == 1) {
    omniRig = 1;
  } else if (!otherRig && rig == 4 && Rig().TX4enable == 1) {
    omniRig = 2;
  }
  if (omniRig == 0) return;
  // Taken through the event handler so that the transverter offset, automatic rig selection and
  // band change apply to a read as well.
  OnOmniRigParamsChange(omniRig, omnirig_params::kVfoA);
  ReadOmniRigMode(rig);
}

}  // namespace qbx
