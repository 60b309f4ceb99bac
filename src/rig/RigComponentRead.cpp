// The on-demand reads: the active rig, the other rig, and the FT-817's re-read.
#include "app/ModeCode.h"
#include "rig/RigComponent.h"
#include "rig/RigFrequencyText.h"

namespace qbx {
namespace {

RigRequest BinaryRequest(const RigModel& m) {
  return m.family == RigFamily::kYaesuBinary ? YaesuBinaryRequest(m) : YaesuOldStatusRequest(m);
}

}  // namespace

// The frequency phase of a read of rig n: from a fresh VFO row (useRow), else the family's
// requests, each followed by a wait for the rig's answer. `sends` tells whether a request
// goes out.
std::vector<RigComponent::Step> RigComponent::FrequencyPhaseOf(int rig, bool useRow, bool& sends) {
  std::vector<Step> s;
  const RigModel* m = OpenModel(rig);
  if (m == nullptr) return s;
  const int port = PortOf(rig);
  if (port != rig && m->family != RigFamily::kIcom) return s;  // only a CI-V bus is shared
  const VfoRow row = freqList_.GetVfoRow();
  const bool fresh = useRow && RowFresh(rig);
  const bool withMode = row.mode != -1;
  auto fromRow = [this, row](bool mode, bool number) {
    return Do([this, row, mode, number] {
      readout_->FreqText = VfoRowFrequencyText(row.mhz);
      if (mode && row.mode >= 0) readout_->ModeText = ModeCodeToName(static_cast<ModeCode>(row.mode));
      if (number) readout_->VfoText2 = std::to_string(row.number);
    });
  };
  const StationSettings::RigCtl& set = Rig();
  switch (m->family) {
    case RigFamily::kIcom:
      if (fresh) {
        s.push_back(fromRow(false, false));
        break;
      }
      s.push_back(Send(port, IcomReadFrequencyRequest(link_.IcomAddress(port, port == rig))));
      s.push_back(Wait(port));
      sends = true;
      break;
    case RigFamily::kJrc:
      if (fresh && withMode) {
        s.push_back(fromRow(true, true));
        break;
      }
      s.push_back(Send(port, JrcStatusRequest()));
      s.push_back(Wait(port));
      sends = true;
      break;
    case RigFamily::kYaesuAscii:
      if (fresh && withMode) {
        s.push_back(fromRow(true, false));
        break;
      }
      s.push_back(Do([this] { readout_->VfoText = "0"; }));
      if (!IsModel(*m, rig_model::kFtdx9000) && !IsModel(*m, rig_model::kFt991)) {
        s.push_back(Send(port, YaesuVfoRequest()));
        s.push_back(Wait(port));
      }
      s.push_back(SendVfoFrequencyRequest(port));
      s.push_back(Wait(port));
      sends = true;
      break;
    case RigFamily::kKenwood:
      if (fresh && withMode) {
        s.push_back(fromRow(true, false));
        break;
      }
      if (IsModel(*m, rig_model::kK3)) {
        s.push_back(Do([this] { readout_->VfoText = "0"; }));
        s.push_back(Send(port, ReceiveVfoRequest()));
        s.push_back(Wait(port));
        s.push_back(SendVfoFrequencyRequest(port));
      } else {
        s.push_back(Send(port, KenwoodInfoRequest()));
      }
      s.push_back(Wait(port));
      sends = true;
      break;
    case RigFamily::kYaesuBinary:
    case RigFamily::kYaesuBinaryOld:
      if (fresh && set.YaesuGet == 1) {
        s.push_back(fromRow(true, false));
        break;
      }
      s.push_back(Wait(port));  // a reply already on its way is not cut by the request
      s.push_back(Send(port, BinaryRequest(*m)));
      s.push_back(Wait(port));
      sends = true;
      break;
    case RigFamily::kTenTec:
      if (fresh && set.TentecGet == 1) {
        s.push_back(fromRow(false, false));
        break;
      }
      s.push_back(Wait(port));
      s.push_back(Send(port, TenTecFrequencyRequest()));
      s.push_back(Wait(port));
      sends = true;
      break;
    default:
      break;
  }
  return s;
}

// The mode phase, decided when it starts (the replies of the frequency phase may have
// refreshed the VFO row).
std::vector<RigComponent::Step> RigComponent::ModePhaseOf(int rig, bool useRow) {
  std::vector<Step> s;
  const RigModel* m = OpenModel(rig);
  if (m == nullptr) return s;
  const int port = PortOf(rig);
  if (port != rig && m->family != RigFamily::kIcom) return s;
  const VfoRow row = freqList_.GetVfoRow();
  switch (m->family) {
    case RigFamily::kIcom:
      if (useRow && row.rig == rig && row.mode != -1) {
        s.push_back(Do([this, row] { readout_->ModeText = ModeCodeToName(static_cast<ModeCode>(row.mode)); }));
        break;
      }
      s.push_back(Send(port, IcomReadModeRequest(link_.IcomAddress(port, port == rig))));
      s.push_back(Wait(port));
      break;
    case RigFamily::kYaesuAscii:
      s.push_back(Send(port, YaesuModeRequest()));
      s.push_back(Wait(port));
      break;
    case RigFamily::kKenwood:
      if (IsModel(*m, rig_model::kK3)) {
        s.push_back(Send(port, KenwoodModeRequest()));
        s.push_back(Wait(port));
      }
      break;
    case RigFamily::kTenTec:
      if (useRow && RowFresh(rig) && Rig().TentecGet == 1) {
        s.push_back(Do([this, row] {
          if (row.mode >= 0) readout_->ModeText = ModeCodeToName(static_cast<ModeCode>(row.mode));
        }));
        break;
      }
      s.push_back(Send(port, TenTecModeRequest()));
      s.push_back(Wait(port));
      break;
    default:
      break;
  }
  return s;
}

void RigComponent::ReadRig(int rig, bool useRow, std::function<void()> done) {
  if (readBusy_) {
    if (done) done();
    return;
  }
  readBusy_ = true;
  bool sends = false;
  std::vector<Step> steps = FrequencyPhaseOf(rig, useRow, sends);
  // The pause lets the radio finish its answer before the mode request; a read answered from
  // the VFO row has sent nothing to wait for.
  if (sends) steps.push_back(Pause(Rig().ReadWait));
  steps.push_back(Later([this, rig, useRow] { return ModePhaseOf(rig, useRow); }));
  // A rig served by OmniRig is read from the server.
  steps.push_back(Do([this, rig, useRow] { ReadOmniRig(rig, !useRow); }));
  // The rig daemon's rig is read from its last polled readings.
  steps.push_back(Do([this, rig] {
    if (rigctld_ != nullptr && rig == RigctldRig()) {
      ApplyRigctldFrequency();
      ApplyRigctldMode();
    }
  }));
  Run(std::move(steps), [this, done] {
    readBusy_ = false;
    if (done) done();
  });
}

void RigComponent::ReadRigFrequency(std::function<void()> done) {
  ReadRig(activeRig_.Get(), true, std::move(done));
}

void RigComponent::ReadOtherRigFrequency(std::function<void()> done) {
  const int active = activeRig_.Get();
  const int other = active == 1 ? 2 : active == 2 ? 1 : 0;
  if (other == 0) {
    if (done) done();
    return;
  }
  ReadRig(other, false, std::move(done));
}

void RigComponent::RereadFt817Frequency(std::function<void()> done) {
  const int active = activeRig_.Get();
  const RigModel* m = (active == 1 || active == 2) ? link_.Model(active) : nullptr;
  if (m == nullptr || !IsModel(*m, rig_model::kFt817)) {
    if (done) done();
    return;
  }
  Run({Pause(200)}, [this, done] { ReadRigFrequency(done); });
}

}  // namespace qbx
