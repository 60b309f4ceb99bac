/*
 * Carries out a change of the active rig: keying stops first, then the selection is set, and only
 * then are the title, key output, lines and S-meter pictures renewed, as they follow the new rig.
 * TakeRig ends after the title and leaves the lines to RefreshRigSelectOutputs. PollRigCtsTx works
 * apart from this, on rigs 1 and 2 only.
 */
#include "station/StationRigSelect.h"

namespace qbx {

void StationRigSelect::Select(int rig) {
  // The alternating CQ of SO2R mode 2 goes on across a switch between rig 1 and rig 2.
  const bool so2rAlternates = (rig == 1 || rig == 2) && so2r_->IsOpen() && so2r_->So2rMode() == 2;
  if (!so2rAlternates && links_.stopTx) links_.stopTx(rig);
  activeRig_.Set(rig);
  if (refreshTitle_) refreshTitle_();
  const bool realRig = rig >= 1 && rig <= 4;
  if (realRig && links_.winKeyerSelectOutput) links_.winKeyerSelectOutput();
  UpdateRigSelectOutput();
  UpdateHeadphoneLines();
  if (realRig) smeters_->UpdateSmeterPictures();
}

void StationRigSelect::TakeRig(int rig) {
  if (rig < 1 || rig > 4 || activeRig_.Get() == rig) return;
  if (links_.stopTx) links_.stopTx(rig);
  activeRig_.Set(rig);
  if (refreshTitle_) refreshTitle_();
}

void StationRigSelect::RefreshRigSelectOutputs(bool winKeyer) {
  if (winKeyer && links_.winKeyerSelectOutput) links_.winKeyerSelectOutput();
  UpdateRigSelectOutput();
  UpdateHeadphoneLines();
}

void StationRigSelect::NotifyBandModeChange(int band, int mode, double, int rig) {
  if (so2r_->IsOpen()) so2r_->ShowBandMode(band, mode);
  if (antennas_ && rig > 0 && band >= 0 && band < kAntennaTableBands) antennas_->SelectAntennaForRigBand(band, rig);
}

void StationRigSelect::PollRigCtsTx() {
  if (!links_.rigPort) return;
  for (int rig = 1; rig <= 2; ++rig) {
    bool& seen = ctsSeen_[rig - 1];
    if (!links_.rigCom || links_.rigCom(rig) <= 0) continue;
    if (!links_.ctsWatch || links_.ctsWatch(rig) != 1) continue;
    ISerialPort* port = links_.rigPort(rig);
    if (port == nullptr) continue;
    bool cts = false;
    if (!port->GetCts(cts)) continue;
    if (cts && !seen && links_.startTimer) links_.startTimer(rig == 1 ? 13 : 14, 1501);
    // Set only after a successful read, so a port that fails for a while keeps its last level, and
    // a CTS high both before and after starts no second timer.
    seen = cts;
  }
}

}  // namespace qbx
