// The pollers of the four families: requests only; the readers and the parsers apply the
// answers. A 50 ms pause separates a rig's frequency and mode requests.
#include "rig/RigComponent.h"

namespace qbx {

// Queues the frequency and mode requests of rigs 1 and 2, one poller for each family. A poller
// first asks PollAllowed, then takes the rigs for which PolledModel finds a port of their own and
// a model of its family, and hands the steps to Run. Two Kenwood rigs, or two binary Yaesu rigs,
// take turns from call to call through kenwoodTurn_ and yaesuTurn_, which must stay 1 or 2.
const RigModel* RigComponent::PolledModel(int rig, RigFamily family) const {
  if (!link_.HasOwnPort(rig)) return nullptr;
  const RigModel* m = link_.Model(rig);
  return m != nullptr && m->family == family ? m : nullptr;
}

// ReadRig holds readBusy_ while it runs, so no poll starts between its requests and their answers.
// The test is made once, as a poll begins.
bool RigComponent::PollAllowed() const { return Rig().ONOFF == 1 && !readBusy_; }

void RigComponent::PollIcomRigs() {
  if (!PollAllowed()) return;
  std::vector<Step> s;
  for (int rig = 1; rig <= 2; ++rig) {
    if (!PolledModel(rig, RigFamily::kIcom)) continue;
    const std::uint8_t address = link_.IcomAddress(rig, true);
    s.push_back(Send(rig, IcomReadFrequencyRequest(address)));
    s.push_back(Pause(50));
    s.push_back(Send(rig, IcomReadModeRequest(address)));
  }
  Run(std::move(s), nullptr);
}

void RigComponent::PollKenwoodRigs() {
  if (!PollAllowed()) return;
  const bool both = PolledModel(1, RigFamily::kKenwood) && PolledModel(2, RigFamily::kKenwood);
  std::vector<Step> s;
  for (int rig = 1; rig <= 2; ++rig) {
    const RigModel* m = PolledModel(rig, RigFamily::kKenwood);
    if (m == nullptr || (both && rig != kenwoodTurn_)) continue;
    if (IsModel(*m, rig_model::kK3)) {
      s.push_back(Send(rig, KenwoodModeRequest()));
      s.push_back(Pause(50));
      s.push_back(SendVfoFrequencyRequest(rig));
    } else {
      s.push_back(Send(rig, KenwoodInfoRequest()));
    }
  }
  if (both) kenwoodTurn_ = 3 - kenwoodTurn_;
  Run(std::move(s), nullptr);
}

void RigComponent::PollTenTecRigs() {
  if (!PollAllowed()) return;
  std::vector<Step> s;
  for (int rig = 1; rig <= 2; ++rig) {
    if (!PolledModel(rig, RigFamily::kTenTec)) continue;
    s.push_back(Send(rig, TenTecFrequencyRequest()));
    s.push_back(Pause(50));
    s.push_back(Send(rig, TenTecModeRequest()));
  }
  Run(std::move(s), nullptr);
}

void RigComponent::PollYaesuRigs() {
  if (!PollAllowed()) return;
  const RigModel* binary[2] = {nullptr, nullptr};
  for (int rig = 1; rig <= 2; ++rig) {
    binary[rig - 1] = PolledModel(rig, RigFamily::kYaesuBinary);
    if (!binary[rig - 1]) binary[rig - 1] = PolledModel(rig, RigFamily::kYaesuBinaryOld);
  }
  // Only two binary rigs alternate. A binary rig beside a kYaesuAscii one is asked on each call,
  // and so is the other.
  const bool alternate = binary[0] != nullptr && binary[1] != nullptr;
  std::vector<Step> s;
  for (int rig = 1; rig <= 2; ++rig) {
    if (const RigModel* m = binary[rig - 1]) {
      if (alternate && rig != yaesuTurn_) continue;
      s.push_back(Send(rig, m->family == RigFamily::kYaesuBinary ? YaesuBinaryRequest(*m) : YaesuOldStatusRequest(*m)));
    } else if (PolledModel(rig, RigFamily::kYaesuAscii)) {
      s.push_back(SendVfoFrequencyRequest(rig));
      s.push_back(Pause(50));
      s.push_back(Send(rig, YaesuModeRequest()));
    }
  }
  // 3 - turn swaps 1 and 2. It flips even with a single rig, which does no harm, as the turn is
  // read only when alternating.
  yaesuTurn_ = 3 - yaesuTurn_;
  Run(std::move(s), nullptr);
}

}  // namespace qbx
