// The small commands of the active rig: PTT, VFO, RIT clear, the radio keyer's speed, the
// operator's user commands and the rig's voice memories.
#include <cstdio>
#include <string>

#include "app/ModeCode.h"
#include "rig/RigComponent.h"
#include "rig/RigSmallCommands.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {
namespace {

std::string RigKey(const char* format, int a, int rig) {
  char key[40];
  std::snprintf(key, sizeof key, format, a, rig);
  return key;
}

// The voice-memory key of a message slot: 0 and 5 play F05, 6-18 their own key, -1 stops.
std::string VoiceKey(int slot, int rig) {
  if (slot == -1) return "RigVoiceESCRig" + std::to_string(rig);
  if (slot == 0) slot = 5;
  if (slot < 5 || slot > 18) return {};
  return RigKey("RigVoiceF%02dRig%d", slot, rig);
}

}  // namespace

// Rigs 1 and 2 with a port of their own; a rig 2 on rig 1's port is reached only where a
// command has a shared-bus path.
const RigModel* RigComponent::OwnPortModel(int rig) const {
  if ((rig != 1 && rig != 2) || !link_.HasOwnPort(rig)) return nullptr;
  return link_.Model(rig);
}

void RigComponent::SetRigPtt(int on, unsigned parameter) {
  if (Rig().ONOFF != 1 || settings_.station.mmvari.PTTCW != 2) return;
  const int active = activeRig_.Get();
  if (const RigModel* m = OwnPortModel(active)) {
    const RigBytes bytes = RigPttCommand(*m, on == 1, parameter, link_.IcomAddress(active, true));
    if (!bytes.empty()) WriteSmallCommand(active, *m, bytes);
  }
  const int omniRig = (active == 1 || active == 2) ? OmniRigOfModel(active) : (active == 3 || active == 4) ? active - 2 : 0;
  if (omniRig != 0 && omni_ != nullptr) omni_->SetTx(omniRig, on == 1);
  if (UsesRigctld(active) && rigctld_ != nullptr) rigctld_->SetPtt(on == 1);
}

// The family-6 PTT, VFO and RIT-clear commands leave the reader as it is; every other command
// follows the whole writer order.
void RigComponent::WriteSmallCommand(int port, const RigModel& m, const RigBytes& bytes) {
  RigRequest r;
  r.bytes = bytes;
  if (m.family == RigFamily::kYaesuBinaryOld) {
    r.setsExpectedReply = true;
    r.keepsReader = true;
  }
  link_.Write(port, r);
}

void RigComponent::SetRigVfo(int vfo, std::function<void()> done) {
  const int active = activeRig_.Get();
  std::vector<Step> s;
  if (const RigModel* m = OpenModel(active)) {
    const bool own = link_.HasOwnPort(active);
    // Two ICOM radios on one CI-V bus: rig 2's VFO through rig 1's port.
    const int port = own ? active : (m->family == RigFamily::kIcom ? 1 : 0);
    if (port != 0) {
      // The next report fills the row anew.
      freqList_.SetVfoRowFrequency(0);
      freqList_.SetVfoRowMode(-1);
      const RigBytes bytes = RigVfoCommand(*m, vfo, link_.IcomAddress(port, own));
      if (!bytes.empty()) WriteSmallCommand(port, *m, bytes);
      if (!bytes.empty() && RigVfoSwapRereads(*m)) {
        s.push_back([this](Next next) { RereadFt817Frequency(next); });
      }
    }
  }
  if (UsesRigctld(active) && rigctld_ != nullptr) {
    rigctld_->SetVfo(vfo);
    rigctld_->Poll();
  }
  s.push_back(Pause(200));
  s.push_back([this](Next next) { ReadRigFrequency(next); });
  s.push_back(Do([this] {
    if (host_) host_->ShowVfoRowInFreqList();
  }));
  Run(std::move(s), std::move(done));
}

void RigComponent::ClearRigRit() {
  const int active = activeRig_.Get();
  if (Rig().ONOFF == 1 && Rig().RIG_RITclr == 1) {
    if (const RigModel* m = OwnPortModel(active)) {
      const std::string text =
          ini_ ? ReadTextSetting(*ini_, "RIGCTL", "RITclearICOMRig" + std::to_string(active)) : std::string();
      const RigBytes bytes = RigRitClearCommand(*m, link_.IcomAddress(active, true), text);
      if (!bytes.empty()) WriteSmallCommand(active, *m, bytes);
    }
    // OmniRig: the model's rig, or rig 3 / 4 whether switched on or not.
    const int omniRig =
        (active == 1 || active == 2) ? OmniRigOfModel(active) : (active == 3 || active == 4) ? active - 2 : 0;
    if (omniRig != 0 && omni_ != nullptr) omni_->ClearRit(omniRig);
  }
  if (host_) host_->FocusCallBox();
}

void RigComponent::SetRigKeyerSpeed() {
  if (Rig().ONOFF != 1 || Rig().KeyerSpeed != 1 || !elementMs_) return;
  const int active = activeRig_.Get();
  if (const RigModel* m = OwnPortModel(active)) {
    const RigBytes bytes = RigKeyerSpeedCommand(*m, elementMs_(), link_.IcomAddress(active, true),
                                                Rig().ICOMkeyerSpeedmin, Rig().ICOMkeyerSpeedmax);
    if (!bytes.empty()) link_.Write(active, bytes);
  }
}

void RigComponent::SendUserRigCommand(int n, std::function<void()> done) {
  const int active = activeRig_.Get();
  const RigModel* m = nullptr;
  std::string text;
  if (Rig().ONOFF == 1 && ini_ != nullptr && (active == 1 || active == 2) &&
      ReadIntSetting(*ini_, "RIGCTL", "RigCommandEnableRig" + std::to_string(active)) == 1) {
    m = OwnPortModel(active);
    if (m != nullptr && n >= 9 && n <= 12) text = ReadTextSetting(*ini_, "RIGCTL", RigKey("RigCommandF%02dRig%d", n, active));
  }
  std::vector<Step> s;
  if (m != nullptr && !text.empty()) {
    const std::uint8_t address = link_.IcomAddress(active, true);
    if (m->family == RigFamily::kIcom) {
      if (ReadIntSetting(*ini_, "RIGCTL", "RigCommandICOMRig" + std::to_string(active)) == 1) {
        const int wait = ReadIntSetting(*ini_, "RIGCTL", "RigCommandICOMwait");
        const std::vector<RigBytes> frames = IcomUserCommandFrames(text, address);
        for (std::size_t i = 0; i < frames.size(); ++i) {
          // A word that is not hex is skipped; the pause after it is still taken.
          if (i > 0) s.push_back(Pause(wait));
          if (!frames[i].empty()) s.push_back(Send(active, frames[i]));
        }
      }
    } else {
      const RigBytes bytes = RigTextCommand(*m, text, false, address);
      if (!bytes.empty()) s.push_back(Send(active, bytes));
    }
  }
  Run(std::move(s), std::move(done));
}

void RigComponent::PlayRigVoiceMemory(int slot) {
  if (Rig().ONOFF != 1 || host_ == nullptr || ini_ == nullptr) return;
  if (!IsPhoneMode(static_cast<ModeCode>(host_->CurrentMode()))) return;
  if (slot > 0) host_->EndCqRepeat();
  const int active = activeRig_.Get();
  if ((active != 1 && active != 2) ||
      ReadIntSetting(*ini_, "RIGCTL", "RigVoiceEnableRig" + std::to_string(active)) != 1) {
    return;
  }
  const RigModel* m = OwnPortModel(active);
  if (m == nullptr) return;
  const std::string key = VoiceKey(slot, active);
  const std::string text = key.empty() ? std::string() : ReadTextSetting(*ini_, "RIGCTL", key);
  // Rig 2 goes no further without a text; rig 1 still arms the CQ's timers.
  if (text.empty() && active == 2) return;
  const bool icomForm = ReadIntSetting(*ini_, "RIGCTL", "RigVoiceICOMRig" + std::to_string(active)) == 1;
  const RigBytes bytes = RigTextCommand(*m, text, icomForm, link_.IcomAddress(active, true));
  if (!bytes.empty()) link_.Write(active, bytes);
  if (slot == 0) host_->StartRigVoiceCq();
  if (slot == -1) host_->SwitchHeadphoneForTx(0);
}

}  // namespace qbx
