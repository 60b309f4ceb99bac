// The entry view's side of the key router: the router's state taken from the view, and each
// router command carried out by the view's operation or the component that owns it.
// Commands whose owner is not part of this program yet do nothing; each is named below.
#include "keying/MessageKeyTable.h"
#include "keying/WinKeyerLink.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "ports/IFreqList.h"
#include "view/EntryView.h"

namespace qbx {

// Builds the snapshot that RouteKey decides on, gathered afresh for each key from the view's state
// and the services it holds. It is returned by value, so what a command changes in the view while
// the key is routed does not reach this snapshot. The next key sees it.
KeyState CEntryView::MakeKeyState(KeyFocus focus) {
  // These settings are read from the ini once and reused while keySettingsRead_ stays true. An ini
  // value changed after that reaches the router only once the flag is cleared again.
  if (!keySettingsRead_) {
    keySettings_ = ReadKeySettings(*s_.ini);
    keySettingsRead_ = true;
  }
  KeyState k;
  k.settings = keySettings_;
  // Unlike the cached part, this is read at every key. It goes into the copy in k, so keySettings_
  // keeps what the first read gave. It has to come before the assignments from state_ below, which
  // would otherwise be open to overwriting.
  ReadKeyPressSettings(*s_.ini, k.settings);
  // The view's own copies of the entry switches win.
  k.settings.jMode = state_.jMode;
  k.settings.freqInputEnable = state_.freqInputEnable;
  k.settings.rigOn = state_.rigControl;
  k.currentBox = state_.currentBox;
  k.focus = focus;
  k.runMode = state_.runMode;
  k.spEnter = state_.spEnterMode;
  k.contest = state_.contest;
  k.mode = state_.mode;
  k.band = state_.band;
  k.runButtonState = state_.runButtonState;
  k.cqRepeatOn = runs_.CqRepeat().on;
  // Mode 0 counts as an existing SO2R setup. A negative mode means there is none.
  k.so2rExists = s_.station->So2rMode() >= 0;
  // Only the answer 1 counts as running; every other value becomes 0.
  k.mmttyRunning = s_.digital->RttyWindowInUse() == 1 ? 1 : 0;
  k.takenBackPending = registration_.TakenBack().pending;
  k.pttOn = s_.keyer->PttActive();
  k.memoPlaying = s_.keyer->IsSoundMemoPlaying();
  // With no WinKeyer linked the state reports 1, and SetWinKeyerPttCtl then has nothing to change.
  k.winKeyerPttCtl = sending_.WinKeyer() ? sending_.WinKeyer()->PttCtl() : 1;
  // The order here is the index order of pollFlags_ and of the SetPollingFlag command: 0 Yaesu, 1
  // Icom, 2 TenTec, 3 Kenwood. Reordering one side alone would switch the wrong rig's polling. A
  // null entry in pollFlags_ leaves the KeyState default in place.
  int* const polls[4] = {&k.pollYaesu, &k.pollIcom, &k.pollTenTec, &k.pollKenwood};
  for (std::size_t i = 0; i < 4; ++i) {
    if (pollFlags_[i]) *polls[i] = *pollFlags_[i];
  }
  k.subDupeExists = subDupe_ != nullptr && subDupe_->Exists();
  // Without a frequency list the VFO frequency is reported as 0.
  k.vfoFreqMhz = freqList_ ? freqList_->GetVfoRow().mhz : 0;
  const CwKeyWindowLinks& cwKeyWindow = sending_.CwKeyWindow();
  // The links are function objects that may be empty, and calling an empty std::function throws,
  // so each is tested before its call. Visibility is asked only of a window that exists, which
  // means visible implies existing in the snapshot. The band map below follows the same pattern.
  k.cwKeyWindowExists = cwKeyWindow.exists && cwKeyWindow.exists();
  k.cwKeyWindowVisible = k.cwKeyWindowExists && cwKeyWindow.visible && cwKeyWindow.visible();
  const BandMap0Links& bandMap0 = sending_.BandMap0();
  k.bandMap0Exists = bandMap0.exists && bandMap0.exists();
  k.bandMap0Visible = k.bandMap0Exists && bandMap0.visible && bandMap0.visible();
  k.freqListOpen = s_.cluster->IsFreqListOpen() != 0;
  // The selection is asked for only while the list is open, so a closed list is reported as having
  // none.
  k.freqListHasSelection = k.freqListOpen && s_.cluster->HasFreqListSelection() != 0;
  k.partialOpen = s_.dupe->IsPartialWindowOpen() != 0;
  if (k.partialOpen) {
    // An open partial window may have no selected row. The call is then left at its default, so
    // partialSelectedCall means something only together with partialHasSelection.
    if (auto pick = s_.dupe->SelectedPartialRow()) {
      k.partialHasSelection = true;
      k.partialSelectedCall = pick->call;
    }
  }
  return k;
}

// Routes one key press. RouteKey gets the event, the snapshot and a target, and carries out its
// decisions by calling Run on the target, once per command. Target is a local class, which gives
// it the access to the view's private members that this method has. It lives on the stack and
// refers to the view, so it must not be kept after RouteKey returns.
bool CEntryView::PreTranslateKey(const KeyEvent& event, KeyFocus focus) {
  struct Target : IKeyTarget {
    CEntryView& v;
    explicit Target(CEntryView& view) : v(view) {}
    // Carries out one command and answers it. A query returns a number, a text or both in the
    // KeyReply, with the unused half zero or empty. A plain command breaks out of the switch to
    // the empty reply at the end. The meaning of arg, arg2, text and text2 depends on the action.
    KeyReply Run(const KeyCommand& c) override {
      using A = KeyAction;
      switch (c.action) {
        case A::ReadCallBox: return {0, v.Call()};
        // The SO2R console.
        case A::SetSo2rCall: v.s_.station->SetSo2rCall(c.text); break;
        case A::So2rCheckSubDupe: return {v.s_.station->So2rCheckSubDupe(), {}};
        case A::InvalidateSo2rRunControl: v.s_.station->InvalidateSo2rRunControl(); break;
        case A::ReadSentBox: return {0, v.Sent()};
        case A::ReadRcvdBox: return {0, v.Rcvd()};
        // The reply is the index of the abbreviation, or -1 when none matches. A result of 1 with
        // index 3 replies 3; any other result replies -1, whatever was written to index. The
        // condition is evaluated before index is read, so the value returned is the one the search
        // has set.
        case A::FindCwAbbreviation: {
          int index = -1;
          return {v.s_.keyer->FindCwAbbreviation(c.text, index) == 1 ? index : -1, {}};
        }
        case A::FocusCallBox: v.FocusCallBox(); break;
        case A::FocusNumberBox: v.FocusNumberBox(); break;
        // The pair -1, -1 stands for the caret behind the text instead of a selected range, as in
        // the other commands named "AtEnd".
        case A::FocusSentBoxAtEnd: v.window_->MoveFocus(kCtlSentBox, -1, -1); break;
        case A::FocusRemarksBoxAtEnd: v.window_->MoveFocus(kCtlRemarks, -1, -1); break;
        // Changes just the view's record of the current box. The keyboard focus stays where it is,
        // so moving it takes a Focus command as well.
        case A::SetCurrentBox: v.state_.currentBox = c.arg; break;
        case A::SetCallBox: v.SetBoxText(kCtlCallBox, c.text); break;
        // The text goes in first, because the end the caret moves to is the end of the new text.
        case A::SetCallBoxCaretAtEnd:
          v.SetBoxText(kCtlCallBox, c.text);
          v.window_->MoveFocus(kCtlCallBox, -1, -1);
          break;
        case A::ClearCallBox: v.ClearCallBox(); break;
        case A::ResetNumberBox: v.ResetNumberBox(); break;
        case A::EnsureSentReportPrefix: v.EnsureSentReportPrefix(); break;
        case A::ClearRemarksBox: v.SetBoxText(kCtlRemarks, ""); break;
        case A::SetSentBox: v.SetBoxText(kCtlSentBox, c.text); break;
        case A::ClearStatusLine: v.ShowStatus("", StatusColour::Normal); break;
        // Notices go straight to the kCtlStatus2 field, while ClearStatusLine above works through
        // ShowStatus.
        case A::ShowNotice: v.window_->SetStatus(kCtlStatus2, c.text, StatusColour::Normal); break;
        case A::WarningBeep: v.window_->Beep(); break;
        case A::SetRunButtonState: v.SetCqState(c.arg); break;
        case A::SetRunMode: v.state_.runMode = c.arg; break;
        // The mode is kept in two places: state_ serves the next MakeKeyState, and the ini entry
        // holds the value outside the running view. Changing one without the other would let them
        // drift apart.
        case A::SetSpEnterMode:
          v.state_.spEnterMode = c.arg;
          v.s_.ini->WriteInt("CurrentData", "SendEnterSP", c.arg);
          break;
        // c.arg is a set of modifier bits here. Ctrl becomes the first flag and Shift the second,
        // and both may be set. Other bits are dropped.
        case A::OnEnterKey:
          v.OnEnterKey({(c.arg & kModCtrl) != 0, (c.arg & kModShift) != 0});
          break;
        case A::OnCancelButton: v.OnCancelButton(); break;
        case A::ClearAndStopSending: v.runs_.ClearAndStopSending(); break;
        case A::OnRegisterButton: v.OnRegisterButton(); break;
        case A::RegisterFlaggedQso: v.RegisterFlaggedQso(c.arg, c.arg2); break;
        case A::TakeBackLastQso: v.TakeBackLastQso(); break;
        case A::ReRegisterTakenBackQso: v.ReRegisterTakenBackQso(); break;
        case A::TakeBackQtcOnlyQso: v.TakeBackQtcOnlyQso(); break;
        // The QTC window and its traffic file.
        case A::OpenQtcWindow: v.s_.tools->OpenQtcWindow(); break;
        // The character travels as an int in c.arg and is narrowed back here, for example 65 to
        // 'A'.
        case A::CollectQtcLines: v.s_.tools->CollectQtcLines(static_cast<char>(c.arg)); break;
        case A::GetLastQsoCall: return {0, v.s_.tools->GetLastQsoCall()};
        case A::CountQtcSentTo: return {static_cast<int>(v.s_.tools->CountQtcSentTo(c.text)), {}};
        case A::SetQtcGroupSerialToNext: v.s_.tools->SetQtcGroupSerialToNext(); break;
        case A::FillQtcList: v.s_.tools->FillQtcList(c.arg); break;
        case A::UpdateQtcCaption: v.s_.tools->UpdateQtcCaption(c.arg); break;
        case A::GetPreparedQtcLines: return {v.s_.tools->GetPreparedQtcLines(), {}};
        case A::SetPreparedQtcLines: v.s_.tools->SetPreparedQtcLines(c.arg); break;
        case A::SetQtcSendButtonText: v.s_.tools->SetQtcSendButtonText(c.text); break;
        case A::SetQtcLineIndex: v.s_.tools->SetQtcLineIndex(c.arg); break;
        case A::FocusQtcSendButton: v.s_.tools->FocusQtcSendButton(); break;
        case A::SetQtcMessage: v.s_.tools->SetQtcMessage(c.text); break;
        case A::CheckDupeAndShow: v.CheckDupeAndShow(0, 0, 1, 0); break;
        // The focus goes back to the current box after the abbreviation is sent, so that typing
        // carries on there.
        case A::SendCwAbbreviation:
          v.s_.keyer->SendCwAbbreviation(c.arg);
          v.RefocusCurrentBox();
          break;
        case A::OnSendNr: v.sending_.SendMessageKey(MessageKey::kNr); break;
        // The RTTY number goes out through the digital service, which takes the sender as a plain
        // int. The OnSendNr command above uses the view's own message keys.
        case A::SendRttyNr: v.s_.digital->SendRttyMessage(static_cast<int>(RttySender::kNr)); break;
        case A::SendRttyCallQ: v.sending_.SendRttyCallQ(); break;
        case A::SetCqFreqMarker: v.runs_.SetCqFreqMarker(); break;
        case A::RttyQsoSequence: v.s_.digital->RttyQsoSequence(); break;
        case A::UpdateRttyCqButton: v.s_.digital->UpdateRttyCqButton(); break;
        case A::PlayVoiceMessage: v.sending_.PlayVoiceMessage(c.arg); break;
        case A::StopVoiceMessage: v.s_.keyer->StopVoiceMessage(); break;
        case A::TakeSoundMemo: return {v.s_.keyer->TakeSoundMemo(), {}};
        case A::PlaySoundMemo: v.s_.keyer->PlaySoundMemo(c.arg); break;
        case A::PlayRigVoiceMemory: v.s_.rig->PlayRigVoiceMemory(c.arg); break;
        case A::SetRigFrequencyText: v.s_.rig->SetRigFrequencyText(c.text); break;
        case A::QsyRig: v.s_.rig->QsyRig(c.text, c.text2, 1); break;
        case A::StepRigFrequency: v.s_.rig->StepRigFrequency(c.arg); break;
        case A::SetRigVfo: v.s_.rig->SetRigVfo(c.arg); break;
        case A::SendUserRigCommand: v.s_.rig->SendUserRigCommand(c.arg); break;
        case A::CycleActiveRig: v.s_.rig->CycleActiveRig(); break;
        case A::ToggleRigOutRts: v.s_.station->ToggleRigOutRts(); break;
        case A::ShowEntityBearing: v.s_.station->ShowEntityBearing(); break;
        case A::ShowGridBearing: v.s_.station->ShowGridBearing(); break;
        case A::GoToPresetFrequency: v.s_.rig->GoToPresetFrequency(); break;
        case A::AddRigFreqToFreqList: v.s_.rig->AddRigFreqToFreqList(c.text, c.arg, c.text2); break;
        // c.arg is the new band and is stored before BandChanged runs, so code there that reads
        // state_.band sees the new value. c.arg2 is handed to BandChanged as its band argument.
        case A::SetBand: {
          v.state_.band = static_cast<BandCode>(c.arg);
          v.BandChanged(static_cast<BandCode>(c.arg2), 1);
          break;
        }
        // In contrast to SetBand, state_.mode is not written here; both mode codes are left to
        // ChangeMode.
        case A::ChangeMode: v.ChangeMode(static_cast<ModeCode>(c.arg), static_cast<ModeCode>(c.arg2), 1); break;
        case A::UpdateMainFrameTitle: v.UpdateMainFrameTitle(); break;
        case A::OnSendCq: v.runs_.OnSendCq(); break;
        case A::SendUr: v.sending_.SendUr(c.arg); break;
        case A::OnAbortSending: v.runs_.OnAbortSending(); break;
        case A::StopAllSending: v.sending_.StopAllSending(); break;
        case A::OnCqButton: v.runs_.OnCqButton(); break;
        case A::OnCqRepeat: v.runs_.OnCqRepeat(); break;
        case A::StopCqRepeat: v.runs_.StopCqRepeat(); break;
        case A::OnSendMy: v.sending_.SendMessageKey(MessageKey::kMy); break;
        case A::OnSendB4: v.sending_.SendMessageKey(MessageKey::kB4); break;
        case A::OnSendTu: v.sending_.SendMessageKey(MessageKey::kTu); break;
        case A::OnSendCw1: v.sending_.SendMessageKey(MessageKey::kCw1); break;
        case A::OnSendCw2: v.sending_.SendMessageKey(MessageKey::kCw2); break;
        case A::OnSendCw3: v.sending_.SendMessageKey(MessageKey::kCw3); break;
        case A::OnSendCw4: v.sending_.SendMessageKey(MessageKey::kCw4); break;
        case A::SendCw5: v.sending_.SendMessageKey(MessageKey::kCw5); break;
        case A::SendCw6: v.sending_.SendMessageKey(MessageKey::kCw6); break;
        case A::SendCw7: v.sending_.SendMessageKey(MessageKey::kCw7); break;
        case A::SendCw8: v.sending_.SendMessageKey(MessageKey::kCw8); break;
        case A::OnCwSpeedToggle:
          v.s_.keyer->OnCwSpeedToggle();
          break;
        case A::OnCwFaster:
          v.s_.keyer->OnCwFaster();
          break;
        case A::OnCwSlower:
          v.s_.keyer->OnCwSlower();
          break;
        case A::SetCwSpeed:
          v.s_.keyer->SetCwSpeed(c.arg);
          break;
        case A::KeyerPttOn: v.s_.keyer->KeyerPttOn(); break;
        // A view without a timer service drops the command. c.arg is the timer's id, the same one
        // KillViewTimer takes.
        case A::SetViewTimer:
          if (v.viewTimers_) v.viewTimers_->SetTimer(c.arg, c.arg2);
          break;
        case A::SetPollingFlag:
          // The index is checked before the cast to size_t, which would turn -1 into a huge
          // number. The write goes through the pointer to the flag itself, so the next
          // MakeKeyState reads it back. For example arg 1 with arg2 0 clears the Icom flag, while
          // arg 4 or a null entry changes nothing.
          if (c.arg >= 0 && c.arg < 4 && v.pollFlags_[static_cast<std::size_t>(c.arg)])
            *v.pollFlags_[static_cast<std::size_t>(c.arg)] = c.arg2;
          break;
        case A::ReopenLostRigPorts:
          // Each port has its own reopen function, and entries that are empty are skipped.
          for (const auto& reopen : v.reopenLostPorts_)
            if (reopen) reopen();
          break;
        case A::KillViewTimer:
          if (v.viewTimers_) v.viewTimers_->KillTimer(c.arg);
          break;
        case A::StartPttTail: v.s_.keyer->StartPttTail(); break;
        case A::SetWinKeyerPttCtl:
          // The link is looked up at each command, since it may be null. The three WinKeyer
          // commands do nothing without it.
          if (WinKeyerLink* wk = v.sending_.WinKeyer()) wk->SetPttCtl(c.arg);
          break;
        case A::WinKeyerSetPinConfig:
          if (WinKeyerLink* wk = v.sending_.WinKeyer()) wk->WinKeyerSetPinConfig();
          break;
        case A::WinKeyerSetPtt:
          if (WinKeyerLink* wk = v.sending_.WinKeyer()) wk->WinKeyerSetPtt(c.arg);
          break;
        case A::TakeCopiedBandmapCall: v.s_.cluster->TakeCopiedBandmapCall(c.arg); break;
        case A::SelectPrevPartialRow: v.SelectPrevPartialRow(); break;
        case A::SelectNextPartialRow: v.SelectNextPartialRow(c.arg); break;
        case A::SetSubDupeCall:
          if (v.subDupe_) v.subDupe_->SetCall(c.text);
          break;
        // With no sub dupe object the reply is 1, not the 0 a missing answer might suggest. Just
        // the pointer is tested; whether the window exists is reported separately in the
        // snapshot's subDupeExists.
        case A::SubDupeCheckDupe: return {v.subDupe_ ? v.subDupe_->CheckDupe() : 1, {}};
        // The six remark commands share OnRemarkButton and differ in the index, 0 to 5 in the
        // order listed here. The numbers have to match the buttons that method knows.
        case A::OnRemarkQsl: v.OnRemarkButton(0); break;
        case A::OnRemarkJarl: v.OnRemarkButton(1); break;
        case A::OnRemarkQrp: v.OnRemarkButton(2); break;
        case A::OnRemarkMobile: v.OnRemarkButton(3); break;
        case A::OnRemarkCallQuery: v.OnRemarkButton(4); break;
        case A::OnRemarkMultiQuery: v.OnRemarkButton(5); break;
        case A::FocusCwKeyWindowText:
          // An empty link means there is no such window to act on, and the command is passed over.
          // The same holds for destroy, open and the band map's focus.
          if (v.sending_.CwKeyWindow().focusText) v.sending_.CwKeyWindow().focusText();
          break;
        case A::DestroyCwKeyWindow:
          if (v.sending_.CwKeyWindow().destroy) v.sending_.CwKeyWindow().destroy();
          break;
        case A::OnKeyboardCwWindow:
          if (v.sending_.CwKeyWindow().open) v.sending_.CwKeyWindow().open();
          break;
        case A::StepSentNumber: v.s_.contest->StepSentNumber(c.arg); break;
        case A::StepReceivedNumber: v.s_.contest->StepReceivedNumber(c.arg); break;
        case A::TakeFreqListSelection: v.s_.cluster->TakeFreqListSelection(); break;
        case A::ClearPendingWorkedBefore: v.workedBeforeText_.clear(); break;
        case A::RegisterModeTooltip: v.window_->SetControlToolTip(kCtlMode, c.text); break;
        // Qt shows the form's tooltips by itself: nothing to relay.
        case A::RelayToTooltip: break;
        case A::CloseImeSaveState:
          // The input method is closed on the call box when that is the current box; any other box
          // leads to the number box.
          v.window_->CloseInputMethod(v.state_.currentBox == kBoxCall ? kCtlCallBox : kCtlNumberBox);
          break;
        // The keyer tells this view already; there is no other owner to hand it to.
        case A::SetKeyerOwnerForPttKey: break;
        // The "速" button shows the speed toggle; the title refresh sets it.
        case A::InvalidateToolbar: v.UpdateMainFrameTitle(); break;
        // The run box keeps its colour in run mode; the form's colours repaint it.
        case A::InvalidateRunBox: break;
        case A::FocusBandMap0:
          if (v.sending_.BandMap0().focus) v.sending_.BandMap0().focus();
          break;
        // The frequency list: its window's spot table.
        case A::SelectPrevFreqListRow: v.s_.cluster->SelectPrevFreqListRow(); break;
        case A::SelectNextFreqListRow: v.s_.cluster->SelectNextFreqListRow(); break;
        // The RTTY terminal window's call candidates.
        case A::TakeRttyCallCandidate: v.s_.digital->TakeRttyCallCandidate(); break;
        // The alternate-CQ console (its menu item stays disabled, so it never exists).
        case A::SetAltCqButtonsStopped:
        // An action without a case of its own ends here too and is silently ignored. With a
        // default label, compilers commonly give no warning about an enumerator that is missing
        // from the switch, so a new KeyAction needs its case added by hand.
        default: break;
      }
      return {};
    }
  } target(*this);
  // The snapshot is complete before RouteKey starts, so no command can run while it is still being
  // taken.
  return RouteKey(event, MakeKeyState(focus), target);
}

}  // namespace qbx
