// A rig move's band and mode: a take or a typed QSY ends on the band and mode it moved to,
// whatever the rig answered to requests that went out before it moved.
#include "view/EntryView.h"

namespace qbx {

int CEntryView::BeginRigMove(int band, int mode) {
  hold_.id = ++lastMoveId_;
  hold_.band = band >= 0 && band < kBandCount ? band : -1;
  hold_.mode = mode >= 0 && mode < kModeCount ? mode : -1;
  return hold_.id;
}

void CEntryView::EndRigMove(int id) {
  if (id == 0 || id != hold_.id) return;
  const RigMoveHold held = hold_;
  hold_ = RigMoveHold{};
  if (held.band >= 0 && held.band != state_.band) {
    const BandCode old = state_.band;
    state_.band = static_cast<BandCode>(held.band);
    BandChanged(old, 1);
  }
  if (held.mode >= 0 && held.mode != state_.mode) {
    ChangeMode(static_cast<ModeCode>(held.mode), state_.mode, 1);
    UpdateMainFrameTitle();
  }
}

}  // namespace qbx
