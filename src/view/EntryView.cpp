/*
 * Holds the entry form's texts and state and passes the operator's actions on to the services and
 * helper classes. The texts live here and not in the window, so a window can be attached or
 * exchanged at any time and is then filled from them. Typed text comes in through
 * OnBoxTextChanged, text set by the program goes out through SetBoxText, and both tell the digital
 * and network services about the call, number and sent boxes. Two inner adapters, Form and
 * RunView, let the helpers reach the view without knowing its class.
 */
#include "view/EntryView.h"
#include "view/AnalysisRefresh.h"

#include <algorithm>
#include <cstdio>

#include "app/ContestIds.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "ports/IFreqList.h"
#include "keying/MessageKeyTable.h"
#include "view/EntryText.h"
#include "view/IEntryForm.h"
#include "view/TxMark.h"
#include "ports/ILogDocument.h"

namespace qbx {

// The entry view as the classes it delegates to reach the form.
struct CEntryView::Form : IEntryForm {
  CEntryView& v;
  explicit Form(CEntryView& view) : v(view) {}

  // Looked up at each call because AttachWindow can exchange the window; a reference kept by a
  // caller would go on naming the old one.
  IEntryWindow& Window() override { return *v.window_; }
  const std::string& BoxText(int ctl) const override { return v.BoxText(ctl); }
  // The four entry boxes come back cut to their box lengths here, while BoxText gives the stored
  // text uncut.
  std::string ReadBox(int ctl) const override {
    switch (ctl) {
      case kCtlCallBox: return v.Call();
      case kCtlNumberBox: return v.Rcvd();
      case kCtlSentBox: return v.Sent();
      case kCtlRemarks: return v.Remarks();
      default: return v.BoxText(ctl);
    }
  }
  void SetBoxText(int ctl, const std::string& text) override { v.SetBoxText(ctl, text); }
  const std::string& StatusText() const override { return v.status_; }
  bool StatusShowsDupe() const override { return v.statusShowsDupe_ != 0; }
  void ShowStatus(const std::string& text, StatusColour colour) override { v.ShowStatus(text, colour); }
  void ForgetStatusDupe() override { v.statusShowsDupe_ = 0; }
  void ClearStatus2() override { v.lines_.ClearStatus2(); }
  void SetWorkedBefore(const std::string& line) override { v.workedBeforeText_ = line; }
  void ClearFoundState() override { v.ClearFoundState(); }
  const std::string& WorkedBefore() const override { return v.workedBeforeText_; }
  void ClearSentNumberMark() override { v.layout_.ClearSentNumberMark(); }
  int SentNumberMarked() const override { return v.layout_.SentNumberMarked(); }
  void SetSentNumberMarked(int marked) override { v.layout_.SetSentNumberMarked(marked); }
  void FocusCallBox() override { v.FocusCallBox(); }
  void FocusNumberBox() override { v.FocusNumberBox(); }
  void RefocusCurrentBox() override { v.RefocusCurrentBox(); }
  void ClearCallBox() override { v.ClearCallBox(); }
  void ResetNumberBox() override { v.ResetNumberBox(); }
  void OnUndoEntry() override { v.OnUndoEntry(); }
  void EnsureSentReportPrefix() override { v.EnsureSentReportPrefix(); }
  void AppendTxMark() override { v.AppendTxMark(); }
  void SetCqState(int state) override { v.SetCqState(state); }
  int MultiError() const override { return v.lines_.MultiError(); }
  int CheckDupeAndShow(int forced, int noPick, int toNumberBox, int noFill) override {
    return v.CheckDupeAndShow(forced, noPick, toNumberBox, noFill);
  }
  void OnCancelButton() override { v.OnCancelButton(); }
  void OnEnterKey(bool ctrl, bool shift) override { v.OnEnterKey({ctrl, shift}); }
  void TakeBackQtcOnlyQso() override { v.TakeBackQtcOnlyQso(); }
  void SelectPrevPartialRow() override { v.partialRows_.SelectPrevPartialRow(); }
  void SelectNextPartialRow(int recall) override { v.partialRows_.SelectNextPartialRow(recall); }
  void OnRemarkButton(int index) override { v.remarkButtons_.OnRemarkButton(index); }
  void SetMultiStatus(const std::string& text, int error) override { v.lines_.SetMultiStatus(text, error); }
  void ChangeMode(ModeCode newMode, ModeCode oldMode, int refocus) override { v.ChangeMode(newMode, oldMode, refocus); }
  void BandChanged(BandCode oldBand, int antennaFlag) override { v.BandChanged(oldBand, antennaFlag); }
  void UpdateMainFrameTitle() override { v.UpdateMainFrameTitle(); }
  std::string OperatorForRecord() const override { return v.operatorCombo_.OperatorForRecord(); }
  std::vector<std::string> OperatorChoices() const override { return v.operatorCombo_.OperatorChoices(); }
  std::string DefaultReport(ModeCode mode) const override { return v.DefaultReport(mode); }
  void AddQsoToList(const CQsoData& qso) override { v.list_.AddQsoToList(qso); }
  void AddLoggedQsoToList(QsoPos pos) override { v.list_.AddLoggedQsoToList(pos); }
  void FillQsoList() override { v.list_.FillQsoList(); }
  void ShowQsoCount() override { v.list_.ShowQsoCount(); }
  void RefreshAllWindows() override { v.RefreshAllWindows(); }
  void SortLogByTime() override { v.list_.OnSortLogByTime(); }
  void RerunInitialUpdate() override {
    // Without a linked initial update, refilling the list is the part of it that can still be done
    // here.
    if (v.links_.initialUpdate) v.links_.initialUpdate();
    else v.list_.FillQsoList();
  }
  AnalysisRefresh* Analysis() override { return v.links_.analysis; }
};

// The entry view as the run sequence reads and drives it.
struct CEntryView::RunView : IRunSequenceView {
  CEntryView& v;
  explicit RunView(CEntryView& view) : v(view) {}
  bool IsCw() const override { return v.state_.mode == kModeCW; }
  bool IsPhone() const override { return IsPhoneMode(v.state_.mode); }
  bool RunMode() const override { return v.state_.runMode != 0; }
  std::string CallBox() const override { return v.Call(); }
  std::string RcvdBox() const override { return v.Rcvd(); }
  bool WorkedBeforePending() const override { return !v.workedBeforeText_.empty(); }
  // Checks the boxes as they stand at the call, with the present time, and hands on only the
  // result code of the check.
  int CheckExchange() override {
    return v.s_.scoring
        ->CheckExchangeDispatch(v.state_.band, v.state_.mode, v.Call(), v.Rcvd(), v.Sent(), v.s_.clock->NowUtc())
        .result;
  }
  int RunButtonState() const override { return v.state_.runButtonState; }
  void SetRunButtonState(int state) override { v.SetCqState(state); }
  void FocusCallBox() override { v.FocusCallBox(); }
  void FocusNumberBox() override { v.FocusNumberBox(); }
  // Unlike the view's own method of this name, this one leaves the focus alone when the sent box
  // is current.
  void RefocusCurrentBox() override {
    if (v.state_.currentBox == kBoxCall) v.FocusCallBox();
    else if (v.state_.currentBox == kBoxNumber) v.FocusNumberBox();
  }
  void CheckDupeAndShow(int forced, int noPick, int toNumberBox, int noFill) override {
    v.CheckDupeAndShow(forced, noPick, toNumberBox, noFill);
  }
  void SendUr(int fromKey) override { v.sending_.SendUr(fromKey); }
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

// The adapters are given the view while it is still being built. Their constructors only store the
// reference, and they must not call into the view before this constructor has done its work.
CEntryView::CEntryView(EntryServices services, const EntryViewSettings& settings)
    : s_(services),
      window_(&nullWindow_),
      settings_(settings),
      form_(std::make_unique<Form>(*this)),
      registration_(s_, settings_, state_, list_.Model(), tenMinute_, *form_),
      gatedBox_(registration_.LogChanges(), services.box),
      runView_(std::make_unique<RunView>(*this)) {
  // Has to come before the first use of a service: the lines below call s_.contest without testing
  // it for null.
  nulls_.FillEmpty(s_);
  // The gate was built on the caller's message box, so placing it in s_ does not make it call
  // itself. Messages shown through s_.box pass the gate from here on.
  s_.box = &gatedBox_;
  // The state starts as a copy of the settings and then changes on its own; a mode or band change
  // does not write back to settings_.
  state_.mode = static_cast<ModeCode>(settings.mode);
  state_.band = static_cast<BandCode>(settings.band);
  state_.contest = settings.contest;
  state_.serialMode = settings.serialMode;
  state_.dupeMode = settings.dupeMode;
  state_.spEnterMode = settings.spEnterMode;
  state_.jMode = settings.jMode;
  state_.freqInputEnable = settings.freqInputEnable;
  state_.rigControl = settings.rigControl;
  // The texts are set directly and not through SetBoxText: only the null window is there yet, and
  // AttachWindow shows them later.
  if (state_.jMode) call_ = "J";
  if (settings_.myRst599 && !s_.contest->IsNoReportContest()) rcvd_ = DefaultReport(state_.mode);
  if (settings_.urRst599 && !s_.contest->IsNoReportContest() && !IsWsjtMode(state_.mode))
    sent_ = DefaultReport(state_.mode);
}

void CEntryView::AttachWindow(IEntryWindow* window) {
  // A null pointer detaches the window. The null window takes its place, so window_ can be used
  // everywhere without a test.
  window_ = window ? window : &nullWindow_;
  window_->SetControlText(kCtlCallBox, call_);
  window_->SetControlText(kCtlNumberBox, rcvd_);
  window_->SetControlText(kCtlSentBox, sent_);
  window_->SetControlText(kCtlRemarks, remarks_);
  window_->SetControlText(kCtlBand, BandText(state_.band, settings_.band18MHz != 0));
  window_->SetControlText(kCtlCq, cqCaption_);
  // Only the dupe colour is remembered with the status text; a status in another colour comes back
  // as Normal.
  window_->SetStatus(kCtlStatus, status_, statusShowsDupe_ ? StatusColour::Dupe : StatusColour::Normal);
  ShowModeText();
  list_.FillQsoList();
  list_.ShowQsoCount();
  RefocusCurrentBox();
}

// ---------------------------------------------------------------- boxes

std::string& CEntryView::BoxRef(int ctl) {
  switch (ctl) {
    case kCtlCallBox: return call_;
    case kCtlNumberBox: return rcvd_;
    case kCtlSentBox: return sent_;
    case kCtlRemarks: return remarks_;
    // The address of empty_ means that the view keeps no text for this control. SetBoxText tests
    // for it before it writes, because text stored in empty_ would be returned for every unknown
    // control.
    default: return empty_;
  }
}

// Covers more controls than BoxRef: the status lines and the operator can be read here, but
// SetBoxText on them changes the window alone. Use ShowStatus to change the status text and the
// window together.
const std::string& CEntryView::BoxText(int ctl) const {
  switch (ctl) {
    case kCtlCallBox: return call_;
    case kCtlNumberBox: return rcvd_;
    case kCtlSentBox: return sent_;
    case kCtlRemarks: return remarks_;
    case kCtlStatus: return status_;
    case kCtlStatus2: return lines_.Status2Text();
    case kCtlOperator: return operatorCombo_.OperatorText();
    default: return empty_;
  }
}

// These four readers cut the text to the box length at each call; the stored text stays whole.
std::string CEntryView::Call() const { return CutCp932(call_, kCallBoxChars); }
std::string CEntryView::Rcvd() const { return CutCp932(rcvd_, kNumberBoxChars); }
std::string CEntryView::Sent() const { return CutCp932(sent_, kSentBoxChars); }
std::string CEntryView::Remarks() const { return CutCp932(remarks_, kRemarksChars); }

void CEntryView::SetBoxText(int ctl, const std::string& text) {
  std::string& box = BoxRef(ctl);
  if (&box == &empty_) {
    window_->SetControlText(ctl, text);
    return;
  }
  // Stored before the services are told, as their calls carry no text and the member must be
  // current by then.
  box = text;
  window_->SetControlText(ctl, box);
  switch (ctl) {
    case kCtlCallBox: s_.digital->SyncRttyCallBox(); s_.network->SendSubOpCall(); break;
    case kCtlNumberBox: s_.digital->SyncRttyRcvdBox(); s_.network->SendSubOpMy(); break;
    case kCtlSentBox: s_.digital->SyncRttySentBox(); s_.network->SendSubOpUr(); break;
    default: break;
  }
}

// The window shows this text already, so it is stored and not written back. The J mode case is the
// exception, as it changes what was typed.
void CEntryView::OnBoxTextChanged(int ctl, const std::string& text) {
  switch (ctl) {
    case kCtlCallBox:
      call_ = text;
      // No search is started while the network's sub-operator client is open, even if the partial
      // window is.
      if (s_.dupe->IsPartialWindowOpen() && !s_.network->IsSubOpClientOpen())
        s_.dupe->StartPartialSearch(Call());
      // J mode: a call beginning with 7 or 8 is typed over the default "J".
      if (state_.jMode && (call_ == "J7" || call_ == "J8")) {
        // "J7" becomes "7". The focus is set again because the text under the cursor was replaced.
        call_.erase(0, 1);
        window_->SetControlText(kCtlCallBox, call_);
        window_->MoveFocus(kCtlCallBox, -1, -1);
      }
      s_.digital->SyncRttyCallBox();
      s_.network->SendSubOpCall();
      break;
    case kCtlNumberBox:
      rcvd_ = text;
      // Only with an empty Call box does the received exchange fill the partial list; once a call
      // is typed, the list belongs to the search by call.
      if (settings_.dispMyRstPart == 1 && s_.dupe->IsPartialWindowOpen() && !s_.network->IsSubOpClientOpen() &&
          call_.empty())
        s_.dupe->FillPartialListByExchange(Rcvd());
      s_.digital->SyncRttyRcvdBox();
      s_.network->SendSubOpMy();
      break;
    case kCtlSentBox:
      sent_ = text;
      s_.digital->SyncRttySentBox();
      s_.network->SendSubOpUr();
      break;
    case kCtlRemarks:
      remarks_ = text;
      break;
    default:
      break;
  }
}

void CEntryView::OnBoxFocused(int ctl) {
  switch (ctl) {
    case kCtlCallBox:
      state_.currentBox = kBoxCall;
      // With this option a running station that returns to the Call box at DE (2) goes back to UR
      // (1), so the next step is the exchange again.
      if (state_.runMode && state_.runButtonState == 2 && settings_.runReturnF6 == 1) state_.runButtonState = 1;
      break;
    case kCtlNumberBox: state_.currentBox = kBoxNumber; break;
    case kCtlSentBox: state_.currentBox = kBoxSent; break;
    case kCtlCount:
      // In this and the button-like boxes below, the focus leaves before the command runs. A box
      // that kept it would gain no new focus at the next click and the command would not run
      // again.
      FocusCallBox();
      s_.multi->OnViewPoints(false);
      break;
    case kCtlBand:
      // The band box acts as a button: the focus goes back to the Call box and the band
      // picker opens.
      FocusCallBox();
      // The focus still moves away when no pickers are linked; only the band selection is left
      // out.
      if (links_.pickers) OnBandSelect();
      break;
    // So do the small boxes.
    case kCtlEndTimerField:
      FocusCallBox();
      if (links_.showEndTimer) links_.showEndTimer();
      break;
    case kCtlPartialFileBox:
      FocusCallBox();
      if (links_.openPartialFile) links_.openPartialFile();
      break;
    case kCtlSentNumberBox:
      FocusCallBox();
      if (links_.setSentNumbers) links_.setSentNumbers();
      break;
    case kCtlRemarkSetBox:
      FocusCallBox();
      remarkButtons_.OnRemarkButtonSettings();
      break;
    case kCtlMultiBox:
      FocusCallBox();
      if (links_.multiBoxFocus) links_.multiBoxFocus();
      break;
    default: break;
  }
}

// ---------------------------------------------------------------- focus and defaults

namespace {
// Position of the first blank or '.', or npos.
std::size_t UncopiedAt(const std::string& text) { return text.find_first_of(" ."); }
}  // namespace

// The first blank or '.' marks a character not copied yet, and its range is passed so that it can
// be typed over: "JA1.BC" gives 3 and 4. Without one, -1 and -1 are passed for no range.
void CEntryView::FocusCallBox() {
  state_.currentBox = kBoxCall;
  const std::size_t at = UncopiedAt(call_);
  if (at != std::string::npos)
    window_->MoveFocus(kCtlCallBox, static_cast<int>(at), static_cast<int>(at) + 1);
  else
    window_->MoveFocus(kCtlCallBox, -1, -1);
}

// Same rule as for the Call box; "599 25" gives 3 and 4 for the blank after the report.
void CEntryView::FocusNumberBox() {
  state_.currentBox = kBoxNumber;
  const std::size_t at = UncopiedAt(rcvd_);
  if (at != std::string::npos)
    window_->MoveFocus(kCtlNumberBox, static_cast<int>(at), static_cast<int>(at) + 1);
  else
    window_->MoveFocus(kCtlNumberBox, -1, -1);
}

// The sent box is focused without a search for a blank or '.', since its text is the operator's
// own.
void CEntryView::RefocusCurrentBox() {
  if (state_.currentBox == kBoxCall) FocusCallBox();
  else if (state_.currentBox == kBoxNumber) FocusNumberBox();
  else window_->MoveFocus(kCtlSentBox, -1, -1);
}

void CEntryView::ClearCallBox() { SetBoxText(kCtlCallBox, state_.jMode ? "J" : ""); }

std::string CEntryView::DefaultReport(ModeCode mode) const { return IsPhoneMode(mode) ? "59" : "599"; }

// The report follows state_.mode, so a caller that changes the mode must do so first. In a contest
// without reports, or with the option off, the box is emptied.
void CEntryView::ResetNumberBox() {
  std::string text;
  if (settings_.myRst599 == 1 && !s_.contest->IsNoReportContest()) text = DefaultReport(state_.mode);
  SetBoxText(kCtlNumberBox, text);
}

// The first 2 (phone) or 3 characters become the mode's default report; a shorter text ends there.
void CEntryView::ApplyReportPrefix(std::string& text, ModeCode mode) const {
  // In CW "5NN 25" becomes "599 25", and "5", being shorter than the report, becomes "599".
  const std::string report = DefaultReport(mode);
  if (text.size() < report.size()) text = report;
  else text.replace(0, report.size(), report);
}

void CEntryView::EnsureSentReportPrefix() {
  if (settings_.urRst599 != 1 || s_.contest->IsNoReportContest() || IsWsjtMode(state_.mode)) return;
  std::string text = sent_;
  ApplyReportPrefix(text, state_.mode);
  // An unchanged text is not set again, which spares the digital and network services a needless
  // update.
  if (text != sent_) SetBoxText(kCtlSentBox, text);
}

// ---------------------------------------------------------------- band and mode

void CEntryView::BandChanged(BandCode oldBand, int antennaFlag) {
  // state_.band must hold the new band when this is called. The caption is written even if the
  // band is the same; all further steps need a real change.
  window_->SetControlText(kCtlBand, BandText(state_.band, settings_.band18MHz != 0));
  if (state_.band == oldBand) return;
  s_.scoring->RecalcBandPoints(state_.band);
  s_.multi->MultiCaptionDispatch(state_.band);
  RefreshAllWindows();
  FocusCallBox();
  // The save has to come before the set: in the other order, the exchange stored under the old
  // band would be the one just set.
  s_.contest->SaveSentExchangeForBand(oldBand);
  s_.contest->SetSentExchange(0);
  if (s_.ini) s_.ini->WriteInt("CurrentData", "Frequency", state_.band);
  // This only warns. The band stays changed, and the steps below run once the message is closed.
  if (tenMinute_.BandChangeBreaks(state_.band)) {
    s_.box->Show(J("バンド切替後10分経過していません。\r\nルール違反です！！"), "", MB_OK | MB_ICONEXCLAMATION);
  }
  s_.cluster->ReloadBandMaps();
  s_.cluster->UpdateSkimmerSameBandLine(-1);
  s_.cluster->SkipSkimmerScanOnMyBand();
  if (s_.dupe->IsPartialWindowOpen()) s_.dupe->StartPartialSearch(Call());
  // The antennas are switched only on request, so a caller can change the band and leave them as
  // they are.
  if (antennaFlag == 1) s_.station->SelectAntennasForBand(state_.band);
  s_.cluster->SendTelnetBandChangeCommand(state_.band);
}

namespace {

// True when the text is the report alone or the report and a blank ("599", "599 25"): a box
// already in that mode's shape.
bool HoldsReport(const std::string& text, const std::string& report) {
  // The character after the report decides between the two forms. "599 25" begins with "59" but
  // goes on with '9', so it does not count as holding the phone report, while "59 25" does.
  return text.rfind(report, 0) == 0 && (text.size() == report.size() || text[report.size()] == ' ');
}

}  // namespace

void CEntryView::ChangeMode(ModeCode newMode, ModeCode callerOldMode, int refocus) {
  // Every mode change of the form comes here. The boxes hold the reports of the current mode:
  // they are converted from it, once, whatever mode the caller saw before (a rig report or
  // another path may have changed it since, and converted them already); a box that already
  // holds the new mode's report is left as it is.
  (void)callerOldMode;
  const ModeCode oldMode = state_.mode;
  // The work is done on copies cut to the box lengths, and both are written back at the end, after
  // the new mode is set.
  std::string rcvd = Rcvd();
  std::string sent = Sent();
  const std::string newReport = DefaultReport(newMode);
  // Puts the old mode's report in front first, so that the conversion below recognises it. From CW
  // to phone, "5NN 25" becomes "599 25" here and "59 25" there.
  if (settings_.urRst599 == 1 && !s_.contest->IsNoReportContest() && !IsWsjtMode(oldMode) &&
      !HoldsReport(sent, newReport))
    ApplyReportPrefix(sent, oldMode);
  // Only a box that starts with the old mode's default report is converted.
  const std::string oldReport = DefaultReport(oldMode);
  // From phone to CW "59 12" becomes "599 12". A box already holding "599 12" is skipped, as a
  // second conversion would make it "5999 12", and a box without the old report stays unchanged.
  for (std::string* box : {&rcvd, &sent})
    if (box->rfind(oldReport, 0) == 0 && !HoldsReport(*box, newReport)) ConvertReportForMode(oldMode, newMode, *box);
  // Set before the refreshes and ShowModeText, which have to see the new mode.
  state_.mode = newMode;
  if (s_.ini) s_.ini->WriteInt("CurrentData", "Mode", newMode);
  if (newMode != oldMode) {
    // In this contest the points are recalculated for 28 MHz whatever band is current. Contests
    // not named in these branches need no new points or captions after a mode change.
    if (state_.contest == kContestArrl10m) {
      s_.scoring->RecalcBandPoints(kBand28);
      s_.multi->MultiCaptionDispatch(state_.band);
      RefreshAllWindows();
    } else if (state_.contest == kContestCroatianDx) {
      RefreshAllWindows();
    } else if (state_.contest == kContestAustralianShires) {
      s_.scoring->RecalcBandPoints(state_.band);
      s_.multi->MultiCaptionDispatch(state_.band);
      RefreshAllWindows();
    }
    s_.cluster->ReloadBandMaps();
  }
  // Both boxes are written even when the mode is the same, so text beyond the box length is
  // dropped here.
  SetBoxText(kCtlNumberBox, rcvd);
  SetBoxText(kCtlSentBox, sent);
  ShowModeText();
  // Any box other than the Call box leads to the number box, the sent box included.
  if (refocus == 1) {
    if (state_.currentBox == kBoxCall) FocusCallBox();
    else FocusNumberBox();
  }
}

void CEntryView::ShowModeText() {
  // In CW with this option the speed display takes over, and the early return keeps the mode name
  // from being written after it.
  if (state_.mode == kModeCW && settings_.cwWpm == 1) {
    sending_.ShowCwSpeed();
    return;
  }
  window_->SetControlText(kCtlMode, ModeText(state_.mode));
}

// ---------------------------------------------------------------- status

void CEntryView::ShowStatus(const std::string& text, StatusColour colour) {
  status_ = text;
  // The flag follows the colour and not the words, so a status counts as a dupe only if it was
  // shown with the dupe colour.
  statusShowsDupe_ = colour == StatusColour::Dupe ? 1 : 0;
  window_->SetStatus(kCtlStatus, status_, colour);
}

void CEntryView::ClearFoundState() {
  workedBeforeText_.clear();
  s_.dupe->ClearLastFound();
}

// ---------------------------------------------------------------- cancel and undo

void CEntryView::SetCqState(int state) {
  state_.runButtonState = state;
  // Values other than 1 and 2 show "CQ". The caption is kept so that a newly attached window can
  // show it.
  cqCaption_ = state == 1 ? "UR" : state == 2 ? "DE" : "CQ";
  window_->SetControlText(kCtlCq, cqCaption_);
}

void CEntryView::OnCancelButton() {
  // The call, the exchange and the run state must be read before the steps below clear them.
  const std::string call = Call();
  // A slot with an empty call counts as unused in OnUndoEntry, so a cancel without a call stores
  // nothing and leaves the undo position alone.
  if (!call.empty()) {
    EntryUndoRing::Slot& slot = undo_.entries[static_cast<std::size_t>(undo_.write)];
    slot.call = call;
    slot.rcvd = Rcvd();
    // One value serves the whole ring: an undo brings back the run state of the latest stored
    // cancel, whichever slot it takes.
    undo_.savedRunState = state_.runButtonState;
    undo_.write = (undo_.write + 1) % 8;
    // The write position is one past the newest slot and reading steps back before it looks. After
    // storing in slot 3 both stand at 4, and the first undo reads slot 3.
    undo_.read = undo_.write;
    undo_.justStored = 1;
  }
  ClearCallBox();
  lines_.ClearStatus2();
  s_.dupe->ClearPartialHighlight();
  s_.station->ResetShownEntity();
  ResetNumberBox();
  FocusCallBox();
  SetCqState(0);
  s_.digital->SetSequenceState(0);
  SetBoxText(kCtlRemarks, "");
  s_.keyer->OnEntryCancelled();
  ShowStatus("", StatusColour::Normal);
  EnsureSentReportPrefix();
  s_.digital->ClearRttyCallBoxes();
  s_.cluster->ClearCopyBar();
}

void CEntryView::OnUndoEntry() {
  // Adding 7 modulo 8 is one step back without a negative value: 0 goes to 7.
  undo_.read = (undo_.read + 7) % 8;
  // Skips unused slots. The count of 8 ends the search when the ring is empty, and the call is
  // then tested again below.
  for (int i = 0; i < 8 && undo_.entries[static_cast<std::size_t>(undo_.read)].call.empty(); ++i)
    undo_.read = (undo_.read + 7) % 8;
  const EntryUndoRing::Slot& slot = undo_.entries[static_cast<std::size_t>(undo_.read)];
  if (!slot.call.empty()) {
    // Being at the newest slot again means that the undo has gone round. With write at 4 that slot
    // is 3; the first undo after a cancel also reads it, but justStored then keeps the message
    // away. The entry is restored in both cases.
    if ((undo_.read + 1) % 8 == undo_.write && !undo_.justStored)
      s_.box->Show(J("undoバッファの最後に到達しましたので、最初に戻ります。"), "", MB_OK | MB_ICONEXCLAMATION);
    SetBoxText(kCtlCallBox, slot.call);
    SetBoxText(kCtlNumberBox, slot.rcvd);
    undo_.justStored = 0;
    SetCqState(undo_.savedRunState);
  }
  FocusCallBox();
}

void CEntryView::TakeBackQtcOnlyQso() {
  QsoList& log = s_.doc->Log();
  // Only the last QSO of the log is looked at; if its remarks are not of this kind, nothing
  // changes.
  if (log.empty() || !s_.logio->IsQtcOnlyRemark(log.back().GetRemarks())) return;
  // The copy carries the sent text across the calls below, so the box ends as it began whatever
  // they put into it.
  const std::string sent = sent_;
  registration_.TakeBackLastQso();
  ClearCallBox();
  ResetNumberBox();
  SetBoxText(kCtlSentBox, sent);
}

// The qualifier picks the free function, which the member of the same name would otherwise hide.
void CEntryView::AppendTxMark() { SetBoxText(kCtlRemarks, qbx::AppendTxMark(remarks_, settings_.multiTwoTx)); }

void CEntryView::RefreshAllWindows() {
  s_.multi->RefreshAllWindows();
  // The analysis windows and the frequency list are optional links and are passed over when
  // absent.
  if (links_.analysis) links_.analysis->PostAll();
  if (links_.freqList) links_.freqList->RefreshBandMaps();
}

void CEntryView::ClearTenMinuteTimer() {
  tenMinute_.Clear();
  // The repaint follows the clearing, so the window draws the cleared timer.
  if (links_.repaintTenMinuteWindow) links_.repaintTenMinuteWindow();
}

bool CEntryView::Ask(const std::string& utf8Text, bool noDefault) {
  // With noDefault the second button, No, is preselected, so a hasty Enter does not agree. Any
  // answer but Yes, a closed box included, counts as no.
  unsigned flags = MB_YESNO | MB_ICONQUESTION | (noDefault ? MB_DEFBUTTON2 : 0u);
  return s_.box->Show(J(utf8Text), "", flags) == IDYES;
}

}  // namespace qbx
