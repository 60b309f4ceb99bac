// Setting the active rig's frequency.
#include <cstdlib>

#include "app/BandCode.h"
#include "rig/RigComponent.h"
#include "rig/RigFrequencyCommands.h"

namespace qbx {

// The family's command, built when the step runs (with the VFO the rig has just reported);
// nothing for a frequency the family can't carry.
RigComponent::Step RigComponent::SendFrequency(const RigModel& model, double mhz, int port, bool own) {
  const RigModel* m = &model;
  return [this, m, mhz, port, own](Next next) {
    const RigBytes bytes = RigFrequencyCommand(*m, mhz, link_.IcomAddress(port, own), readout_->VfoText);
    if (!bytes.empty()) link_.Write(port, bytes);
    next();
  };
}

std::vector<RigComponent::Step> RigComponent::FrequencyCommandSteps(const RigModel& m, double mhz, int port,
                                                                     bool own) {
  std::vector<Step> s;
  switch (m.family) {
    case RigFamily::kJrc:
      s.push_back([this](Next next) { ReadRigFrequency(next); });
      break;
    case RigFamily::kYaesuAscii:
      if (!IsModel(m, rig_model::kFtdx9000) && !IsModel(m, rig_model::kFt991)) {
        s.push_back(Send(port, YaesuVfoRequest()));
        s.push_back(Wait(port));
      }
      break;
    case RigFamily::kKenwood:
      s.push_back(Send(port, IsModel(m, rig_model::kK3) ? ReceiveVfoRequest() : KenwoodInfoRequest()));
      s.push_back(Pause(10));
      s.push_back(Wait(port));
      break;
    default:
      break;
  }
  s.push_back(SendFrequency(m, mhz, port, own));
  return s;
}

void RigComponent::SetRigFrequency(double mhz, std::function<void()> done) {
  const int active = activeRig_.Get();
  std::vector<Step> s;
  if (active == 1 || active == 2) {
    const RigTransverter t = transverters_ ? transverters_(active) : RigTransverter{};
    double offset = 0;
    if (t.on == 1 && (t.band == -1 || static_cast<int>(FrequencyToBand(mhz - t.offsetMhz)) == t.band)) {
      offset = t.offsetMhz;
    }
    if (const RigModel* m = OpenModel(active)) {
      int port = active;
      bool own = true;
      if (active == 2 && !link_.HasOwnPort(2)) {
        // Two radios on one CI-V bus: rig 2 is set through rig 1's port, except the models
        // whose frequency form differs.
        const bool shared = m->family == RigFamily::kIcom && !IsModel(*m, rig_model::kIc731) &&
                            !IsModel(*m, rig_model::kIc905);
        port = shared ? 1 : 0;
        own = false;
      }
      if (port != 0) s = FrequencyCommandSteps(*m, mhz - offset, port, own);
    }
    // The rig daemon's rig: the frequency is taken as read until the next poll says otherwise.
    if (UsesRigctld(active)) {
      const double f = mhz - offset;
      s.push_back(Do([this, f] {
        if (rigctld_ == nullptr || f <= 0) return;
        rigctld_->SetFrequency(f);
        rigctldHz_ = static_cast<std::int64_t>(f * 1e6 + 0.5);
      }));
    }
    // An OmniRig model is set through the server whatever its port.
    if (const int omniRig = OmniRigOfModel(active)) {
      const double f = mhz - offset;
      s.push_back(Do([this, omniRig, f] {
        if (omni_) omni_->SetFrequency(omniRig, f);
      }));
    }
  } else if (active == 3 || active == 4) {
    // Rigs 3 and 4 are OmniRig's rigs 1 and 2, without a transverter offset.
    s.push_back(Do([this, active, mhz] {
      if (omni_) omni_->SetFrequency(active - 2, mhz);
    }));
  }
  s.push_back(Do([this] {
    if (host_) host_->FocusCallBox();
  }));
  Run(std::move(s), std::move(done));
}

void RigComponent::SetRigFrequency(const std::string& mhz) { SetRigFrequency(std::atof(mhz.c_str())); }

void RigComponent::SetCurrentBand(BandCode band) {
  if (host_) host_->SetCurrentBand(band);
}

void RigComponent::SelectJrcAntenna(int antenna) {
  const int active = activeRig_.Get();
  // A JRC radio is never on another rig's port.
  if ((active == 1 || active == 2) && link_.HasOwnPort(active)) {
    const RigModel* m = OpenModel(active);
    const RigBytes bytes = JrcAntennaCommand(antenna);
    if (m != nullptr && m->family == RigFamily::kJrc && !bytes.empty()) link_.Write(active, bytes);
  }
  if (host_) host_->FocusCallBox();
}

}  // namespace qbx
