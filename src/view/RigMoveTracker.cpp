// A rig move's band and mode: a take or a typed QSY ends on the band and mode it moved to,
// whatever the rig answered to requests that went out before it moved.
#include "view/RigMoveTracker.h"

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "view/EntryState.h"
#include "view/IEntryForm.h"

namespace qbx {

int RigMoveTracker::BeginRigMove(int band, int mode) {
  hold_.id = ++lastMoveId_;
  hold_.band = band >= 0 && band < kBandCount ? band : -1;
  hold_.mode = mode >= 0 && mode < kModeCount ? mode : -1;
  return hold_.id;
}

void RigMoveTracker::EndRigMove(int id) {
  if (id == 0 || id != hold_.id) return;
  const RigMoveHold held = hold_;
  hold_ = RigMoveHold{};
  if (held.band >= 0 && held.band != state_.band) {
    const BandCode old = state_.band;
    state_.band = static_cast<BandCode>(held.band);
    form_.BandChanged(old, 1);
  }
  if (held.mode >= 0 && held.mode != state_.mode) {
    form_.ChangeMode(static_cast<ModeCode>(held.mode), state_.mode, 1);
    form_.UpdateMainFrameTitle();
  }
}

}  // namespace qbx
