// The entry form's side of the key router: the router's state taken from the form, and each
// router command carried out by the form's operation or the component that owns it.
// Commands whose owner is not part of this program yet do nothing; each is named below.
#include "view/EntryKeys.h"

#include "dupe/SubDupeWindowModel.h"
#include "keying/MessageKeyTable.h"
#include "keying/WinKeyerLink.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "ports/IFreqList.h"
#include "ports/IStation.h"
#include "view/EntryState.h"
#include "view/IEntryForm.h"
#include "view/IEntryWindow.h"
#include "view/MessageSending.h"
#include "view/QsoRegistration.h"
#include "view/RunControl.h"

namespace qbx {

// Builds a fresh snapshot for each key from the cached settings, the entry state and the services.
// Optional parts that are absent give a fixed value or leave the KeyState default, so the router
// needs no null checks of its own.
KeyState EntryKeys::MakeKeyState(KeyFocus focus) {
  if (!keySettingsRead_) {
    keySettings_ = ReadKeySettings(*s_.ini);
    keySettingsRead_ = true;
  }
  KeyState k;
  k.settings = keySettings_;
  // Read from the settings file at every key, into the copy and not the cache, so a change to
  // these settings works without ReloadKeySettings. It must come before the assignments below,
  // which replace some of the values with the form's own.
  ReadKeyPressSettings(*s_.ini, k.settings);
  // The form's own copies of the entry switches win.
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
  // Mode 0 already counts as an SO2R station; only a negative mode means there is none.
  k.so2rExists = s_.station->So2rMode() >= 0;
  k.mmttyRunning = s_.digital->RttyWindowInUse() == 1 ? 1 : 0;
  k.takenBackPending = registration_.TakenBack().pending;
  k.pttOn = s_.keyer->PttActive();
  k.memoPlaying = s_.keyer->IsSoundMemoPlaying();
  // With no WinKeyer connected the router sees PTT control as 1, the same value it would get from
  // a keyer that has it on 1.
  k.winKeyerPttCtl = sending_.WinKeyer() ? sending_.WinKeyer()->PttCtl() : 1;
  // The order must match SetRigPollFlags: 0 Yaesu, 1 ICOM, 2 TenTec, 3 Kenwood. A switch that was
  // not supplied leaves its KeyState field at the default.
  int* const polls[4] = {&k.pollYaesu, &k.pollIcom, &k.pollTenTec, &k.pollKenwood};
  for (std::size_t i = 0; i < 4; ++i) {
    if (pollFlags_[i]) *polls[i] = *pollFlags_[i];
  }
  k.subDupeExists = links_.subDupe != nullptr && links_.subDupe->Exists();
  k.vfoFreqMhz = links_.freqList ? links_.freqList->GetVfoRow().mhz : 0;
  const CwKeyWindowLinks& cwKeyWindow = sending_.CwKeyWindow();
  // The window hooks may be unset, which counts as no window. Visibility is asked only once the
  // window is known to exist, so visible without exists cannot occur in the snapshot; the band map
  // below follows the same rule.
  k.cwKeyWindowExists = cwKeyWindow.exists && cwKeyWindow.exists();
  k.cwKeyWindowVisible = k.cwKeyWindowExists && cwKeyWindow.visible && cwKeyWindow.visible();
  const BandMap0Links& bandMap0 = sending_.BandMap0();
  k.bandMap0Exists = bandMap0.exists && bandMap0.exists();
  k.bandMap0Visible = k.bandMap0Exists && bandMap0.visible && bandMap0.visible();
  k.freqListOpen = s_.cluster->IsFreqListOpen() != 0;
  // The selection is asked for only while the list is open, so a closed list reports none.
  k.freqListHasSelection = k.freqListOpen && s_.cluster->HasFreqListSelection() != 0;
  k.partialOpen = s_.dupe->IsPartialWindowOpen() != 0;
  if (k.partialOpen) {
    // An open partial window may have no row selected; the flag and the call are then both left at
    // their defaults, and the router must test the flag before using the call.
    if (auto pick = s_.dupe->SelectedPartialRow()) {
      k.partialHasSelection = true;
      k.partialSelectedCall = pick->call;
    }
  }
  return k;
}

// Carries out the router's commands on behalf of EntryKeys. Being a nested class it reaches the
// private members directly, and it holds only a reference, so it must not outlive the keys object;
// PreTranslateKey creates one for each key.
class EntryKeys::Target : public IKeyTarget {
 public:
  explicit Target(EntryKeys& keys) : k(keys) {}
  // One command in, one reply out. Queries return at once with a number or a text in the reply,
  // while actions break out of the switch and share the empty reply at the end. The meaning of
  // arg, arg2, text and text2 depends on the action.
  KeyReply Run(const KeyCommand& c) override {
    using A = KeyAction;
    switch (c.action) {
      case A::ReadCallBox: return {0, k.form_.ReadBox(kCtlCallBox)};
      // The SO2R console.
      case A::SetSo2rCall: k.s_.station->SetSo2rCall(c.text); break;
      case A::So2rCheckSubDupe: return {k.s_.station->So2rCheckSubDupe(), {}};
      case A::InvalidateSo2rRunControl: k.s_.station->InvalidateSo2rRunControl(); break;
      case A::ReadSentBox: return {0, k.form_.ReadBox(kCtlSentBox)};
      case A::ReadRcvdBox: return {0, k.form_.ReadBox(kCtlNumberBox)};
      case A::FindCwAbbreviation: {
        int index = -1;
        // The service reports success and the position separately. The reply merges them: the
        // index when an abbreviation was found, otherwise -1, because 0 can be a real index.
        return {k.s_.keyer->FindCwAbbreviation(c.text, index) == 1 ? index : -1, {}};
      }
      case A::FocusCallBox: k.form_.FocusCallBox(); break;
      case A::FocusNumberBox: k.form_.FocusNumberBox(); break;
      case A::FocusSentBoxAtEnd: k.form_.Window().MoveFocus(kCtlSentBox, -1, -1); break;
      case A::FocusRemarksBoxAtEnd: k.form_.Window().MoveFocus(kCtlRemarks, -1, -1); break;
      // Only the record of the current box changes here; moving the cursor takes one of the focus
      // commands.
      case A::SetCurrentBox: k.state_.currentBox = c.arg; break;
      case A::SetCallBox: k.form_.SetBoxText(kCtlCallBox, c.text); break;
      case A::SetCallBoxCaretAtEnd:
        // The text goes in before the focus moves, so that the caret position is taken from the
        // new text and not from the old one.
        k.form_.SetBoxText(kCtlCallBox, c.text);
        k.form_.Window().MoveFocus(kCtlCallBox, -1, -1);
        break;
      case A::ClearCallBox: k.form_.ClearCallBox(); break;
      case A::ResetNumberBox: k.form_.ResetNumberBox(); break;
      case A::EnsureSentReportPrefix: k.form_.EnsureSentReportPrefix(); break;
      case A::ClearRemarksBox: k.form_.SetBoxText(kCtlRemarks, ""); break;
      case A::SetSentBox: k.form_.SetBoxText(kCtlSentBox, c.text); break;
      case A::ClearStatusLine: k.form_.ShowStatus("", StatusColour::Normal); break;
      case A::ShowNotice: k.form_.Window().SetStatus(kCtlStatus2, c.text, StatusColour::Normal); break;
      case A::WarningBeep: k.form_.Window().Beep(); break;
      case A::SetRunButtonState: k.form_.SetCqState(c.arg); break;
      case A::SetRunMode: k.state_.runMode = c.arg; break;
      case A::SetSpEnterMode:
        // Changed in memory for the next snapshot and written to the settings file at the same
        // time, so the two stay in step.
        k.state_.spEnterMode = c.arg;
        k.s_.ini->WriteInt("CurrentData", "SendEnterSP", c.arg);
        break;
      case A::OnEnterKey:
        // The argument carries the modifier bits, which are split here into the Ctrl flag and the
        // Shift flag; with both held, both are true.
        k.form_.OnEnterKey((c.arg & kModCtrl) != 0, (c.arg & kModShift) != 0);
        break;
      case A::OnCancelButton: k.form_.OnCancelButton(); break;
      case A::ClearAndStopSending: k.runs_.ClearAndStopSending(); break;
      case A::OnRegisterButton: k.registration_.OnRegisterButton(); break;
      case A::RegisterFlaggedQso: k.registration_.RegisterFlaggedQso(c.arg, c.arg2); break;
      case A::TakeBackLastQso: k.registration_.TakeBackLastQso(); break;
      case A::ReRegisterTakenBackQso: k.registration_.ReRegisterTakenBackQso(); break;
      case A::TakeBackQtcOnlyQso: k.form_.TakeBackQtcOnlyQso(); break;
      // The QTC window and its traffic file.
      case A::OpenQtcWindow: k.s_.tools->OpenQtcWindow(); break;
      // The number in the command is a character code, narrowed back to the character the service
      // takes.
      case A::CollectQtcLines: k.s_.tools->CollectQtcLines(static_cast<char>(c.arg)); break;
      case A::GetLastQsoCall: return {0, k.s_.tools->GetLastQsoCall()};
      case A::CountQtcSentTo: return {static_cast<int>(k.s_.tools->CountQtcSentTo(c.text)), {}};
      case A::SetQtcGroupSerialToNext: k.s_.tools->SetQtcGroupSerialToNext(); break;
      case A::FillQtcList: k.s_.tools->FillQtcList(c.arg); break;
      case A::UpdateQtcCaption: k.s_.tools->UpdateQtcCaption(c.arg); break;
      case A::GetPreparedQtcLines: return {k.s_.tools->GetPreparedQtcLines(), {}};
      case A::SetPreparedQtcLines: k.s_.tools->SetPreparedQtcLines(c.arg); break;
      case A::SetQtcSendButtonText: k.s_.tools->SetQtcSendButtonText(c.text); break;
      case A::SetQtcLineIndex: k.s_.tools->SetQtcLineIndex(c.arg); break;
      case A::FocusQtcSendButton: k.s_.tools->FocusQtcSendButton(); break;
      case A::SetQtcMessage: k.s_.tools->SetQtcMessage(c.text); break;
      case A::CheckDupeAndShow: k.form_.CheckDupeAndShow(0, 0, 1, 0); break;
      case A::SendCwAbbreviation:
        // Takes an index, as FindCwAbbreviation replies it, and not the typed text. The cursor
        // then goes back to the current entry box so that typing can go on.
        k.s_.keyer->SendCwAbbreviation(c.arg);
        k.form_.RefocusCurrentBox();
        break;
      // The NR, MY, B4, TU and CW1 to CW8 commands all go through SendMessageKey and differ only
      // in the key they pass.
      case A::OnSendNr: k.sending_.SendMessageKey(MessageKey::kNr); break;
      case A::SendRttyNr: k.s_.digital->SendRttyMessage(static_cast<int>(RttySender::kNr)); break;
      case A::SendRttyCallQ: k.sending_.SendRttyCallQ(); break;
      case A::SetCqFreqMarker: k.runs_.SetCqFreqMarker(); break;
      case A::RttyQsoSequence: k.s_.digital->RttyQsoSequence(); break;
      case A::UpdateRttyCqButton: k.s_.digital->UpdateRttyCqButton(); break;
      case A::PlayVoiceMessage: k.sending_.PlayVoiceMessage(c.arg); break;
      case A::StopVoiceMessage: k.s_.keyer->StopVoiceMessage(); break;
      case A::TakeSoundMemo: return {k.s_.keyer->TakeSoundMemo(), {}};
      case A::PlaySoundMemo: k.s_.keyer->PlaySoundMemo(c.arg); break;
      case A::PlayRigVoiceMemory: k.s_.rig->PlayRigVoiceMemory(c.arg); break;
      case A::SetRigFrequencyText: k.s_.rig->SetRigFrequencyText(c.text); break;
      case A::QsyRig: k.s_.rig->QsyRig(c.text, c.text2, 1); break;
      case A::StepRigFrequency: k.s_.rig->StepRigFrequency(c.arg); break;
      case A::SetRigVfo: k.s_.rig->SetRigVfo(c.arg); break;
      case A::SendUserRigCommand: k.s_.rig->SendUserRigCommand(c.arg); break;
      case A::CycleActiveRig: k.s_.rig->CycleActiveRig(); break;
      case A::ToggleRigOutRts: k.s_.station->ToggleRigOutRts(); break;
      case A::ShowEntityBearing: k.s_.station->ShowEntityBearing(); break;
      case A::ShowGridBearing: k.s_.station->ShowGridBearing(); break;
      case A::GoToPresetFrequency: k.s_.rig->GoToPresetFrequency(); break;
      case A::AddRigFreqToFreqList: k.s_.rig->AddRigFreqToFreqList(c.text, c.arg, c.text2); break;
      case A::SetBand: {
        // The new band is stored before BandChanged runs, so whatever that call reads from the
        // entry state is already the new band. The second argument is passed on as a band code of
        // its own.
        k.state_.band = static_cast<BandCode>(c.arg);
        k.form_.BandChanged(static_cast<BandCode>(c.arg2), 1);
        break;
      }
      // Unlike SetBand, nothing is stored here: both mode codes go to the form, which handles the
      // change.
      case A::ChangeMode: k.form_.ChangeMode(static_cast<ModeCode>(c.arg), static_cast<ModeCode>(c.arg2), 1); break;
      case A::UpdateMainFrameTitle: k.form_.UpdateMainFrameTitle(); break;
      case A::OnSendCq: k.runs_.OnSendCq(); break;
      case A::SendUr: k.sending_.SendUr(c.arg); break;
      case A::OnAbortSending: k.runs_.OnAbortSending(); break;
      case A::StopAllSending: k.sending_.StopAllSending(); break;
      case A::OnCqButton: k.runs_.OnCqButton(); break;
      case A::OnCqRepeat: k.runs_.OnCqRepeat(); break;
      case A::StopCqRepeat: k.runs_.StopCqRepeat(); break;
      case A::OnSendMy: k.sending_.SendMessageKey(MessageKey::kMy); break;
      case A::OnSendB4: k.sending_.SendMessageKey(MessageKey::kB4); break;
      case A::OnSendTu: k.sending_.SendMessageKey(MessageKey::kTu); break;
      case A::OnSendCw1: k.sending_.SendMessageKey(MessageKey::kCw1); break;
      case A::OnSendCw2: k.sending_.SendMessageKey(MessageKey::kCw2); break;
      case A::OnSendCw3: k.sending_.SendMessageKey(MessageKey::kCw3); break;
      case A::OnSendCw4: k.sending_.SendMessageKey(MessageKey::kCw4); break;
      case A::SendCw5: k.sending_.SendMessageKey(MessageKey::kCw5); break;
      case A::SendCw6: k.sending_.SendMessageKey(MessageKey::kCw6); break;
      case A::SendCw7: k.sending_.SendMessageKey(MessageKey::kCw7); break;
      case A::SendCw8: k.sending_.SendMessageKey(MessageKey::kCw8); break;
      case A::OnCwSpeedToggle:
        k.s_.keyer->OnCwSpeedToggle();
        break;
      case A::OnCwFaster:
        k.s_.keyer->OnCwFaster();
        break;
      case A::OnCwSlower:
        k.s_.keyer->OnCwSlower();
        break;
      case A::SetCwSpeed:
        k.s_.keyer->SetCwSpeed(c.arg);
        break;
      case A::KeyerPttOn: k.s_.keyer->KeyerPttOn(); break;
      case A::SetViewTimer:
        // Without a timer service the request is dropped, and so is the matching KillViewTimer.
        if (k.links_.timers) k.links_.timers->SetTimer(c.arg, c.arg2);
        break;
      case A::SetPollingFlag:
        // The index uses the order of SetRigPollFlags, so 1 is ICOM. An index outside 0 to 3 or a
        // switch that was not supplied is ignored. The value is written through the pointer, so
        // the view's timers see it directly and the next snapshot reads it back.
        if (c.arg >= 0 && c.arg < 4 && k.pollFlags_[static_cast<std::size_t>(c.arg)])
          *k.pollFlags_[static_cast<std::size_t>(c.arg)] = c.arg2;
        break;
      case A::ReopenLostRigPorts:
        // Runs the links in the order they were added and skips empty ones. A callback must not
        // call AddReopenLostPorts, since growing the vector would invalidate this loop.
        for (const auto& reopen : k.reopenLostPorts_)
          if (reopen) reopen();
        break;
      case A::KillViewTimer:
        if (k.links_.timers) k.links_.timers->KillTimer(c.arg);
        break;
      case A::StartPttTail: k.s_.keyer->StartPttTail(); break;
      case A::SetWinKeyerPttCtl:
        // Ignored when no WinKeyer is connected; the next snapshot then still reports 1, whatever
        // value was asked for.
        if (WinKeyerLink* wk = k.sending_.WinKeyer()) wk->SetPttCtl(c.arg);
        break;
      case A::WinKeyerSetPinConfig:
        if (WinKeyerLink* wk = k.sending_.WinKeyer()) wk->WinKeyerSetPinConfig();
        break;
      case A::WinKeyerSetPtt:
        if (WinKeyerLink* wk = k.sending_.WinKeyer()) wk->WinKeyerSetPtt(c.arg);
        break;
      case A::TakeCopiedBandmapCall: k.s_.cluster->TakeCopiedBandmapCall(c.arg); break;
      case A::SelectPrevPartialRow: k.form_.SelectPrevPartialRow(); break;
      case A::SelectNextPartialRow: k.form_.SelectNextPartialRow(c.arg); break;
      case A::SetSubDupeCall:
        if (k.links_.subDupe) k.links_.subDupe->SetCall(c.text);
        break;
      // Replies 1 when there is no sub-band dupe window, so the router gets an answer either way.
      case A::SubDupeCheckDupe: return {k.links_.subDupe ? k.links_.subDupe->CheckDupe() : 1, {}};
      // The numbers 0 to 5 are positions in kRemarkButtons, not control ids: 3, for example, is
      // kCtlRemarkMobile. Reordering that table means changing these six cases too.
      case A::OnRemarkQsl: k.form_.OnRemarkButton(0); break;
      case A::OnRemarkJarl: k.form_.OnRemarkButton(1); break;
      case A::OnRemarkQrp: k.form_.OnRemarkButton(2); break;
      case A::OnRemarkMobile: k.form_.OnRemarkButton(3); break;
      case A::OnRemarkCallQuery: k.form_.OnRemarkButton(4); break;
      case A::OnRemarkMultiQuery: k.form_.OnRemarkButton(5); break;
      case A::FocusCwKeyWindowText:
        // Each keyboard window hook is tested by itself, because one may be set while another is
        // not.
        if (k.sending_.CwKeyWindow().focusText) k.sending_.CwKeyWindow().focusText();
        break;
      case A::DestroyCwKeyWindow:
        if (k.sending_.CwKeyWindow().destroy) k.sending_.CwKeyWindow().destroy();
        break;
      case A::OnKeyboardCwWindow:
        if (k.sending_.CwKeyWindow().open) k.sending_.CwKeyWindow().open();
        break;
      case A::StepSentNumber: k.s_.contest->StepSentNumber(c.arg); break;
      case A::StepReceivedNumber: k.s_.contest->StepReceivedNumber(c.arg); break;
      case A::TakeFreqListSelection: k.s_.cluster->TakeFreqListSelection(); break;
      case A::ClearPendingWorkedBefore: k.form_.SetWorkedBefore(""); break;
      case A::RegisterModeTooltip: k.form_.Window().SetControlToolTip(kCtlMode, c.text); break;
      // Qt shows the form's tooltips by itself: nothing to relay.
      case A::RelayToTooltip: break;
      case A::CloseImeSaveState:
        k.form_.Window().CloseInputMethod(k.state_.currentBox == kBoxCall ? kCtlCallBox : kCtlNumberBox);
        break;
      // The keyer tells this view already; there is no other owner to hand it to.
      case A::SetKeyerOwnerForPttKey: break;
      // The "速" button shows the speed toggle; the title refresh sets it.
      case A::InvalidateToolbar: k.form_.UpdateMainFrameTitle(); break;
      // The run box keeps its colour in run mode; the form's colours repaint it.
      case A::InvalidateRunBox: break;
      case A::FocusBandMap0:
        if (k.sending_.BandMap0().focus) k.sending_.BandMap0().focus();
        break;
      // The frequency list: its window's spot table.
      case A::SelectPrevFreqListRow: k.s_.cluster->SelectPrevFreqListRow(); break;
      case A::SelectNextFreqListRow: k.s_.cluster->SelectNextFreqListRow(); break;
      // The RTTY terminal window's call candidates.
      case A::TakeRttyCallCandidate: k.s_.digital->TakeRttyCallCandidate(); break;
      // The alternate-CQ console (its menu item stays disabled, so it never exists).
      case A::SetAltCqButtonsStopped:
      // A KeyAction without a case of its own also ends here and does nothing. The default label
      // keeps compilers from giving their usual warning about a missing case, so a new action has
      // to be added to this switch by hand.
      default: break;
    }
    // The shared reply of all actions that return no value.
    return {};
  }

 private:
  EntryKeys& k;
};

// The snapshot is taken once, before the router starts. Commands carried out during routing change
// the form and the entry state but do not refresh it, so text as it stands at that moment has to
// come from a query such as ReadCallBox. The target lives on the stack and must not be kept after
// the call.
bool EntryKeys::PreTranslateKey(const KeyEvent& event, KeyFocus focus) {
  Target target(*this);
  return RouteKey(event, MakeKeyState(focus), target);
}

}  // namespace qbx
