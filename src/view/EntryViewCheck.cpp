// The check of the Call box and the Enter key.

#include "contest/ContestCatalogue.h"
#include "app/ContestIds.h"
#include "dupe/DupeSearchCall.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "view/EntryText.h"
#include "view/EntryView.h"
#include "view/TypedFrequency.h"
#include "app/OneOf.h"
#include "ports/ILogDocument.h"

namespace qbx {

namespace {
bool HasDot(const std::string& call) { return CheckCallHasNoDot(call) == -1; }

// The received exchange holds more than the report (contests without a report and the WSJT
// modes pass).
bool ExchangeLongerThanReport(bool noReportContest, ModeCode mode, const std::string& rcvd) {
  // Phone reports are two characters and the others three, so "59" or "599" alone fails while
  // "5925" on phone or "59925" on CW passes.
  if (noReportContest || IsWsjtMode(mode)) return true;
  return rcvd.size() > (IsPhoneMode(mode) ? 2u : 3u);
}
}  // namespace

// The cases are tried in order and the first that applies uses up the key, so a list pick or a
// typed frequency never reaches the dupe check. Only the plain key gets as far as the contest and
// S&P cases.
void CEntryView::OnEnterKey(KeyMods mods) {
  // A question of this key (dupe, invalid exchange, club station ...) and the QSO it logs
  // come first; QSOs from outside that arrive while it is open are logged after it.
  LogChangeGate::Hold hold(registration_.LogChanges());
  registration_.NewKeyPress();
  // 1. a row picked in the frequency list
  if (s_.cluster->HasFreqListSelection()) {
    s_.cluster->TakeFreqListSelection();
    return;
  }
  // 2. a frequency typed into the Call box
  const std::string call = Call();
  if (const auto typed = ReadTypedFrequency(call, state_.freqInputEnable)) {
    ClearCallBox();
    // With rig control only the rig is told to move, and band and mode are not touched here.
    // Without it the form has to make the band and mode change itself. A frequency of "0" sends
    // the rig nowhere and leaves the mode alone.
    if (state_.rigControl) {
      if (typed->freq != "0") s_.rig->QsyRig(typed->freq, typed->modeText, 1);
    } else {
      s_.rig->SetRigFrequencyText(typed->freq);
      if (typed->band != kBandNone) {
        // BandChanged needs the band being left, so it is saved before state_.band is overwritten.
        const BandCode oldBand = state_.band;
        state_.band = typed->band;
        BandChanged(oldBand, 1);
      }
      // A frequency without a mode keeps the mode.
      if (typed->freq != "0" && !typed->modeText.empty()) ChangeMode(ParseModeText(typed->modeText), state_.mode, 1);
    }
    FocusCallBox();
    return;
  }
  // 3. a CW abbreviation
  int index = 0;
  if (state_.mode == kModeCW && s_.keyer->FindCwAbbreviation(call, index) == 1) {
    ClearCallBox();
    s_.keyer->SendCwAbbreviation(index);
    return;
  }
  if (mods.ctrl || mods.shift) {
    // Ctrl wins when both keys are down: it checks with forced set and then registers, while Shift
    // alone goes straight to the flagged registration.
    if (mods.ctrl) {
      CheckDupeAndShow(1, 0, 1, 0);
      registration_.RegisterQso(1);
    } else {
      registration_.RegisterFlaggedQso(0, 0);
    }
    if (state_.runButtonState == 2) SetCqState(1);
    return;
  }
  if (state_.contest == kContestJa9Vu && state_.currentBox == kBoxNumber) {
    // A 2 means this station is already logged on the band in a mode that ranks higher, so the QSO
    // goes in flagged. With 0 or 1 the normal check and registration follow; lower-ranking QSOs
    // have been marked as dupes by then.
    if (CheckOtherModeQso(state_.mode) == 2) {
      registration_.RegisterFlaggedQso(0, 1);
      return;
    }
    FocusNumberBox();
    CheckDupeAndShow(0, 0, 1, 0);
    return;
  }
  if (state_.contest == kContestKcwaCw && state_.currentBox == kBoxCall &&
      s_.contest->IsJaClubOrSpecialCall(call)) {
    // Any answer but Yes ends the key here, with the typed call left in its box.
    if (s_.box->Show(J("クラブ局とのQSOは無効です\r\n記録しますか?\n"), "", MB_YESNO | MB_ICONQUESTION) == IDYES)
      CheckDupeAndShow(0, 0, 1, 0);
    return;
  }
  if (!state_.runMode && state_.spEnterMode == 1) {
    // The box and the three texts are copied first because the check below can move
    // state_.currentBox and empty the boxes. The message is chosen by comparing before with after.
    const int box = state_.currentBox;
    s_.cluster->TakeCopiedBandmapCall(1);
    const std::string callBefore = Call();
    const std::string rcvd = Rcvd();
    const std::string sent = Sent();
    const std::int64_t now = s_.clock->NowUtc();
    const int result = CheckDupeAndShow(0, 0, 0, 0);
    if (box == kBoxCall) {
      // A call that was there before and is gone now was cleared by the check, as happens with a
      // dupe that may not be logged, so nothing is sent. A box that was empty from the start still
      // sends the message.
      if (!(!callBefore.empty() && Call().empty())) sending_.SendMessageSlot(settings_.sendEnterSpCall);
    } else if (box == kBoxNumber) {
      const std::string callAfter = Call();
      bool good = true;
      if (settings_.sendEnterSpNr == 1) {
        // With this setting a non-zero registration result keeps the key from sending anything.
        if (result != 0) return;
        if (settings_.errorMultiRecDlg != 1) {
          // The copied exchange is tested, since the boxes may be empty by now. The tests stop at
          // the first failure, so a bare report never reaches the scoring check.
          good = ExchangeLongerThanReport(s_.contest->IsNoReportContest(), state_.mode, rcvd) &&
                 s_.scoring->CheckExchangeDispatch(state_.band, state_.mode, callBefore, rcvd, sent, now).result != -1 &&
                 CheckNumberHasNoDot(rcvd, state_.contest) == 1;
        }
      }
      if (!good) {
        if (!callAfter.empty()) s_.keyer->OnSendNr();
        else sending_.SendMessageSlot(settings_.sendEnterSpMyRst);
      } else if (!callBefore.empty() && callAfter.empty()) {
        // This branch is for a call emptied by the check. The message must stay between the two
        // StepSentNumber calls; the other branches send without stepping the number.
        s_.contest->StepSentNumber(0);
        sending_.SendMessageSlot(settings_.sendEnterSpMyRst);
        s_.contest->StepSentNumber(1);
      } else {
        sending_.SendMessageSlot(settings_.sendEnterSpMyRst);
      }
    }
    return;
  }
  s_.cluster->TakeCopiedBandmapCall(1);
  CheckDupeAndShow(0, 0, 1, 0);
}

bool CEntryView::OnSpaceKey() {
  if (settings_.spaceKeyMode == 1) {
    if (state_.currentBox == kBoxCall) {
      // With an empty call there is nothing to check, so Space only moves the cursor.
      if (Call().empty()) FocusNumberBox();
      else CheckDupeAndShow(0, 0, 1, 0);
      return true;
    }
    if (state_.currentBox == kBoxNumber) {
      FocusCallBox();
      if (state_.runMode && state_.runButtonState == 2 && settings_.runReturnF6 == 1) SetCqState(1);
      return true;
    }
    return false;
  }
  if (settings_.spaceKeyMode == 2 && state_.currentBox == kBoxCall) {
    SetBoxText(kCtlCallBox, Call() + "/");
    window_->MoveFocus(kCtlCallBox, -1, -1);
    return true;
  }
  return false;
}

void CEntryView::OnCheckCall() {
  // A list filled for another window's call (SO2R, Sub OP, input dialog) is that window's.
  if (s_.dupe->PartialListSource() != 0) return;
  CheckDupeAndShow(0, 0, 1, 0);
}

// Returns what RegisterQso gave when the QSO was registered, and 0 otherwise, so an empty call and
// a found dupe both give 0. noPick skips the partial-check row and noFill the exchange fillers;
// toNumberBox lets a new call move the cursor on.
int CEntryView::CheckDupeAndShow(int forced, int noPick, int toNumberBox, int noFill) {
  const bool phone = IsPhoneMode(state_.mode);
  // 1. a partial-check pick
  if (!noPick && s_.dupe->IsPartialWindowOpen()) {
    if (auto pick = s_.dupe->SelectedPartialRow()) {
      SetBoxText(kCtlCallBox, CutCp932(pick->call, kCallBoxChars));
      if (settings_.pckAutoMode == 1) {
        const std::string typed = Rcvd();
        // An exchange already typed in the Number box is kept; only a bare report there, or a
        // cursor elsewhere, lets the row's exchange in.
        if (!(state_.currentBox == kBoxNumber && typed != "599" && typed != "59")) {
          const std::string exchange = CutCp932(pick->exchange, 29);
          // A refused normalisation leaves the row's exchange as it is here.
          const std::string usable = partialRows_.ConvertPickedExchange(Call(), exchange).value_or(exchange);
          const std::size_t n = phone ? 2 : 3;
          // The report in front is kept and the rest replaced: on CW "599" with a picked "25"
          // gives "59925", on phone "59" gives "5925".
          SetBoxText(kCtlNumberBox, CutCp932(typed.substr(0, std::min(n, typed.size())) + usable, kNumberBoxChars));
        }
      }
    }
  }
  // 2.
  ShowStatus("", StatusColour::Normal);
  // Read only now, so that a call and exchange just picked are the ones checked.
  const std::string call = Call();
  const std::string rcvd = Rcvd();
  if (call.empty()) {
    FocusCallBox();
    return 0;
  }
  int result = 0;
  bool filled = false;
  // This is the only path here that logs. With another enterKeyMode, or the cursor outside the
  // Number box, the call is only looked up.
  if (settings_.enterKeyMode == 0 && state_.currentBox == kBoxNumber) {
    // 3. Enter in the received box registers.
    if (state_.rigControl && !noPick) s_.rig->AddRigFreqToFreqList(call, 1, rcvd);
    registration_.AddFrequencyRemarks();
    result = registration_.RegisterQso(forced);
  } else {
    // 4.
    if (state_.rigControl && (settings_.enterKeyMode != 0 || !noPick)) s_.rig->AddRigFreqToFreqList(call, 0, rcvd);
    // 5. fillers
    if (!noFill) {
      const bool dot = HasDot(call) && settings_.dotNoGo == 1;
      const int c = state_.contest;
      if (settings_.getMynumMode == 1) {
        const bool plain =
            state_.serialMode != 1 && c != kContestJa0Vhf2006To2012 && c != kContestJa0VhfUntil2005;
        bool run = plain;
        // When serialMode is 1 or the contest is one of the two JA0 VHF ones, an earlier exchange
        // is reused only with enterKeyMode 0 and a contest listed here. In kContestOkOmDx the call
        // must also start with OK, OL or OM, so one starting with DL is not filled.
        if (settings_.enterKeyMode == 0 && !plain) {
          run = c == kContestOkOmDxCwOld ||
                (c == kContestOkOmDx && (call.rfind("OK", 0) == 0 || call.rfind("OL", 0) == 0 ||
                                         call.rfind("OM", 0) == 0)) ||
                OneOf(c, {25, 43, 75, 79, 81, 145, 155, 176, 181, 182, 189, 190, 197, 207, 208, 215,
                          238});
        }
        if (run) filled = s_.contest->FillExchangeFromPreviousQso(call) == 1;
      }
      // Each filler runs only if those before it filled nothing. The dot test does not hold back
      // the reuse of a previous QSO above.
      if (!filled && settings_.kenPckAuto == 1 && !dot) filled = s_.contest->AutoFillExchangeFromPck(call) == 1;
      if (!filled && settings_.wwZoneAuto == 1) {
        // With EnterKeyMode not 0 only the partial-check, ITU-zone and EU DX fillers test the dot.
        const bool dotAll = dot && settings_.enterKeyMode == 0;
        if (IsCqZoneContest(c)) {
          if (!dotAll) filled = s_.contest->AutoFillCqZone(call) == 1;
        } else if (OneOf(c, {43, 146, 176, 181, 238})) {
          if (!dotAll) filled = s_.contest->AutoFillRussianOblast(call) == 1;
        } else if (OneOf(c, {75, 182})) {
          if (!dotAll) filled = s_.contest->AutoFillUkrainianOblast(call) == 1;
        } else if (OneOf(c, {37, 72, 234, 241})) {
          if (!dot) filled = s_.contest->AutoFillZone(call) == 1;
        } else if (c == kContestEuDx) {
          if (!dot) filled = s_.contest->AutoFillEuDxRegion(call) == 1;
        }
      }
    }
    // 6. the dupe search
    DupeLookup q{call, state_.band, state_.dupeMode, state_.mode, state_.contest, Rcvd(), s_.clock->NowUtc()};
    const std::optional<QsoPos> found = s_.dupe->FindQso(q);
    if (!found) {
      if (settings_.enterKeyMode == 0 && settings_.dotNoGo == 1 && HasDot(call)) {
        state_.currentBox = kBoxCall;
      } else {
        ShowStatus(kNoQsoBefore, StatusColour::Normal);
        // With enterKeyMode 0 and toNumberBox 0 the current box stays as it was, which is how the
        // S&P Enter key checks a call without moving on.
        if (settings_.enterKeyMode != 0 || toNumberBox) state_.currentBox = kBoxNumber;
        ClearFoundState();
        s_.station->ShowEntityInfo();
      }
    } else {
      const std::string line = s_.dupe->FormatWorkedBefore(*found);
      // A dupe that may be logged keeps its call and goes on to the exchange. Otherwise the call
      // is cleared, which OnEnterKey takes as the sign to send no call.
      if (settings_.dupeRecMode == 0 && (settings_.recRunOnly == 0 || state_.runMode)) {
        state_.currentBox = kBoxNumber;
      } else {
        ClearCallBox();
        if (settings_.enterKeyMode == 0) ResetNumberBox();
        state_.currentBox = kBoxCall;
      }
      ShowStatus(line, StatusColour::Dupe);
      if (settings_.beepMode) window_->Beep();
      workedBeforeText_ = line;
    }
  }
  // 7. the cursor
  if (state_.currentBox == kBoxCall) {
    FocusCallBox();
  } else if (state_.currentBox == kBoxNumber) {
    if (settings_.getMynumMode == 1 && filled && !noFill) {
      state_.currentBox = kBoxNumber;
      const int len = static_cast<int>(rcvd_.size());
      // After a fill, selgetnum 0 passes no selection range; otherwise the part after the report
      // is selected, so typing replaces it. "59925" on CW selects 3 to 5, and the minimum keeps
      // the start inside a shorter text.
      if (settings_.selgetnum == 0) window_->MoveFocus(kCtlNumberBox, -1, -1);
      else if (s_.contest->IsNoReportContest()) window_->MoveFocus(kCtlNumberBox, 0, len);
      else window_->MoveFocus(kCtlNumberBox, std::min(phone ? 2 : 3, len), len);
    } else {
      FocusNumberBox();
    }
  }
  return result;
}

// Looks through the log for the same call on the current band and compares mode ranks. Returns 1
// when nothing stands in the way, 0 for a QSO of the same rank and 2 for one of a higher rank. For
// a new CW QSO, a logged phone QSO is marked as a dupe and a logged RTTY one gives 2.
int CEntryView::CheckOtherModeQso(ModeCode newMode) {
  ShowStatus("", StatusColour::Normal);
  const std::string call = Call();
  // Digital before CW before phone; JT9 takes no part.
  auto rank = [](ModeCode m) { return m == kModeCW ? 1 : IsPhoneMode(m) ? 0 : 2; };
  int result = 1;
  bool marked = false;
  if (newMode != kModeJT9) {
    for (CQsoData& q : s_.doc->Log()) {
      // Flagged QSOs are passed over, so one marked by an earlier call is not marked again.
      if (q.GetDupeFlag() == 1 || q.GetBand() != state_.band || q.GetMode() == kModeJT9) continue;
      if (CompareCall(q.GetCall(), call) != 0) continue;
      const int earlier = rank(q.GetMode());
      const int now = rank(newMode);
      if (earlier == now) {
        result = 0;
      } else if (earlier > now) {
        result = 2;
      } else {
        q.SetDupeFlag(1);
        q.SetRemarks(J("他モードQSO済"));
        marked = true;
        // A lower-ranking QSO does not undo a 2 found earlier in the log.
        if (result != 2) result = 1;
      }
    }
  }
  // The flags were changed directly in the log's own entries, so the dupe search, the document and
  // the views have to be told here; with nothing marked they are left alone.
  if (marked) {
    s_.dupe->OnLogEdited();
    s_.doc->SetModified();
    list_.FillQsoList();
    list_.ShowQsoCount();
    s_.multi->OnViewPoints(true);
    window_->ShowLastQsoRow();
  }
  return result;
}

}  // namespace qbx
