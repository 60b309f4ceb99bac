// What a click in a band map does, without the window: the left button stops the sending, then
// tunes the rig on the scale or takes the station under a label into the entry form (with the
// spot's CW speed); the popup's check marks and enables; the rig swap of the popup.
#pragma once

#include <array>
#include <string>

#include "cluster/BandMapHit.h"

namespace qbx {

// The program as a band-map click uses it.
class IBandMapClickHost {
 public:
  virtual ~IBandMapClickHost() = default;
  // Aborts CW and the automatic CQ, stops the voice keyer and the rig's voice memory, and
  // stops the CQ repeat.
  virtual void StopSending() = 0;
  // Tunes the rig ("%.5f" MHz, no mode).
  virtual void QsyRig(const std::string& mhz) = 0;
  virtual void FocusCallBox() = 0;
  // The frequency list's take of a band-map spot: selects the rig, band and mode, tunes the
  // rig and fills the entry form.
  virtual void TakeBandMapSpot(const BandMapSpot& spot) = 0;
  virtual bool EntryModeIsCw() = 0;
  virtual void SetCwSpeed(int wpm) = 0;
};

struct BandMapClickOptions {
  bool remSet = false;    // [TelnetSetting] REMSET 1
  bool cwWpmSet = false;  // [TelnetSetting] CW_WPMSET 1
};

// The left button at a point already classified. Returns the pointer frequency to remember
// (the scale's frequency; 0 elsewhere).
double OnBandMapLeftClick(const BandMapHit& hit, const BandMapSnapshot& snapshot,
                          const BandMapClickOptions& options, IBandMapClickHost& host);

// The popup's check marks and enables.
struct BandMapPopupInput {
  bool twoColumns = false;
  bool newMultiOnly = false;
  bool notWorkedOnly = false;
  int decimalKhz = 0;        // [RIGCTL] BandMapVFOdecimalkHz
  int spotRig = 0;           // the right-clicked entry's rig; 0 without one
  bool tx3Enable = false;    // [RIGCTL] TX3enable 1
  bool tx4Enable = false;    // [RIGCTL] TX4enable 1
  bool cq12Enable = false;   // [CurrentData] CQ12enable 1
};
struct BandMapPopupMarks {
  std::array<bool, 28> checked{};    // by top-level position
  int decimalChecked = 0;            // position in the decimals submenu
  int rigChecked = -1;               // position in the rig submenu, -1 none
  std::array<bool, 4> rigEnabled{};  // the rig submenu
  bool cq2Enabled = false;           // position 27
};
BandMapPopupMarks BandMapPopupState(const BandMapPopupInput& in);

// "Rig1とRig2を入替る": 0 and 2 become 1, 1 becomes 2, 3 and 4 stay.
int SwapRig12(int rig);

}  // namespace qbx
