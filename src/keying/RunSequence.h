// The CQ button's one-key run sequence (CQ -> UR -> DE), the CQ call with its wait for the
// keyer, CQ repeat's start, re-arming and stop paths, and the stop keys.
//
// Nothing here waits: a step that must see the keyer idle before it goes on is parked and
// continues when the keyer reports idle (OnKeyerIdle, from the keyer's "message ended"
// notice), or at once when nothing was started. A press while a step is parked runs against
// the same state: its senders find the keyer busy and send nothing, and the parked step
// completes once. Esc (StopAllSending) drops a parked step.
//
// The run-button state itself stays the view's (its undo ring and timers read it); the
// sequence reads and sets it through IRunSequenceView. CQ repeat's state is the one the
// view's timer 5 steps.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "keying/CqRepeatState.h"

namespace qbx {

class IKeyer;
class IClock;
class ITimerService;
class IniStore;

struct RunSequenceSettings {
  int cqIfNoCall = 1;     // [CurrentData] CQifnoCall
  int jMode = 0;          // [CurrentData] JMode
  int dotNoGo = 1;        // [CW] dotNoGo
  int dupeRecMode = 0;    // [CurrentData] DupeRecMode
  int remFreq = 1;        // [RIGCTL] REMFREQ
  int focusAfterCq = 0;   // [CurrentData] FocusAfterCQ
  int cqRepeatN = 10;     // [CurrentData] CQREPEATN
  int cqRepeat10 = 50;    // [CurrentData] CQREPEAT10, 0.1 s
  int escCwStopMode = 1;  // [CurrentData] EscCWStopMode
  int cwPort = 0;         // [CW] CW_PORT
  int serialTx2 = 0;      // [CW] SerialTX2 (the start-up value: the caller keeps it)
  int rigOn = 0;          // rig control on
  int enableCqFreq = 0;   // [RIGCTL] EnableCQfreq
  int cq12Enable = 0;     // [CurrentData] CQ12enable
  static RunSequenceSettings Read(const IniStore& ini);
};

// What the sequence asks of the entry view; every call on the GUI thread.
class IRunSequenceView {
 public:
  virtual ~IRunSequenceView() = default;
  virtual bool IsCw() const = 0;
  virtual bool IsPhone() const { return false; }
  virtual bool RunMode() const = 0;
  virtual std::string CallBox() const = 0;
  virtual std::string RcvdBox() const = 0;
  virtual bool WorkedBeforePending() const = 0;
  // The contest's exchange check of the boxes: -1 when the exchange is incomplete.
  virtual int CheckExchange() = 0;
  virtual int RunButtonState() const = 0;
  // Sets the state and the button's caption ("CQ", "UR", "DE").
  virtual void SetRunButtonState(int state) = 0;
  virtual void FocusCallBox() = 0;
  virtual void FocusNumberBox() = 0;
  virtual void RefocusCurrentBox() = 0;
  virtual void CheckDupeAndShow(int forced, int noPick, int toNumberBox, int noFill) = 0;
  virtual void SendUr(int fromKey) = 0;
  // The worked-before call and its two flags are forgotten.
  virtual void ClearWorkedBefore() = 0;
  virtual void WriteFrequencyRemarks() = 0;
  virtual void RegisterQso() = 0;
  virtual void BringMainWindowToFront() {}
  virtual void UpdateMainFrameTitle() = 0;
  // The sent-exchange box loses its highlight and is repainted.
  virtual void ClearSentHighlight() {}
  virtual void OnCancelButton() = 0;
  virtual void SwitchHeadphoneForTx(int on) { (void)on; }
  // A message starts: the SO2R console may take the keyboard.
  virtual void NotifySo2rWindow() {}
  virtual void PlayVoiceCq() {}
  virtual void StopVoice() {}
  // The rig's own voice memory of a message slot (0 the CQ; -1 stops it).
  virtual void PlayRigVoiceMemory(int slot) { (void)slot; }
  // The "CQ Freq" marker at the rig's frequency; the view remembers it as the CQ frequency.
  virtual void SetCqFreqMarker() {}
  // The digital link is active and the mode is of the RTTY family.
  virtual bool IsDigital() const { return false; }
  virtual void SendRttyCq() {}
  virtual void StopRttyTx() {}
  virtual void UpdateRttyCqButton() {}
  virtual bool RttyTransferRun() const { return false; }
  virtual void RttyQsoSequence() {}
  // Runs `idle` once the digital transmission has ended; false when the link cannot tell.
  virtual bool WhenRttyTxIdle(std::function<void()> idle) {
    (void)idle;
    return false;
  }
};

class RunSequence {
 public:
  RunSequence(IRunSequenceView& view, IKeyer& keyer, ITimerService& viewTimers, const IClock& clock,
              CqRepeatState& cqRepeat);

  void SetSettings(const RunSequenceSettings& settings) { set_ = settings; }
  const RunSequenceSettings& Settings() const { return set_; }

  // The CQ button, F4, run-mode Enter.
  void OnCqButton();
  // F5, the send-CQ command, CQ repeat's calls.
  void OnSendCq();
  // Ctrl+F4, Ctrl+F5, the CQ repeat menu item.
  void OnCqRepeat();
  // The keyer has nothing left to send.
  void OnKeyerIdle();

  // Esc menu command and tune end: CQ repeat off, the keyer stops.
  void OnAbortSending();
  // The Esc key.
  void StopAllSending();
  // F3.
  void ClearAndStopSending();
  // A message key or a typed character: CQ repeat off before anything is sent.
  void StopCqRepeat();
  // The rig selection changed the active rig: with per-rig serial CW ports what is being
  // sent belongs to the old rig and stops, with CQ repeat.
  void StopCwOnRigSwitch();

  // The flag $q reads: 0 when the call was corrected after the exchange was sent.
  int CallConfirmed() const { return callConfirmed_; }
  const std::string& RunningCall() const { return runningCall_; }
  bool Waiting() const { return wait_ != Wait::None; }

 private:
  enum class Wait { None, CqEnd, UrSent };
  // The keyer of the mode in use still sends (CW text, or a voice message in phone).
  bool Busy() const;
  void UrStep();
  void AfterUrSent();
  void AfterCqSent();
  // The RTTY CQ of CQ repeat has ended: timer 5 runs the pause.
  void AfterRttyCqSent();
  void ArmCqRepeat();
  void CancelRttyWait() { ++rttyWait_; }
  void WaitOrGo(Wait w);
  void CqRepeatOff();
  bool NoCall(const std::string& call) const;
  // A CQ in run mode marks its frequency when the operator asked for it and alternate CQ,
  // which has markers of its own, is off.
  bool MarksCqFrequency() const;

  IRunSequenceView& view_;
  IKeyer& keyer_;
  ITimerService& timers_;
  const IClock& clock_;
  CqRepeatState& cq_;
  RunSequenceSettings set_;
  Wait wait_ = Wait::None;
  std::string runningCall_;
  int callConfirmed_ = 1;
  // The digital link's idle notice of an older wait (or after this sequence is gone) does
  // nothing.
  std::uint64_t rttyWait_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace qbx
