// The entry view as the run sequence reads and drives it (included by EntryView.cpp only).
#pragma once

#include "keying/MessageKeyTable.h"
#include "platform/Clock.h"
#include "view/EntryView.h"

namespace qbx {

// Adapter through which the run sequence works the view. It keeps only a reference, so each query
// reads the view's state at the moment of the call, nothing goes stale between two steps of the
// sequence, and the view must outlive it. Commands go on to the view itself, to one of its parts,
// or to a service such as the keyer, station or digital link. Those services are reached without a
// null test, so they must be in place before the sequence runs.
struct CEntryView::RunView : IRunSequenceView {
  CEntryView& v;
  explicit RunView(CEntryView& view) : v(view) {}
  bool IsCw() const override { return v.state_.mode == kModeCW; }
  bool IsPhone() const override { return IsPhoneMode(v.state_.mode); }
  bool RunMode() const override { return v.state_.runMode != 0; }
  std::string CallBox() const override { return v.Call(); }
  std::string RcvdBox() const override { return v.Rcvd(); }
  bool WorkedBeforePending() const override { return !v.workedBeforeText_.empty(); }
  // Runs the scoring check on what the boxes hold now, for the current band and mode at the
  // present UTC, and hands back only the result code of the answer. A box changed after the call
  // needs a new check.
  int CheckExchange() override {
    return v.s_.scoring
        ->CheckExchangeDispatch(v.state_.band, v.state_.mode, v.Call(), v.Rcvd(), v.Sent(), v.s_.clock->NowUtc())
        .result;
  }
  int RunButtonState() const override { return v.state_.runButtonState; }
  // Reading takes the field directly, but a change goes through SetCqState, so the view handles
  // every new state the sequence asks for.
  void SetRunButtonState(int state) override { v.SetCqState(state); }
  void FocusCallBox() override { v.FocusCallBox(); }
  void FocusNumberBox() override { v.FocusNumberBox(); }
  // Only the call and number boxes are put back in focus; with any other current box the focus
  // stays where it is.
  void RefocusCurrentBox() override {
    if (v.state_.currentBox == kBoxCall) v.FocusCallBox();
    else if (v.state_.currentBox == kBoxNumber) v.FocusNumberBox();
  }
  void CheckDupeAndShow(int forced, int noPick, int toNumberBox, int noFill) override {
    v.CheckDupeAndShow(forced, noPick, toNumberBox, noFill);
  }
  void SendUr(int fromKey) override { v.sending_.SendUr(fromKey); }
  // The mark lives in two places, the view's found state and the keyer's record of what was sent.
  // Clearing just one would leave the other still speaking of the previous call.
  void ClearWorkedBefore() override {
    v.ClearFoundState();
    v.s_.keyer->ClearWorkedBeforeSent();
  }
  void WriteFrequencyRemarks() override { v.registration_.AddFrequencyRemarks(); }
  void RegisterQso() override { v.registration_.RegisterQso(0); }
  void UpdateMainFrameTitle() override { v.UpdateMainFrameTitle(); }
  void OnCancelButton() override { v.OnCancelButton(); }
  void SwitchHeadphoneForTx(int on) override { v.s_.station->SwitchHeadphoneForTx(on); }
  void NotifySo2rWindow() override { v.s_.station->NotifySo2rWindow(); }
  // The CQ is fixed to voice message 0 of the keyer, while the rig's own memory below takes its
  // slot from the caller.
  void PlayVoiceCq() override { v.s_.keyer->PlayVoiceMessage(0); }
  void PlayRigVoiceMemory(int slot) override { v.s_.rig->PlayRigVoiceMemory(slot); }
  void SetCqFreqMarker() override { v.runs_.SetCqFreqMarker(); }
  // Esc and F3 end the voice message and every playback of memos and recordings.
  void StopVoice() override {
    v.s_.keyer->StopVoiceMessage();
    v.s_.keyer->StopRecordingPlayback();
  }
  bool IsDigital() const override { return v.sending_.DigitalLinkActive(); }
  void SendRttyCq() override { v.s_.digital->SendRttyMessage(static_cast<int>(RttySender::kCq)); }
  void StopRttyTx() override { v.s_.digital->StopRttyTx(); }
  void UpdateRttyCqButton() override { v.s_.digital->UpdateRttyCqButton(); }
  bool RttyTransferRun() const override { return v.s_.digital->RttyTransferRun(); }
  void RttyQsoSequence() override { v.s_.digital->RttyQsoSequence(); }
  bool WhenRttyTxIdle(std::function<void()> idle) override { return v.s_.digital->WhenRttyTxIdle(std::move(idle)); }
};

}  // namespace qbx
