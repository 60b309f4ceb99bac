#include "keying/RunSequence.h"

#include <algorithm>

#include "platform/Clock.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/SettingsLoad.h"
#include "ports/IKeyer.h"

namespace qbx {

namespace {
constexpr int kStateCq = 0, kStateUr = 1, kStateDe = 2;
constexpr int kSlotMy = 2, kSlotNr = 4;
constexpr std::size_t kRunningCallMax = 20;

bool HasDot(const std::string& s) { return s.find('.') != std::string::npos; }
}  // namespace

RunSequenceSettings RunSequenceSettings::Read(const IniStore& ini) {
  RunSequenceSettings s;
  s.cqIfNoCall = ReadIntSetting(ini, "CurrentData", "CQifnoCall");
  s.jMode = ReadIntSetting(ini, "CurrentData", "JMode");
  s.dotNoGo = ReadIntSetting(ini, "CW", "dotNoGo");
  s.dupeRecMode = ReadIntSetting(ini, "CurrentData", "DupeRecMode");
  s.remFreq = ReadIntSetting(ini, "RIGCTL", "REMFREQ");
  s.focusAfterCq = ReadIntSetting(ini, "CurrentData", "FocusAfterCQ");
  s.cqRepeatN = ReadIntSetting(ini, "CurrentData", "CQREPEATN");
  s.cqRepeat10 = ReadIntSetting(ini, "CurrentData", "CQREPEAT10");
  s.escCwStopMode = ReadIntSetting(ini, "CurrentData", "EscCWStopMode");
  s.cwPort = ReadIntSetting(ini, "CW", "CW_PORT");
  s.serialTx2 = ReadIntSetting(ini, "CW", "SerialTX2");
  s.rigOn = ReadIntSetting(ini, "RIGCTL", "ONOFF");
  s.enableCqFreq = ReadIntSetting(ini, "RIGCTL", "EnableCQfreq");
  s.cq12Enable = ReadIntSetting(ini, "CurrentData", "CQ12enable");
  return s;
}

RunSequence::RunSequence(IRunSequenceView& view, IKeyer& keyer, ITimerService& viewTimers, const IClock& clock,
                         CqRepeatState& cqRepeat)
    : view_(view), keyer_(keyer), timers_(viewTimers), clock_(clock), cq_(cqRepeat) {}

bool RunSequence::NoCall(const std::string& call) const {
  return call.empty() || (set_.jMode != 0 && call == "J");
}

void RunSequence::OnCqButton() {
  if (view_.IsDigital()) {
    // The digital one-key sequence belongs to the digital link.
    if (view_.RttyTransferRun()) view_.RttyQsoSequence();
    return;
  }
  if (!view_.IsCw()) return;
  if (!view_.RunMode() && set_.cqIfNoCall == 1 && view_.RunButtonState() == kStateUr && NoCall(view_.CallBox()))
    view_.SetRunButtonState(kStateCq);

  switch (view_.RunButtonState()) {
    case kStateCq:
      view_.FocusCallBox();
      OnSendCq();
      view_.SetRunButtonState(kStateUr);
      break;
    case kStateUr: UrStep(); break;
    case kStateDe: {
      if (keyer_.IsSending()) return;
      const std::string call = view_.CallBox();
      const std::string rcvd = view_.RcvdBox();
      const bool differs = call != runningCall_;
      if (differs && HasDot(call)) {
        callConfirmed_ = 0;
        view_.FocusCallBox();
        view_.CheckDupeAndShow(0, 0, 1, 0);
        view_.SendUr(0);
        runningCall_ = call.substr(0, kRunningCallMax);
        view_.SetRunButtonState(kStateDe);
        return;
      }
      if (differs) callConfirmed_ = 1;
      const bool incomplete = view_.CheckExchange() == -1 || HasDot(rcvd) || call.size() < 2;
      if (incomplete) {
        if (HasDot(call)) {
          view_.FocusCallBox();
          keyer_.SendCallQuery();
        } else if (differs) {
          callConfirmed_ = 0;  // the NR message's $q repeats the new call
          view_.FocusNumberBox();
          keyer_.SendMessageSlot(kSlotNr);
          runningCall_ = call.substr(0, kRunningCallMax);
          callConfirmed_ = 1;
        } else {
          view_.FocusNumberBox();
          keyer_.SendMessageSlot(kSlotNr);
        }
        return;
      }
      if (HasDot(call)) {
        view_.FocusCallBox();
        keyer_.SendCallQuery();
        return;
      }
      if (differs) callConfirmed_ = 0;  // the closing message's $q repeats the call
      keyer_.SendMessageSlot(kSlotMy);
      view_.FocusCallBox();
      view_.SetRunButtonState(kStateUr);
      if (set_.remFreq == 1) view_.WriteFrequencyRemarks();
      view_.RegisterQso();
      // The closing message took its text when it started: the next QSO begins confirmed.
      callConfirmed_ = 1;
      break;
    }
    default: break;
  }
}

void RunSequence::UrStep() {
  const std::string call = view_.CallBox();
  runningCall_ = call.substr(0, kRunningCallMax);
  if (call == ".") {
    if (!keyer_.IsSending()) keyer_.StartCwSend("?", 1);
    view_.FocusCallBox();
    return;
  }
  if (call.size() < 2 && !view_.WorkedBeforePending()) return;
  view_.FocusCallBox();
  if (set_.dotNoGo == 1 && HasDot(call)) {
    if (!keyer_.IsSending()) keyer_.StartCwSend("$c", 1);
    view_.FocusCallBox();
    return;
  }
  view_.SendUr(0);
  if (wait_ != Wait::None) return;  // a step already waits for this keyer: it completes once
  WaitOrGo(Wait::UrSent);
}

void RunSequence::AfterUrSent() {
  callConfirmed_ = HasDot(view_.CallBox()) ? 0 : 1;
  if (!callConfirmed_) {
    view_.SetRunButtonState(kStateDe);
    return;
  }
  if (set_.dupeRecMode == 0) {
    view_.ClearWorkedBefore();
    view_.FocusNumberBox();
    view_.SetRunButtonState(kStateDe);
  } else if (view_.WorkedBeforePending()) {
    // A dupe gets the closing message and no QSO; the state stays UR.
    view_.ClearWorkedBefore();
    keyer_.SendMessageSlot(kSlotMy);
    view_.FocusCallBox();
  } else {
    view_.FocusNumberBox();
    view_.SetRunButtonState(kStateDe);
  }
}

bool RunSequence::MarksCqFrequency() const {
  return set_.rigOn == 1 && view_.RunMode() && set_.enableCqFreq == 1 && set_.cq12Enable == 0;
}

void RunSequence::OnSendCq() {
  if (cq_.on && cq_.repeatsLeft < 0) return;  // a count that ran out sends no more
  if (view_.IsCw()) {
    view_.SwitchHeadphoneForTx(1);
    view_.NotifySo2rWindow();
    keyer_.OnSendCq();  // sends only while nothing else is being sent
    if (MarksCqFrequency()) view_.SetCqFreqMarker();
    view_.RefocusCurrentBox();
    if (wait_ == Wait::None || wait_ == Wait::CqEnd) WaitOrGo(Wait::CqEnd);
  } else if (view_.IsPhone()) {
    view_.PlayVoiceCq();
    if (MarksCqFrequency()) view_.SetCqFreqMarker();
    view_.RefocusCurrentBox();
    // The pause runs from the end of the voice message when the voice keyer tells it.
    if (wait_ == Wait::None || wait_ == Wait::CqEnd) WaitOrGo(Wait::CqEnd);
    // The rig's voice memory goes last: the radio does not tell when it ends, so it arms the
    // pause itself (the pause plus the CQ's length) and keeps the headphones on transmit for
    // that long; a voice file that still plays arms the pause again when it ends.
    view_.PlayRigVoiceMemory(0);
  } else if (view_.IsDigital()) {
    if (MarksCqFrequency()) view_.SetCqFreqMarker();
    // The focus stays where it is in the digital modes.
    view_.SendRttyCq();
    if (!cq_.on) return;
    // CQ repeat: the pause runs from the end of the transmission.
    const std::uint64_t wait = ++rttyWait_;
    std::weak_ptr<int> alive = alive_;
    const bool told = view_.WhenRttyTxIdle([this, wait, alive] {
      if (alive.expired() || wait != rttyWait_) return;
      AfterRttyCqSent();
    });
    if (!told) AfterRttyCqSent();
  }
}

void RunSequence::AfterRttyCqSent() {
  if (cq_.on) ArmCqRepeat();
}

void RunSequence::ArmCqRepeat() {
  // The pause runs from the end of this call to the start of the next.
  const int pause = std::max(0, set_.cqRepeat10);
  cq_.pause = pause;
  timers_.SetTimer(kCqRepeatTimerId, std::max(1, pause * 100));
  cq_.armedAtMs = clock_.NowMs();
}

void RunSequence::AfterCqSent() {
  view_.SwitchHeadphoneForTx(0);
  if (set_.focusAfterCq == 1) {
    view_.BringMainWindowToFront();
    view_.FocusCallBox();
  }
  if (cq_.on) ArmCqRepeat();
}

bool RunSequence::Busy() const {
  return view_.IsCw() ? keyer_.IsSending() != 0 : keyer_.IsVoicePlaying() != 0;
}

void RunSequence::WaitOrGo(Wait w) {
  if (Busy()) {
    wait_ = w;
    return;
  }
  wait_ = Wait::None;
  if (w == Wait::UrSent) AfterUrSent();
  else if (w == Wait::CqEnd) AfterCqSent();
}

void RunSequence::OnKeyerIdle() {
  const Wait w = wait_;
  wait_ = Wait::None;
  if (w == Wait::UrSent) AfterUrSent();
  else if (w == Wait::CqEnd) AfterCqSent();
}

void RunSequence::OnCqRepeat() {
  view_.SetRunButtonState(view_.IsCw() ? kStateUr : kStateCq);
  if (cq_.on) return;
  cq_.on = 1;
  cq_.repeatsLeft = set_.cqRepeatN - 1;
  cq_.pause = set_.cqRepeat10;
  view_.UpdateMainFrameTitle();
  OnSendCq();
}

void RunSequence::CqRepeatOff() {
  cq_.on = 0;
  timers_.KillTimer(kCqRepeatTimerId);
  view_.UpdateMainFrameTitle();
}

void RunSequence::StopCqRepeat() {
  if (!cq_.on && !timers_.IsRunning(kCqRepeatTimerId)) return;
  CqRepeatOff();
}

void RunSequence::OnAbortSending() {
  CqRepeatOff();
  CancelRttyWait();
  if (view_.IsCw()) {
    keyer_.OnAbortSending();
  } else if (view_.IsDigital()) {
    view_.StopRttyTx();
    view_.UpdateRttyCqButton();
  } else {
    view_.StopVoice();
  }
}

void RunSequence::StopAllSending() {
  cq_.on = 0;
  cq_.repeatsLeft = -1;
  view_.ClearSentHighlight();
  timers_.KillTimer(kCqRepeatTimerId);
  wait_ = Wait::None;  // Esc ends a waiting sequence
  CancelRttyWait();
  if (set_.escCwStopMode == 0) {
    view_.OnCancelButton();
    return;
  }
  OnAbortSending();
  view_.StopVoice();
  view_.PlayRigVoiceMemory(-1);
  keyer_.ReleaseKeyerPtt();
}

void RunSequence::ClearAndStopSending() {
  CqRepeatOff();
  CancelRttyWait();
  view_.UpdateRttyCqButton();
  view_.ClearSentHighlight();
  view_.ClearWorkedBefore();
  if (set_.escCwStopMode == 1) {
    view_.OnCancelButton();
    return;
  }
  OnAbortSending();
  view_.StopVoice();
  view_.PlayRigVoiceMemory(-1);
  keyer_.ReleaseKeyerPtt();
}

void RunSequence::StopCwOnRigSwitch() {
  if (set_.cwPort != 1 || set_.rigOn != 1 || set_.serialTx2 != 1) return;
  cq_.on = 0;
  cq_.repeatsLeft = -1;
  timers_.KillTimer(kCqRepeatTimerId);
  wait_ = Wait::None;
  OnAbortSending();
  keyer_.ReleaseKeyerPtt();
}

}  // namespace qbx
