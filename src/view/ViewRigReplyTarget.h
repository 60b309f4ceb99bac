// The entry view as the rig reply parsers reach it: band and mode changes of the active rig,
// automatic selection of the reporting rig, the two reply latches with their view timers and
// the error boxes. The frequency list's VFO row, the band maps of the other rig and the
// S-meters are not part of the program yet; their calls do nothing here.
#pragma once

#include <functional>
#include <string>

#include "platform/WindowServices.h"
#include "rig/RigReplyDispatcher.h"
#include "station/ActiveRig.h"
#include "view/EntryView.h"
#include "view/ViewTimers.h"

namespace qbx {

class ViewRigReplyTarget : public IRigReplyTarget {
 public:
  // modeChange: [RIGCTL] MODECHANGE (a rig-reported mode becomes the current mode when 1).
  ViewRigReplyTarget(CEntryView& view, qbx::ActiveRig& activeRig, ViewTimerState& timerState,
                     ITimerService& timers, IMessageBox& box, std::function<int()> modeChange);

  int ActiveRig() const override { return activeRig_.Get(); }
  int CurrentBand() const override { return view_.State().band; }
  int CurrentMode() const override { return view_.State().mode; }
  std::string VfoRowMode() const override { return {}; }
  bool JrcReplyWait() const override { return timerState_.jrcReplyWait != 0; }
  bool YaesuReadWait() const override { return timerState_.yaesuReadWait != 0; }
  void AutoSelectRig(int rig) override;
  void RefreshRigSelectOutputs(bool) override {}
  void QueryIcomMode(int) override {}
  void UpdateVfoRow(const VfoRowUpdate&) override {}
  void SetCurrentBand(int band) override;
  void SetModeFromRig(int mode) override;
  void NotifyBandModeChange(const OtherRigChange&) override {}
  void SetTransverterOn(int, int) override {}
  void UpdateSmeterPower(int) override {}
  void UpdateSmeterLevel(int) override {}
  void StartJrcLatch() override;
  void StartYaesuHoldOff(int ms) override;
  void ShowRigError(const std::string& text) override;

 private:
  CEntryView& view_;
  qbx::ActiveRig& activeRig_;
  ViewTimerState& timerState_;
  ITimerService& timers_;
  IMessageBox& box_;
  std::function<int()> modeChange_;
};

}  // namespace qbx
