/*
 * Passes the steps of AltCqSwitch on to rig control, the active rig and the frequency list, which
 * it holds by reference, so they must stay alive while it is in use.
 */
#include "keying/AltCqRigs.h"

#include <cstdio>

#include "ports/ActiveRig.h"
#include "ports/IFreqList.h"
#include "ports/IRigControl.h"

namespace qbx {

RigControlAltCqRigs::RigControlAltCqRigs(IRigControl& rig, ActiveRig& active, IFreqList& freqList,
                                         std::function<bool()> rigOn, std::function<std::string(int)> modelName,
                                         std::function<void()> refreshTitle)
    : rig_(rig),
      active_(active),
      freqList_(freqList),
      rigOn_(std::move(rigOn)),
      modelName_(std::move(modelName)),
      refreshTitle_(std::move(refreshTitle)) {}

std::string RigControlAltCqRigs::RigModel(int rig) const {
  // Rigs 3 and 4 get an empty model, which never matches "K3".
  if (rig != 1 && rig != 2) return {};
  return modelName_ ? modelName_(rig) : std::string();
}

void RigControlAltCqRigs::SetActiveRig(int rig) { active_.Set(rig); }

void RigControlAltCqRigs::SetRigFrequency(double mhz) {
  char text[32];
  // Six decimals of a MHz keep whole hertz: 7.0125 becomes "7.012500".
  std::snprintf(text, sizeof text, "%.6f", mhz);
  rig_.SetRigFrequency(text);
}

void RigControlAltCqRigs::SetRigMode(ModeCode mode, BandCode band) { rig_.SetRigMode(mode, band); }

// AltCqSwitch::Finish calls this after the second pause, before any waiting CQ goes out.
void RigControlAltCqRigs::AfterSwitch() {
  // The own-rig row forgets the old rig's frequency until the new one is read.
  freqList_.SetVfoRowFrequency(0);
  rig_.ReadRigFrequency();
  rig_.RereadFt817Frequency();
  if (refreshTitle_) refreshTitle_();
}

}  // namespace qbx
