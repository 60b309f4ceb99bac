// Ctrl+T's step to the next rig, and the captions the windows name the rigs by.
#include <string>

#include "app/BandCode.h"
#include "platform/Cp932.h"
#include "rig/RigComponent.h"

namespace qbx {
namespace {

// The longest display name a caption shows.
constexpr std::size_t kDisplayNameBytes = 16;

void ClearLastPolled(RigReadout& r, int rig) {
  const int i = rig - 1;
  r.lastIcom[i] = r.lastYaesuBinary[i] = r.lastKenwood[i] = r.lastTenTec[i] = 0;
}

}  // namespace

void RigComponent::CycleActiveRig(std::function<void()> done) {
  if (host_ == nullptr) {
    if (done) done();
    return;
  }
  const StationSettings::RigCtl& s = Rig();
  const int now = activeRig_.Get();
  if (now >= 0 && now <= 4) {
    // Rigs 3 and 4 that are switched off are passed over; after the last rig comes no rig
    // unless SkipNONTX goes straight back to rig 1.
    int next = now + 1;
    if (next == 3 && s.TX3enable != 1) next = 4;
    if (next == 4 && s.TX4enable != 1) next = 5;
    if (next == 5) next = s.SkipNONTX == 1 ? 1 : 0;
    if (next == 1) ClearLastPolled(*readout_, 1);
    if (next == 2) ClearLastPolled(*readout_, 2);
    if (next >= 3) {
      ClearLastPolled(*readout_, 1);
      ClearLastPolled(*readout_, 2);
    }
    if (next == 0) {
      host_->SelectNoRig();
    } else {
      host_->SelectRig(next);
    }
    freqList_.SetVfoRowRig(next);
    if (next != 0) host_->NotifyBandModeChange();
  }
  if (host_->RunMode() && settings_.station.cw.RunModeOffRigChg == 1 && !host_->So2rMode2()) host_->EndRunMode();
  ReadBackActiveRig(std::move(done));
}

void RigComponent::OnRigMenu(int rig, std::function<void()> done) {
  if (host_ == nullptr || rig < 0 || rig > 4) {
    if (done) done();
    return;
  }
  const StationSettings::RigCtl& s = Rig();
  // The second-radio windows keep the band and mode of the rig being left.
  if (rig != 0 && activeRig_.Get() != rig) host_->NotifyBandModeChange();
  if (rig == 0) {
    host_->SelectNoRig();
  } else {
    host_->SelectRig(rig);
  }
  freqList_.SetVfoRowRig(rig);
  if (rig == 0) {
    ClearLastPolled(*readout_, 1);
    ClearLastPolled(*readout_, 2);
  } else if (rig == 1 || rig == 2) {
    // A polled family's last reading stays: its next poll tells a real change.
    const int i = rig - 1;
    readout_->lastIcom[i] = 0;
    if (s.YaesuGet == 0) readout_->lastYaesuBinary[i] = 0;
    if (s.TentecGet == 0) readout_->lastTenTec[i] = 0;
    if (s.KenwoodGet == 0) readout_->lastKenwood[i] = 0;
  }
  ReadBackActiveRig(std::move(done));
}

void RigComponent::ReadBackActiveRig(std::function<void()> done) {
  // The row is filled anew by the read.
  freqList_.SetVfoRowFrequency(0);
  freqList_.SetVfoRowMode(-1);
  ReadRigFrequency([this, done] {
    freqList_.RebuildFreqList(1, 0);
    const int active = activeRig_.Get();
    const VfoRow row = freqList_.GetVfoRow();
    if (active != 0 && row.mhz > 0) {
      const int band = FrequencyToBand(row.mhz);
      if (band >= 0 && band < kBandCount && band != host_->CurrentBand()) host_->SetCurrentBand(band);
    }
    if (active != 0 && row.mode >= 0 && row.mode < kModeCount && row.mode != host_->CurrentMode()) {
      host_->SetModeFromRig(row.mode);
    }
    if (active == 0) VirtualRig(Rig().ChkVirRigNo, Rig().FreqVirRigNo);
    host_->RepaintBandMaps();
    if (done) done();
  });
}

std::string RigComponent::GetRigCaption(int rig) {
  const StationSettings::RigCtl& s = Rig();
  if (rig == 3 || rig == 4) {
    const int omni = rig - 2;
    return "OmniRig" + std::to_string(omni) + "(" + (omniRigType_ ? omniRigType_(omni) : std::string()) + ")";
  }
  if (rig != 1 && rig != 2) return {};
  const RigModel* m = link_.Model(rig);
  // A port that went away says so until it is opened again.
  if (m == nullptr && link_.IsLost(rig)) return "COM" + std::to_string(link_.LostCom(rig)) + " lost";
  if (m == nullptr) return {};
  const int enableName = rig == 1 ? s.EnableNameRig1 : s.EnableNameRig2;
  const std::string& name = rig == 1 ? s.NameRig1 : s.NameRig2;
  std::string caption;
  if (enableName == 1 && !name.empty()) {
    caption = CutCp932(name, kDisplayNameBytes);
  } else if (m->family == RigFamily::kOmniRig) {
    // The model's address byte names OmniRig's rig.
    const int omni = m->address == 2 ? 2 : 1;
    caption = "OmniRig" + std::to_string(omni) + "(" + (omniRigType_ ? omniRigType_(omni) : std::string()) + ")";
  } else {
    caption = m->name;
  }
  bool polled = false;
  switch (m->family) {
    case RigFamily::kYaesuBinary:
    case RigFamily::kYaesuBinaryOld: polled = s.YaesuGet == 1; break;
    case RigFamily::kIcom: polled = s.IcomGet == 1; break;
    case RigFamily::kTenTec: polled = s.TentecGet == 1; break;
    case RigFamily::kKenwood: polled = s.KenwoodGet == 1; break;
    default: break;
  }
  return polled ? caption + " reading" : caption;
}

}  // namespace qbx
