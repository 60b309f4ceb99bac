// The run control of the entry form: the run sequence (CQ -> UR -> DE, CQ repeat, the stop
// keys), built on first use with the keyer, the view's timers and the clock; the CQ-repeat
// state it steps; the CQ frequency that switches run mode on again; the CQ markers of the
// frequency list and the alternate-CQ sides.
#pragma once

#include <functional>
#include <memory>

#include "keying/CqRepeatState.h"
#include "keying/RunSequence.h"
#include "ports/EntryServices.h"

namespace qbx {

class AltCqSwitch;
class IFreqList;
class ITimerService;
struct EntryState;

// The view's links the run control reaches: its timers and the frequency list; each may be
// null (none) and may change while the run control lives.
struct RunControlLinks {
  ITimerService* const& timers;
  IFreqList* const& freqList;
};

class RunControl {
 public:
  // Everything referred to outlives the run control; `view` is the entry form as the
  // sequence reads and drives it.
  RunControl(EntryServices& s, EntryState& state, IRunSequenceView& view, RunControlLinks links);
  ~RunControl();
  RunControl(const RunControl&) = delete;
  RunControl& operator=(const RunControl&) = delete;

  // The sequence, with the settings read again at every use (the dialogs change them while the
  // program runs; [CW] SerialTX2 keeps its start-up value: the ports were opened by it).
  RunSequence& Run();
  // The view's timers changed: the sequence is built again at its next use.
  void TimersChanged() { run_.reset(); }

  // F5, the CQ message key and CQ repeat's calls: the CQ message, and CQ repeat's pause armed
  // when it has been keyed. The CQ of an alternate-CQ turn goes out once its rig has settled.
  void OnSendCq();
  // The CQ button, F4, run-mode Enter: the CQ -> UR -> DE sequence.
  void OnCqButton() { Run().OnCqButton(); }
  // Ctrl+F4, Ctrl+F5 and the CQ repeat command.
  void OnCqRepeat() { Run().OnCqRepeat(); }
  // A message key or a typed character switches CQ repeat off.
  void StopCqRepeat() { Run().StopCqRepeat(); }
  // The stop button (32789), Esc, F3.
  void OnAbortSending() { Run().OnAbortSending(); }
  void StopAllSending() { Run().StopAllSending(); }
  void ClearAndStopSending() { Run().ClearAndStopSending(); }
  // The rig selection switched the active rig (per-rig serial CW ports stop what is sent).
  void StopCwOnRigSwitch() { Run().StopCwOnRigSwitch(); }
  // The keyer's "message ended" notice: a waiting step of the sequence goes on.
  void OnKeyerIdle() {
    if (run_) run_->OnKeyerIdle();
  }
  // Whether the call was confirmed in the sequence (1 before it was built), for the macros.
  int CallConfirmed() const { return run_ ? run_->CallConfirmed() : 1; }

  // The "CQ Freq" marker at the rig's frequency; its frequency becomes the CQ frequency that
  // switches run mode on again when the rig returns there.
  void SetCqFreqMarker();
  double CqFrequency() const { return cqFrequency_; }
  // The frequency list's: a foreign station took the CQ frequency, or its marker went (0).
  void SetCqFrequency(double mhz) { cqFrequency_ = mhz; }
  // The CQ marker of side 1 or 2 (the band map's "CQ2の周波数設定"): the side takes the rig's
  // frequency, band, mode and the active rig; the side in use becomes 1, or 2 when side 2 is
  // set. Deleting a marker forgets its side.
  void SetCqMarker(int side);
  void DeleteCqMarker(int side);

  // Alternate CQ's rig switch the CQ-repeat step uses (null: none; a CQ asked for while it
  // switches goes out when it has ended).
  void SetAltCqSwitch(AltCqSwitch* sw) { altCq_ = sw; }
  AltCqSwitch* AltCq() const { return altCq_; }
  // The one CQ-repeat state, which the view's timer 5 steps; null: the run control's own.
  void SetCqRepeatState(CqRepeatState* cq);
  const CqRepeatState& CqRepeat() const { return *cqRepeat_; }
  // A paddle break-in on the WinKeyer: CQ repeat off without a step of the sequence.
  void CqRepeatOff() { cqRepeat_->on = 0; }
  // The CQ-repeat interval (0.1 s) the program holds now, which the settings dialogs change
  // before they write the file; empty: the file's.
  void SetCqRepeatIntervalSource(std::function<int()> source) { cqRepeatInterval_ = std::move(source); }
  bool CqRepeatIntervalSourceSet() const { return static_cast<bool>(cqRepeatInterval_); }

 private:
  EntryServices& s_;
  EntryState& state_;
  IRunSequenceView& view_;
  RunControlLinks links_;

  CqRepeatState ownCqRepeat_;
  CqRepeatState* cqRepeat_ = &ownCqRepeat_;
  std::function<int()> cqRepeatInterval_;
  std::unique_ptr<ITimerService> noTimers_;
  std::unique_ptr<RunSequence> run_;
  int startSerialTx2_ = -1;  // [CW] SerialTX2 as the sequence first read it
  AltCqSwitch* altCq_ = nullptr;
  double cqFrequency_ = 0;  // MHz; 0: none
};

}  // namespace qbx
