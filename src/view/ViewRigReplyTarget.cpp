#include "view/ViewRigReplyTarget.h"

namespace qbx {

ViewRigReplyTarget::ViewRigReplyTarget(CEntryView& view, qbx::ActiveRig& activeRig,
                                       ViewTimerState& timerState, ITimerService& timers,
                                       IMessageBox& box, std::function<int()> modeChange,
                                       IFreqList* freqList)
    : view_(view), activeRig_(activeRig), timerState_(timerState), timers_(timers), box_(box),
      modeChange_(std::move(modeChange)), freqList_(freqList) {}

void ViewRigReplyTarget::AutoSelectRig(int rig) {
  if (activeRig_.Get() == rig) return;
  activeRig_.Set(rig);
  view_.UpdateMainFrameTitle();
}

void ViewRigReplyTarget::SetCurrentBand(int band) {
  if (band < 0 || band >= kBandCount) return;  // no band covers the reported frequency
  const BandCode old = view_.State().band;
  view_.State().band = static_cast<BandCode>(band);
  view_.BandChanged(old, 1);
}

void ViewRigReplyTarget::SetModeFromRig(int mode) {
  if (modeChange_ && modeChange_() != 1) return;
  if (mode < 0 || mode >= kModeCount) return;
  const ModeCode old = view_.State().mode;
  if (old == mode) return;
  view_.ChangeMode(static_cast<ModeCode>(mode), old, 1);
  view_.UpdateMainFrameTitle();
}

void ViewRigReplyTarget::StartJrcLatch() {
  timerState_.jrcReplyWait = 1;
  timers_.SetTimer(kTimerJrcWait, 250);
}

void ViewRigReplyTarget::StartYaesuHoldOff(int ms) {
  timerState_.yaesuReadWait = 1;
  timers_.SetTimer(kTimerYaesuWait, ms);
}

void ViewRigReplyTarget::ShowRigError(const std::string& text) { box_.Show(text, "Error", MB_OK); }

}  // namespace qbx
