// What the entry view uses of the station accessories (antenna switches, entity display, the
// rig selection).
#pragma once

#include <string>

#include "app/BandCode.h"

namespace qbx {

class IStation {
 public:
  virtual ~IStation() = default;
  // "ANT:<name> " for the rig's antenna switch in manual mode with its remark option, else "".
  virtual std::string AntennaRemark(int rigIndex) = 0;
  // Every antenna switch in use and in automatic mode selects its antenna for the band.
  virtual void SelectAntennasForBand(BandCode band) = 0;
  // After a check: the entity, zone, bearing and distance of the Call box's station.
  virtual void ShowEntityInfo() = 0;
  // The direction arrow disappears (the shown bearing becomes none).
  virtual void ResetShownEntity() = 0;
  // The bearing and distance of the call in the partial-check window's selected row, from its
  // grid locator (the selection moved and [Partial] DispDir is on).
  virtual void ShowListedCallBearing() {}
  // Ctrl+G: the Call box's text as a grid locator; Ctrl+E: the Call box's entity.
  virtual void ShowGridBearing() {}
  virtual void ShowEntityBearing() {}
  // The bearing the direction arrow shows (-1: none), and 1 when it came from the call's own
  // grid locator (the arrow's exact colour).
  virtual int ShownBearing() const { return -1; }
  virtual int ShownBearingExact() const { return 0; }
  // The rig selection: the active rig becomes 1-4 or none, and the title is rebuilt.
  virtual void SelectRig1() = 0;
  virtual void SelectRig2() = 0;
  virtual void SelectRig3() = 0;
  virtual void SelectRig4() = 0;
  virtual void SelectNoRig() = 0;
  // A rig's report selects it: keying stops, it becomes the active rig, the title follows.
  virtual void TakeRig(int rig) { (void)rig; }
  // The WinKeyer's key output (when asked) and the rig-select and headphone lines follow
  // the active rig.
  virtual void RefreshRigSelectOutputs(bool winKeyer) {
    (void)winKeyer;
    UpdateRigSelectOutput();
    UpdateHeadphoneLines();
  }
  // A rig that is not the active one reports a band and mode (0xFFFF: unchanged): the SO2R
  // console shows them and that rig's antenna switch follows the band.
  virtual void NotifyBandModeChange(int band, int mode, double freqMHz, int rig) {
    (void)band, (void)mode, (void)freqMHz, (void)rig;
  }
  // The view's timer 12: CTS sensing of the rig ports.
  virtual void PollRigCtsTx() {}
  // The rig-select output and the headphone lines follow the active rig as it stands.
  virtual void UpdateRigSelectOutput() {}
  virtual void UpdateHeadphoneLines() {}
  // Flips the rig-select output's key line (the key of [RIGOUT] RTSKEY) and has the sub-dupe
  // window show its new state.
  virtual void ToggleRigOutRts() {}
  // The headphone lines for a transmission (1) or back to receive (0), by the SO2R mode and
  // the active rig; nothing without a headphone port.
  virtual void SwitchHeadphoneForTx(int on) { (void)on; }
  // The SO2R console's mode; -1 while no console is open.
  virtual int So2rMode() const { return -1; }
  // The SO2R console's operations the view's keys and timers reach (nothing without one).
  virtual void So2rSwapTxRig() {}
  virtual void SetSo2rCall(const std::string& call) { (void)call; }
  virtual int So2rCheckSubDupe() { return 1; }
  virtual void InvalidateSo2rRunControl() {}
  // A CW or voice message starts: the SO2R console's call box may take the focus.
  virtual void NotifySo2rWindow() {}
  // The bearing (degrees 0-359) and distance (km) of a grid locator from the own position;
  // false when the locator is refused (the refusal is reported here). Nothing without the
  // station's geography.
  virtual bool GridBearingDistance(const std::string& grid, int& bearing, double& distance) {
    (void)grid, (void)bearing, (void)distance;
    return false;
  }
  // Turns the rotator to the bearing (with the distance in km for its display); a bearing
  // outside 0-359 sends nothing.
  virtual void SendRotatorBearing(int bearing, double distance) { (void)bearing, (void)distance; }
};

}  // namespace qbx
