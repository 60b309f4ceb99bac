// The rig served by Hamlib's rig daemon: the link started with rig control, its polled
// frequency and mode applied to the published rig state as a serial rig's reports are.
#include <cstdio>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "rig/RigComponent.h"

namespace qbx {
namespace {

// Passed to the host in place of a band or mode code when the report carries none or the band is
// out of range.
constexpr int kRigctldNone = 0xFFFF;

}  // namespace

void RigComponent::SetRigctld(RigctldLink* rigctld) {
  // The old link lets go of this component before the pointer is replaced, so only the current
  // link has it as its event sink.
  if (rigctld_ != nullptr) rigctld_->SetEventSink(nullptr);
  rigctld_ = rigctld;
  if (rigctld_ != nullptr) rigctld_->SetEventSink(this);
}

bool RigComponent::UsesRigctld(int rig) const {
  if (rig != 1 && rig != 2) return false;
  const RigModel* m = link_.Model(rig);
  return m != nullptr && m->family == RigFamily::kRigctld;
}

// Rig 1 wins when both rigs use the daemon; 0 means neither does.
int RigComponent::RigctldRig() const { return UsesRigctld(1) ? 1 : UsesRigctld(2) ? 2 : 0; }

void RigComponent::StartRigctld() {
  if (rigctld_ == nullptr) return;
  // Clearing the last values makes the first poll after a start count as a change, even when the
  // rig has not moved.
  rigctldHz_ = 0;
  rigctldMode_.clear();
  if (Rig().ONOFF != 1 || RigctldRig() == 0) {
    rigctld_->Stop();
    return;
  }
  const auto [host, port] = rigctldEndpoint_ ? rigctldEndpoint_() : std::pair<std::string, int>{"127.0.0.1", kRigctldDefaultPort};
  rigctld_->Start(host, port);
}

void RigComponent::OnRigctldFrequency(std::int64_t hz) {
  if (hz == rigctldHz_) return;  // the poll repeats what is shown
  // Stored before the call, because ApplyRigctldFrequency takes no argument and reads this member.
  rigctldHz_ = hz;
  ApplyRigctldFrequency();
}

void RigComponent::OnRigctldMode(const std::string& hamlibMode) {
  if (hamlibMode == rigctldMode_) return;
  rigctldMode_ = hamlibMode;
  ApplyRigctldMode();
}

void RigComponent::ApplyRigctldFrequency() {
  const int rig = RigctldRig();
  if (rig == 0 || host_ == nullptr || rigctldHz_ <= 0) return;
  double mhz = static_cast<double>(rigctldHz_) / 1e6;
  if (transverters_) {
    const RigTransverter t = transverters_(rig);
    // A negative band applies the offset on every band; otherwise the rig's own frequency, before
    // the offset, must lie in t.band. With an offset of 116, a rig at 28.1 MHz is shown as 144.1.
    // SetRigFrequency subtracts the same offset on the way out.
    if (t.on == 1 && (t.band < 0 || t.band == static_cast<int>(FrequencyToBand(mhz)))) mhz += t.offsetMhz;
  }
  char buf[48];
  std::snprintf(buf, sizeof buf, "%5.6f", mhz);
  const std::string text = buf;
  const int band = static_cast<int>(FrequencyToBand(mhz));
  const bool validBand = band >= 0 && band < kBandCount;
  if (activeRig_.Get() == rig) {
    freqList_.UpdateVfoRow(text, "", "", rig);
    readout_->FreqText = text;
    // The band is switched only when it differs from the current one, so tuning within a band
    // leaves it alone.
    if (mhz > 0.1 && validBand && band != host_->CurrentBand()) host_->SetCurrentBand(band);
  } else if (mhz > 0.1) {
    host_->NotifyOtherRigBandMode(validBand ? band : kRigctldNone, kRigctldNone, mhz, rig);
  }
}

void RigComponent::ApplyRigctldMode() {
  const int rig = RigctldRig();
  if (rig == 0 || host_ == nullptr) return;
  const std::string text = RigctldModeToText(rigctldMode_);
  if (text.empty()) return;  // a mode the program has no name for changes nothing
  const int code = static_cast<int>(ModeNameToCode(text));
  if (activeRig_.Get() == rig) {
    readout_->ModeText = text;
    freqList_.UpdateVfoRow("", text, "", rig);
    host_->SetModeFromRig(code);
  } else {
    host_->NotifyOtherRigBandMode(kRigctldNone, code, -1.0, -1);
  }
}

}  // namespace qbx
