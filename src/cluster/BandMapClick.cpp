/*
 * Decides what a left click in a band map does and how the popup menu looks, acting on the program
 * only through the host interface. Sending is stopped first wherever the click fell.
 */
#include "cluster/BandMapClick.h"

#include <cstdio>

#include "cluster/SpotLine.h"

namespace qbx {

double OnBandMapLeftClick(const BandMapHit& hit, const BandMapSnapshot& snapshot,
                          const BandMapClickOptions& options, IBandMapClickHost& host) {
  host.StopSending();
  switch (hit.kind) {
    case BandMapHit::Kind::kScale: {
      char text[64];
      std::snprintf(text, sizeof text, "%.5f", hit.frequency);
      host.QsyRig(text);
      host.FocusCallBox();
      return hit.frequency;
    }
    case BandMapHit::Kind::kGap:
      return 0;
    case BandMapHit::Kind::kLabel:
      // An index outside the snapshot takes no station and just moves the focus to the call box.
      if (hit.spot >= 0 && hit.spot < snapshot.Count()) {
        const BandMapSpot& spot = snapshot.spots[static_cast<std::size_t>(hit.spot)];
        host.TakeBandMapSpot(spot);
        // Asked after the take, because taking a spot may switch the entry mode.
        if (options.remSet && options.cwWpmSet && host.EntryModeIsCw())
          host.SetCwSpeed(WpmFromSpotComment(spot.remark));
        return 0;
      }
      break;
    case BandMapHit::Kind::kNone:
      break;
  }
  host.FocusCallBox();
  return 0;
}

BandMapPopupMarks BandMapPopupState(const BandMapPopupInput& in) {
  BandMapPopupMarks m;
  m.checked[in.twoColumns ? 4 : 3] = true;
  m.checked[25] = in.newMultiOnly;
  m.checked[26] = in.notWorkedOnly;
  m.decimalChecked = (in.decimalKhz == 1 || in.decimalKhz == 2) ? in.decimalKhz : 0;
  // Rigs 1 to 4 become positions 0 to 3, so rig 3 marks position 2; other values mark none.
  m.rigChecked = (in.spotRig >= 1 && in.spotRig <= 4) ? in.spotRig - 1 : -1;
  m.rigEnabled = {true, true, in.tx3Enable, in.tx4Enable};
  m.cq2Enabled = in.cq12Enable;
  return m;
}

int SwapRig12(int rig) {
  if (rig == 0 || rig == 2) return 1;
  if (rig == 1) return 2;
  return rig;
}

}  // namespace qbx
