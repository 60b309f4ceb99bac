/*
 * Turns rig reports and rig-control requests into changes of the entry view, the active rig and
 * the view's timers. Reports of the active rig are filtered first, by settings and by any rig move
 * under way, while a requested change of band or mode is only checked for range. The station,
 * keyer, cluster, band maps and settings are optional pointers, so a step that needs one is
 * skipped or falls back to a default. Latches and polling pair a flag in the shared ViewTimerState
 * with a timer.
 */
#include "view/ViewRigReplyTarget.h"

#include <cstdio>

#include "cluster/BandMapWindows.h"
#include "rig/SpotBandPlan.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

ViewRigReplyTarget::ViewRigReplyTarget(CEntryView& view, qbx::ActiveRig& activeRig,
                                       ViewTimerState& timerState, ITimerService& timers,
                                       IMessageBox& box, std::function<int()> modeChange,
                                       IFreqList* freqList)
    : view_(view), activeRig_(activeRig), timerState_(timerState), timers_(timers), box_(box),
      modeChange_(std::move(modeChange)), freqList_(freqList) {}

void ViewRigReplyTarget::NotifyBandModeChange(const OtherRigChange& change) {
  NotifyOtherRigBandMode(change.band, change.mode, change.mhz, change.rig);
}

void ViewRigReplyTarget::NotifyBandModeChange() {
  view_.NotifyBandModeChange(view_.State().band, view_.State().mode);
}

// Negative values become 0xFFFF, the windows' form of "no value", so band -1 with mode 2 goes out
// as 0xFFFF and 2.
void ViewRigReplyTarget::NotifyOtherRigBandMode(int band, int mode, double mhz, int rig) {
  const int b = band < 0 ? 0xFFFF : band, m = mode < 0 ? 0xFFFF : mode;
  view_.NotifyBandModeChange(b, m);
  // Sub15 follows the other rig while its "AT" box is on.
  if (bandMaps_) bandMaps_->NotifyOtherRigBandMode(b, m, mhz);
  if (station_) station_->NotifyBandModeChange(b, m, mhz, rig);
}

void ViewRigReplyTarget::AutoSelectRig(int rig) {
  if (activeRig_.Get() == rig) return;
  // With a station the whole change is left to TakeRig; setting the active rig and the title here
  // is only the way without one.
  if (station_) {
    station_->TakeRig(rig);
    return;
  }
  activeRig_.Set(rig);
  view_.UpdateMainFrameTitle();
}

void ViewRigReplyTarget::RefreshRigSelectOutputs(bool winKeyer) {
  if (winKeyer && keyer_) keyer_->WinKeyerSelectOutput();
  if (station_) {
    station_->UpdateRigSelectOutput();
    station_->UpdateHeadphoneLines();
  }
}

void ViewRigReplyTarget::SetCurrentBand(int band) {
  if (band < 0 || band >= kBandCount) return;  // no band covers the reported frequency
  if (!view_.RigMoves().AcceptsRigBand(band)) return;      // a move under way ends on its own band
  // The new band is stored before BandChanged runs, which therefore needs the old one passed in.
  const BandCode old = view_.State().band;
  view_.State().band = static_cast<BandCode>(band);
  view_.BandChanged(old, 1);
}

// An unset modeChange_ lets the mode through; a set one must return 1. A mode equal to the current
// one ends here without a title update.
void ViewRigReplyTarget::SetModeFromRig(int mode) {
  if (modeChange_ && modeChange_() != 1) return;
  if (digital_ && digital_->MmvariInUse()) return;
  if (mode < 0 || mode >= kModeCount) return;
  if (!view_.RigMoves().AcceptsRigMode(mode)) return;
  const ModeCode old = view_.State().mode;
  if (old == mode) return;
  view_.ChangeMode(static_cast<ModeCode>(mode), old, 1);
  view_.UpdateMainFrameTitle();
}

// The flag is what JrcReplyWait() reports; the timer is set for 250 ms.
void ViewRigReplyTarget::StartJrcLatch() {
  timerState_.jrcReplyWait = 1;
  timers_.SetTimer(kTimerJrcWait, 250);
}

void ViewRigReplyTarget::StartYaesuHoldOff(int ms) {
  timerState_.yaesuReadWait = 1;
  timers_.SetTimer(kTimerYaesuWait, ms);
}

void ViewRigReplyTarget::ShowRigError(const std::string& text) { box_.Show(text, "Error", MB_OK); }

std::string ViewRigReplyTarget::SpotModeText(double mhz) const {
  if (cluster_) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", mhz);
    std::string mode = cluster_->SpotModeFromComment("", text);
    if (!mode.empty()) return mode;
  }
  if (settings_) return BandPlanSpotMode(settings_->cluster, mhz);
  static const ClusterSettings defaults = DefaultViewSettings().cluster;
  return BandPlanSpotMode(defaults, mhz);
}

// Without a station the number is assigned as it is; with one, 0 and anything else outside 1 to 4
// deselects the rig.
void ViewRigReplyTarget::SelectRig(int rig) {
  if (station_ == nullptr) {
    activeRig_.Set(rig);
    view_.UpdateMainFrameTitle();
    return;
  }
  switch (rig) {
    case 1: station_->SelectRig1(); break;
    case 2: station_->SelectRig2(); break;
    case 3: station_->SelectRig3(); break;
    case 4: station_->SelectRig4(); break;
    default: station_->SelectNoRig(); break;
  }
}

void ViewRigReplyTarget::SelectNoRig() { SelectRig(0); }

void ViewRigReplyTarget::ChangeMode(int mode) {
  // A mode text no mode code stands for leaves the entry form's mode.
  if (mode < 0 || mode >= kModeCount) return;
  view_.ChangeMode(static_cast<ModeCode>(mode), view_.State().mode, 1);
  view_.UpdateMainFrameTitle();
}

// Unlike SetCurrentBand this does not ask RigMoves whether the band is acceptable, and it also
// brings the list's VFO row into view.
void ViewRigReplyTarget::ChangeBand(int band) {
  if (band < 0 || band >= kBandCount) return;  // no band covers the frequency
  const BandCode old = view_.State().band;
  view_.State().band = static_cast<BandCode>(band);
  view_.BandChanged(old, 1);
  if (cluster_) cluster_->ShowVfoRowInFreqList();
}

void ViewRigReplyTarget::RefreshActiveRigOutputs() {
  view_.UpdateMainFrameTitle();
  if (keyer_) keyer_->WinKeyerSelectOutput();
  if (station_) {
    station_->UpdateRigSelectOutput();
    station_->UpdateHeadphoneLines();
  }
}

// Passes 0 where the other band setters pass 1, which leaves the antennas as they are.
void ViewRigReplyTarget::SetCurrentBandKeepAntenna(int band) {
  if (band < 0 || band >= kBandCount) return;
  const BandCode old = view_.State().band;
  view_.State().band = static_cast<BandCode>(band);
  view_.BandChanged(old, 0);
}

void ViewRigReplyTarget::SelectAntennasForBand(int band) {
  if (station_ && band >= 0 && band < kBandCount) station_->SelectAntennasForBand(static_cast<BandCode>(band));
}

// The result tells the caller whether polling was running, and so whether there is something to
// restart.
bool ViewRigReplyTarget::StopYaesuPolling() {
  if (timerState_.pollYaesu != 1) return false;
  timers_.KillTimer(kTimerPollYaesu);
  timerState_.pollYaesu = 0;
  return true;
}

void ViewRigReplyTarget::RestartYaesuPolling() {
  timerState_.pollYaesu = 1;
  // YaesuTime counts tenths of a second: the fallback 10 gives a 1000 ms period.
  const int tenths = settings_ ? settings_->station.rigctl.YaesuTime : 10;
  timers_.SetTimer(kTimerPollYaesu, tenths * 100);
}

void ViewRigReplyTarget::StartRigVoiceCq() {
  // Also in tenths of a second, so the fallback 50 keeps the headphone timer at 5000 ms.
  const int voiceTime = settings_ ? settings_->entry.currentData.CQVOICETIME : 50;
  timers_.SetTimer(kTimerHeadphone, voiceTime * 100);
  SwitchHeadphoneForTx(1);
  // The next CQ comes after the pause plus the CQ itself (the radio does not say when it ends).
  if (timerState_.cqRepeat.on) {
    // The pause is in tenths too: 30 with a voice time of 50 gives 8000 ms.
    timers_.SetTimer(kTimerCqRepeat, (timerState_.cqRepeat.pause + voiceTime) * 100);
  }
}

}  // namespace qbx
