// The entry view's side of its timers: each timer command carried out by the view's operation
// or the component that owns it. Commands of components that the view does not reach yet do
// nothing; their answers are "none".
#include "keying/AltCqSwitch.h"
#include "ports/IFreqList.h"
#include "view/EntryView.h"

namespace qbx {

// Puts the row's rig in the reply's first number and its MHz in the second slot, leaving the last
// two empty. Without a frequency list the reply is the empty one. Run uses it twice: as the answer
// to GetVfoRow and as the source of the MHz stored by SetRigOnCqFrequency.
TimerReply CEntryView::VfoRowReply() const {
  if (!links_.freqList) return {};
  const VfoRow row = links_.freqList->GetVfoRow();
  return {row.rig, row.mhz, 0, {}};
}

// Returns the one object through which timer commands reach this view. Target is a local class of
// a member function, so it may use the view's private members directly. It holds the view by
// reference and is owned by timerTarget_, so the returned reference must not outlive the view.
IViewTimerTarget& CEntryView::TimerTarget() {
  struct Target : IViewTimerTarget {
    CEntryView& v;
    explicit Target(CEntryView& view) : v(view) {}
    TimerReply Run(const TimerCommand& c) override {
      using A = TimerAction;
      // Cases that answer return their reply directly; cases that only act break out to the empty
      // reply after the switch. A reply is filled in the order whole number, first MHz, second
      // MHz, text.
      switch (c.action) {
        case A::ReadSentBox: return {0, 0, 0, v.Sent()};
        // The answer is -1 when there is no station, otherwise the station's own mode value.
        case A::GetSo2rMode: return {v.s_.station ? v.s_.station->So2rMode() : -1, 0, 0, {}};
        case A::So2rSwapTxRig:
          if (v.s_.station) v.s_.station->So2rSwapTxRig();
          break;
        case A::InvalidateSo2rRunControl:
          if (v.s_.station) v.s_.station->InvalidateSo2rRunControl();
          break;
        case A::SetClockText: v.window_->SetControlText(kCtlEndTimerField, c.text); break;
        case A::WriteSentBoxNow: v.SetBoxText(kCtlSentBox, c.text); break;
        case A::SetCqButtonCaption:
          // The caption is kept in cqCaption_ as well as shown, so both must be changed together
          // or the view's copy no longer matches the button.
          v.cqCaption_ = c.text;
          v.window_->SetControlText(kCtlCq, c.text);
          break;
        case A::FocusCallBox: v.FocusCallBox(); break;
        case A::ClearNotice: v.window_->SetStatus(kCtlStatus2, "", StatusColour::Normal); break;
        case A::OnAbortSending: v.Running().OnAbortSending(); break;
        case A::StartPttTail: v.s_.keyer->StartPttTail(); break;
        case A::SetCwSpeed: v.s_.keyer->SetCwSpeed(c.arg); break;
        case A::OnSendCq: v.Running().OnSendCq(); break;
        case A::SwitchToAltCqRig:
          // AltCq() may return null, in which case the command does nothing.
          if (AltCqSwitch* alt = v.runs_.AltCq()) alt->SwitchToAltCqRig(c.arg);
          break;
        case A::GetCqFreq: return {0, v.runs_.CqFrequency(), 0, {}};
        // Answers 0 when there is no AltCqSwitch, otherwise what its search for marker 2 returns.
        case A::FindCq2Marker: return {v.runs_.AltCq() ? v.runs_.AltCq()->FindCqMarker(2) : 0, 0, 0, {}};
        case A::UpdateMainFrameTitle: v.UpdateMainFrameTitle(); break;
        case A::UpdateRttyCqButton: v.s_.digital->UpdateRttyCqButton(); break;
        case A::ClearMmvariNotice: v.s_.digital->SetMmvariNoticeText("", 1); break;
        case A::PollRigCtsTx: v.s_.station->PollRigCtsTx(); break;
        case A::OnRig1CtsTimer: v.s_.rig->RestartRig1Transceive(); break;
        case A::OnRig2CtsTimer: v.s_.rig->RestartRig2Transceive(); break;
        case A::PollYaesuRigs: v.s_.rig->PollYaesuRigs(); break;
        case A::PollIcomRigs: v.s_.rig->PollIcomRigs(); break;
        case A::PollTenTecRigs: v.s_.rig->PollTenTecRigs(); break;
        case A::PollKenwoodRigs: v.s_.rig->PollKenwoodRigs(); break;
        case A::TelnetRigStep: v.Takes().OnTelnetRigStep(); break;
        case A::CheckCopiedCallTuned: v.Takes().CheckCopiedCallTuned(); break;
        case A::SwitchHeadphoneForTx:
          if (v.s_.station) v.s_.station->SwitchHeadphoneForTx(c.arg);
          break;
        case A::IsSoundMemoPlayerOpen: return {v.s_.keyer->IsSoundMemoPlayerOpen(), 0, 0, {}};
        case A::UpdateSoundMemoPosition: v.s_.keyer->UpdateSoundMemoPosition(); break;
        case A::GetVfoRow: return v.VfoRowReply();
        case A::ExpireFreqListEntries: v.s_.cluster->ExpireFreqListEntries(); break;
        case A::AgeFreqListFlags: v.s_.cluster->AgeFreqListFlags(); break;
        case A::GetCopyBar: {
          const CopyBarReply bar = v.s_.cluster->GetCopyBar();
          // An open bar with spot 14.025 and taken 14.030 answers {1, 14.025, 14.030, empty}. The
          // two frequencies are passed on even when the bar is closed, so the first number has to
          // be checked.
          return {bar.open ? 1 : 0, bar.spotMhz, bar.takenMhz, {}};
        }
        case A::ClearCopiedBandmapCall: v.s_.cluster->ClearCopiedBandmapCall(c.arg); break;
        case A::SkimmerScanTick: v.s_.cluster->SkimmerScanTick(c.arg); break;
        case A::GetRigOnCqFrequency:
          return {v.s_.cluster->RigOnCqFrequency(), v.s_.cluster->RigOnCqFrequencyMhz(), 0, {}};
        // The command supplies only arg; the MHz is read from the VFO row at this moment. Without
        // a frequency list it is the MHz of the empty reply.
        case A::SetRigOnCqFrequency: v.s_.cluster->SetRigOnCqFrequency(c.arg, v.VfoRowReply().mhz); break;
        case A::InvalidateTenMinuteWindow:
          // The repaint and scan links are optional, so each is tested before it is called.
          if (v.links_.repaintTenMinuteWindow) v.links_.repaintTenMinuteWindow();
          break;
        case A::InvalidateEndTimerWindow:
          if (v.links_.repaintEndTimerWindow) v.links_.repaintEndTimerWindow();
          break;
        case A::StepVariScan:
          if (v.links_.variScanStep) v.links_.variScanStep();
          break;
        default: break;  // the component is not reached from the view yet
      }
      return {};
    }
  };
  // Built at the first call and reused afterwards, so every caller gets the same target.
  if (!timerTarget_) timerTarget_ = std::make_unique<Target>(*this);
  return *timerTarget_;
}

}  // namespace qbx
