/*
 * Steps a rig switch through one timer. SwitchToAltCqRig sends the first command, the first tick
 * the second, and the next tick ends in Finish, which runs what WhenDone queued. A nonzero step_
 * marks the switch as busy throughout.
 */
#include "keying/AltCqSwitch.h"


#include "platform/WindowServices.h"

namespace qbx {

namespace {
constexpr int kStepTimer = 1;
// The pauses add up to 1200 ms for a K3 and 500 ms for other rigs.
constexpr int kK3FreqPauseMs = 700, kK3ModePauseMs = 500;
constexpr int kModePauseMs = 300, kFreqPauseMs = 200;
}  // namespace

AltCqSwitch::AltCqSwitch(IAltCqRigs& rigs, ITimerService& timers) : rigs_(rigs), timers_(timers) {
  timers_.SetHandler([this](int id) {
    if (id == kStepTimer) OnTimer();
  });
}

AltCqSwitch::~AltCqSwitch() {
  timers_.KillTimer(kStepTimer);
  // The handler captures this, so it must not outlive the object.
  timers_.SetHandler(nullptr);
}

void AltCqSwitch::SetSide(int side, const AltCqSide& data) { sides_[side == 2 ? 1 : 0] = data; }

void AltCqSwitch::ClearSide(int side) {
  AltCqSide& s = sides_[side == 2 ? 1 : 0];
  s.rig = -1;
  s.mhz = -1.0;
}

int AltCqSwitch::FindCqMarker(int side) const {
  const AltCqSide& s = Side(side);
  return s.rig > 0 && s.mhz > 0 ? 1 : 0;
}

void AltCqSwitch::SwitchToAltCqRig(int side) {
  if (!rigs_.RigControlOn()) return;
  const int so2r = rigs_.So2rMode();
  if (so2r > 0) return;
  if (step_ != 0) return;  // a switch still settles: the next turn comes after it
  const AltCqSide& s = Side(side);
  if (s.rig <= 0) return;
  // A copy, so SetSide or ClearSide during the pause cannot change the second command.
  target_ = s;
  rigs_.SetActiveRig(s.rig);
  k3_ = (s.rig == 1 || s.rig == 2) && rigs_.RigModel(s.rig) == "K3";
  step_ = 1;
  if (k3_) {
    rigs_.SetRigFrequency(s.mhz);
    Next(kK3FreqPauseMs);
  } else {
    rigs_.SetRigMode(s.mode, s.band);
    Next(kModePauseMs);
  }
}

void AltCqSwitch::Next(int delayMs) { timers_.SetTimer(kStepTimer, delayMs); }

void AltCqSwitch::OnTimer() {
  timers_.KillTimer(kStepTimer);
  if (step_ == 1) {
    step_ = 2;
    if (k3_) {
      rigs_.SetRigMode(target_.mode, target_.band);
      Next(kK3ModePauseMs);
    } else {
      rigs_.SetRigFrequency(target_.mhz);
      Next(kFreqPauseMs);
    }
  } else if (step_ == 2) {
    Finish();
  }
}

void AltCqSwitch::Finish() {
  step_ = 0;
  rigs_.AfterSwitch();
  std::vector<std::function<void()>> then;
  // The list is emptied before the calls, so a callback that starts a switch and queues more does
  // not alter the list being walked.
  then.swap(then_);
  for (auto& f : then) f();
}

void AltCqSwitch::WhenDone(std::function<void()> then) {
  if (step_ == 0) {
    then();
    return;
  }
  then_.push_back(std::move(then));
}

}  // namespace qbx
