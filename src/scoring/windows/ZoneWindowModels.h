// The fixed-set windows without Qt: the CQ-zone window (CDlgWW: the 40 zones and their count)
// and the JA3 VHF window (CDlgJa3vhf: the letters A-Z, or the digits, JD1 and the continents of
// contest 122). Both read the zone flags of the band's worked state and never scroll.
#pragma once

#include "scoring/windows/ListWindowFrame.h"

namespace qbx {

// Column distance 2.6 h (truncated); columns = client width / distance (/ 30 without one).
PaintModel PaintZoneWindow(const MultiWindowView& view, const ListGeometry& geo);
// Column distance 2.6 h, counted by 2.4 h; footer "Worked %d multi" (69, 70, 122) or
// "Worked %d 2nd multi"; title "Multi " or "2nd multi " and the band.
PaintModel PaintJa3vhfWindow(const MultiWindowView& view, const ListGeometry& geo);

inline constexpr ListWindowKeys kZoneWindowKeys{"zone", WinRect{0, 0, 152, 126}};

}  // namespace qbx
