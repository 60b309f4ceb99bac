// The entry view's side of the run sequence: the boxes, the state and the steps the
// sequence reads and calls, and the commands that reach it.
#include "keying/AltCqSwitch.h"
#include "keying/MessageKeyTable.h"
#include "platform/Clock.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"
#include "view/EntryView.h"
#include "view/LogEdit.h"
#include "view/MainFrameLogic.h"
#include "ports/IFreqList.h"
#include "ports/ILogDocument.h"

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

struct CEntryView::RunView : IRunSequenceView {
  CEntryView& v;
  explicit RunView(CEntryView& view) : v(view) {}
  bool IsCw() const override { return v.state_.mode == kModeCW; }
  bool IsPhone() const override { return IsPhoneMode(v.state_.mode); }
  bool RunMode() const override { return v.state_.runMode != 0; }
  std::string CallBox() const override { return v.Call(); }
  std::string RcvdBox() const override { return v.Rcvd(); }
  bool WorkedBeforePending() const override { return !v.workedBeforeText_.empty(); }
  int CheckExchange() override {
    return v.s_.scoring
        ->CheckExchangeDispatch(v.state_.band, v.state_.mode, v.Call(), v.Rcvd(), v.Sent(), v.s_.clock->NowUtc())
        .result;
  }
  int RunButtonState() const override { return v.state_.runButtonState; }
  void SetRunButtonState(int state) override { v.SetCqState(state); }
  void FocusCallBox() override { v.FocusCallBox(); }
  void FocusNumberBox() override { v.FocusNumberBox(); }
  void RefocusCurrentBox() override {
    if (v.state_.currentBox == kBoxCall) v.FocusCallBox();
    else if (v.state_.currentBox == kBoxNumber) v.FocusNumberBox();
  }
  void CheckDupeAndShow(int forced, int noPick, int toNumberBox, int noFill) override {
    v.CheckDupeAndShow(forced, noPick, toNumberBox, noFill);
  }
  void SendUr(int fromKey) override { v.SendUr(fromKey); }
  void ClearWorkedBefore() override {
    v.ClearFoundState();
    v.s_.keyer->ClearWorkedBeforeSent();
  }
  void WriteFrequencyRemarks() override { v.registration_.AddFrequencyRemarks(); }
  void RegisterQso() override { v.RegisterQso(0); }
  void UpdateMainFrameTitle() override { v.UpdateMainFrameTitle(); }
  void OnCancelButton() override { v.OnCancelButton(); }
  void SwitchHeadphoneForTx(int on) override { v.s_.station->SwitchHeadphoneForTx(on); }
  void NotifySo2rWindow() override { v.s_.station->NotifySo2rWindow(); }
  void PlayVoiceCq() override { v.s_.keyer->PlayVoiceMessage(0); }
  void PlayRigVoiceMemory(int slot) override { v.s_.rig->PlayRigVoiceMemory(slot); }
  void SetCqFreqMarker() override { v.SetCqFreqMarker(); }
  // Esc and F3 end the voice message and every playback of memos and recordings.
  void StopVoice() override {
    v.s_.keyer->StopVoiceMessage();
    v.s_.keyer->StopRecordingPlayback();
  }
  bool IsDigital() const override { return v.DigitalLinkActive(); }
  void SendRttyCq() override { v.s_.digital->SendRttyMessage(static_cast<int>(RttySender::kCq)); }
  void StopRttyTx() override { v.s_.digital->StopRttyTx(); }
  void UpdateRttyCqButton() override { v.s_.digital->UpdateRttyCqButton(); }
  bool RttyTransferRun() const override { return v.s_.digital->RttyTransferRun(); }
  void RttyQsoSequence() override { v.s_.digital->RttyQsoSequence(); }
  bool WhenRttyTxIdle(std::function<void()> idle) override { return v.s_.digital->WhenRttyTxIdle(std::move(idle)); }
};

bool CEntryView::DigitalLinkActive() const {
  return IsRttyFamilyMode(state_.mode) && s_.digital->RttyWindowInUse() == 1;
}

RunSequence& CEntryView::Run() {
  if (!run_) {
    if (!runView_) runView_ = std::make_unique<RunView>(*this);
    ITimerService* timers = viewTimers_;
    if (!timers) {
      if (!noTimers_) noTimers_ = std::make_unique<NoTimers>();
      timers = noTimers_.get();
    }
    run_ = std::make_unique<RunSequence>(*runView_, *s_.keyer, *timers, *s_.clock, *cqRepeat_);
  }
  // The settings are read at every use: the dialogs change them while the program runs.
  // SerialTX2 is the exception: the ports were opened by its start-up value.
  RunSequenceSettings set = RunSequenceSettings::Read(*s_.ini);
  if (startSerialTx2_ < 0) startSerialTx2_ = set.serialTx2;
  set.serialTx2 = startSerialTx2_;
  set.jMode = state_.jMode;
  set.rigOn = state_.rigControl;
  if (cqRepeatInterval_) set.cqRepeat10 = cqRepeatInterval_();
  run_->SetSettings(set);
  return *run_;
}

void CEntryView::SetCqFreqMarker() {
  if (freqList_) freqList_->DeleteCqFreqEntry();
  s_.rig->AddRigFreqToFreqList("CQ Freq", 0, "");
  if (!freqList_) return;
  // The CQ frequency is the rig's own row, when that row is the active rig's; rigs 3 and 4
  // count only while they may transmit.
  const VfoRow row = freqList_->GetVfoRow();
  const int active = s_.activeRig->Get();
  const bool txRig = active == 1 || active == 2 || (active == 3 && ReadIntSetting(*s_.ini, "RIGCTL", "TX3enable") == 1) ||
                     (active == 4 && ReadIntSetting(*s_.ini, "RIGCTL", "TX4enable") == 1);
  if (txRig && row.rig == active) cqFrequency_ = row.mhz;
  freqList_->RefreshBandMaps();
}

void CEntryView::SetCqMarker(int side) {
  if (side != 1 && side != 2) return;
  if (freqList_) freqList_->DeleteCqMarker(side);
  s_.rig->AddRigFreqToFreqList(side == 1 ? "CQ1 Freq" : "CQ2 Freq", 0, "");
  if (freqList_) freqList_->RefreshBandMaps();
  if (!altCq_) return;
  altCq_->ClearSide(side);
  const double mhz = s_.rig->GetRigFrequencyMHz();
  const int rig = s_.activeRig->Get();
  if (mhz > 0 && rig > 0) altCq_->SetSide(side, AltCqSide{rig, mhz, state_.band, state_.mode});
  cqRepeat_->currentSide = side == 2 && altCq_->FindCqMarker(2) == 1 ? 2 : 1;
}

void CEntryView::DeleteCqMarker(int side) {
  if (side != 1 && side != 2) return;
  if (freqList_) freqList_->DeleteCqMarker(side);
  if (altCq_) altCq_->ClearSide(side);
}

void CEntryView::SetCqRepeatState(CqRepeatState* cq) {
  cqRepeat_ = cq ? cq : &ownCqRepeat_;
  run_.reset();
}

void CEntryView::OnSendCq() {
  // The CQ of an alternate-CQ turn goes out on the new rig, once it has settled.
  if (altCq_ && altCq_->Busy()) {
    altCq_->WhenDone([this] { Run().OnSendCq(); });
    return;
  }
  Run().OnSendCq();
}
void CEntryView::OnCqButton() { Run().OnCqButton(); }
void CEntryView::OnCqRepeat() { Run().OnCqRepeat(); }
void CEntryView::StopCqRepeat() { Run().StopCqRepeat(); }
void CEntryView::OnAbortSending() { Run().OnAbortSending(); }
void CEntryView::StopAllSending() {
  Run().StopAllSending();
  if (sentNumberMarked_ != 0) SetSentNumberMarked(0);
}
void CEntryView::ClearAndStopSending() { Run().ClearAndStopSending(); }
void CEntryView::StopCwOnRigSwitch() { Run().StopCwOnRigSwitch(); }
void CEntryView::PlayVoiceMessage(int number) {
  // A voice message other than CQ ends CQ repeat.
  if (number != 0) StopCqRepeat();
  s_.keyer->PlayVoiceMessage(number);
}
void CEntryView::SendMessageKey(MessageKey key) {
  if (key == MessageKey::kCq) return OnSendCq();
  if (key == MessageKey::kUr) return SendUr(1);
  const MessageKeyRow& row = MessageKeyRowOf(key);
  if (state_.mode == kModeCW) {
    for (int slot = 0; slot < 14; ++slot) {
      if (MessageKeyOfSlot(slot) == key) s_.keyer->SendMessageSlot(slot);
    }
  } else if (IsPhoneMode(state_.mode)) {
    // CW3-CW8 have no voice file, only the rig's memory.
    if (row.voiceFile >= 0) PlayVoiceMessage(row.voiceFile);
    s_.rig->PlayRigVoiceMemory(row.rigMemory);
  } else if (DigitalLinkActive() && row.rtty != RttySender::kNone) {
    s_.digital->SendRttyMessage(static_cast<int>(row.rtty));
  } else {
    return;  // CW5-CW8 in the digital modes, and any other mode
  }
  if (state_.currentBox == kBoxCall) FocusCallBox();
  else if (state_.currentBox == kBoxNumber) FocusNumberBox();
}

void CEntryView::SendMessageSlot(int slot) {
  if (IsPhoneMode(state_.mode)) {
    if (slot >= 0 && slot <= 13) s_.rig->PlayRigVoiceMemory(slot == 0 ? 0 : slot + 5);
    return;
  }
  if (state_.mode != kModeCW) return;
  // CQ and UR go through their keys' operations (the CQ marker and repeat, the B4 choice).
  if (slot == 0) return OnSendCq();
  if (slot == 1) return SendUr(1);
  s_.keyer->SendMessageSlot(slot);
}

void CEntryView::SendRttyCallQ() {
  if (DigitalLinkActive()) s_.digital->SendRttyMessage(static_cast<int>(RttySender::kCallQ));
}

bool CEntryView::OnSendingCommand(int command) {
  using frame_cmd::kCqButton, frame_cmd::kCqRepeat, frame_cmd::kSetCq2Freq;
  constexpr int kAbort = frame_cmd::kAbortSending;
  if (command == kCqButton) OnCqButton();
  else if (command == kSetCq2Freq) {
    // Alternate CQ is on only with rig control.
    if (state_.rigControl == 1 && ReadIntSetting(*s_.ini, "CurrentData", "CQ12enable") == 1) SetCqMarker(2);
  }
  else if (command == kCqRepeat) OnCqRepeat();
  else if (command == kAbort) OnAbortSending();
  else if (const auto key = MessageKeyOfCommand(command)) SendMessageKey(*key);
  else return false;
  return true;
}

void CEntryView::PlayQsoRecording() {
  const std::optional<QsoPos> pos = QsoAtNumber(s_.doc->Log(), window_->FirstSelectedQsoNumber());
  if (pos) s_.keyer->PlayQsoRecording(true, (*pos)->GetCall(), (*pos)->GetTime());
  else s_.keyer->PlayQsoRecording(false, "", 0);
  FocusCallBox();
}

void CEntryView::StopQsoPlayback() { s_.keyer->StopQsoPlayback(); }

void CEntryView::OnKeyerIdle() {
  if (run_) run_->OnKeyerIdle();
}

}  // namespace qbx
