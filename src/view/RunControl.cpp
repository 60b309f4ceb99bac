/*
 * Creates the run sequence on demand, refreshes its settings at each access, and keeps the CQ
 * markers of the frequency list in step with the alternate-CQ sides. Replacing the timers or the
 * CQ-repeat state only drops the sequence; the next call of Run builds it with the new ones.
 */
#include "view/RunControl.h"

#include "keying/AltCqSwitch.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "ports/IFreqList.h"
#include "settings/catalogue/SettingsLoad.h"
#include "view/EntryState.h"

namespace qbx {

namespace {
// The view's timers before the program's are attached: nothing is armed.
class NoTimers : public ITimerService {
 public:
  void SetTimer(int, int) override {}
  void KillTimer(int) override {}
  bool IsRunning(int) const override { return false; }
  void SetHandler(std::function<void(int)>) override {}
};
}  // namespace

RunControl::RunControl(EntryServices& s, EntryState& state, IRunSequenceView& view, RunControlLinks links)
    : s_(s), state_(state), view_(view), links_(links) {}

RunControl::~RunControl() = default;

RunSequence& RunControl::Run() {
  if (!run_) {
    ITimerService* timers = links_.timers;
    if (!timers) {
      // noTimers_ is declared before run_, so it is destroyed after the sequence that was given
      // it.
      if (!noTimers_) noTimers_ = std::make_unique<NoTimers>();
      timers = noTimers_.get();
    }
    run_ = std::make_unique<RunSequence>(view_, *s_.keyer, *timers, *s_.clock, *cqRepeat_);
  }
  RunSequenceSettings set = RunSequenceSettings::Read(*s_.ini);
  // -1 means not read yet. If the first read gives 1 and the file later says 0, the sequence still
  // gets 1.
  if (startSerialTx2_ < 0) startSerialTx2_ = set.serialTx2;
  set.serialTx2 = startSerialTx2_;
  set.jMode = state_.jMode;
  set.rigOn = state_.rigControl;
  if (cqRepeatInterval_) set.cqRepeat10 = cqRepeatInterval_();
  run_->SetSettings(set);
  return *run_;
}

void RunControl::OnSendCq() {
  if (altCq_ && altCq_->Busy()) {
    // Run is called when the switch has ended, not now, so a sequence rebuilt in the meantime is
    // the one used.
    altCq_->WhenDone([this] { Run().OnSendCq(); });
    return;
  }
  Run().OnSendCq();
}

void RunControl::SetCqFreqMarker() {
  IFreqList* list = links_.freqList;
  if (list) list->DeleteCqFreqEntry();
  s_.rig->AddRigFreqToFreqList("CQ Freq", 0, "");
  if (!list) return;
  // The CQ frequency is the rig's own row, when that row is the active rig's; rigs 3 and 4
  // count only while they may transmit.
  const VfoRow row = list->GetVfoRow();
  const int active = s_.activeRig->Get();
  const bool txRig = active == 1 || active == 2 || (active == 3 && ReadIntSetting(*s_.ini, "RIGCTL", "TX3enable") == 1) ||
                     (active == 4 && ReadIntSetting(*s_.ini, "RIGCTL", "TX4enable") == 1);
  // When the test fails, for example with rig 3 active and TX3enable at 0, the earlier CQ
  // frequency stays.
  if (txRig && row.rig == active) cqFrequency_ = row.mhz;
  list->RefreshBandMaps();
}

void RunControl::SetCqMarker(int side) {
  if (side != 1 && side != 2) return;
  IFreqList* list = links_.freqList;
  if (list) list->DeleteCqMarker(side);
  s_.rig->AddRigFreqToFreqList(side == 1 ? "CQ1 Freq" : "CQ2 Freq", 0, "");
  if (list) list->RefreshBandMaps();
  if (!altCq_) return;
  // Cleared first, so that a rig giving no frequency leaves the side empty instead of on its old
  // values.
  altCq_->ClearSide(side);
  const double mhz = s_.rig->GetRigFrequencyMHz();
  const int rig = s_.activeRig->Get();
  if (mhz > 0 && rig > 0) altCq_->SetSide(side, AltCqSide{rig, mhz, state_.band, state_.mode});
  cqRepeat_->currentSide = side == 2 && altCq_->FindCqMarker(2) == 1 ? 2 : 1;
}

void RunControl::DeleteCqMarker(int side) {
  if (side != 1 && side != 2) return;
  if (links_.freqList) links_.freqList->DeleteCqMarker(side);
  if (altCq_) altCq_->ClearSide(side);
}

void RunControl::SetCqRepeatState(CqRepeatState* cq) {
  // The existing sequence was built with the previous state object, so it must go when the pointer
  // changes.
  cqRepeat_ = cq ? cq : &ownCqRepeat_;
  run_.reset();
}

}  // namespace qbx
