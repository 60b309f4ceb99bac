// The registration of the typed QSO, its take-back and re-registration.
#include <algorithm>

#include "app/QuelbrixDoc.h"
#include "contest/ContestCatalogue.h"
#include "app/ContestIds.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "rig/RigFrequencyText.h"
#include "view/EntryText.h"
#include "view/LogEdit.h"
#include "view/QsoRegistration.h"
#include "view/EntryState.h"
#include "view/EntryViewSettings.h"
#include "view/IEntryWindow.h"
#include "view/QsoListModel.h"
#include "view/TenMinuteRule.h"
#include "platform/WindowServices.h"
#include "view/AnalysisRefresh.h"
#include "app/OneOf.h"
#include "view/TxMark.h"
#include "ports/ILogDocument.h"

namespace qbx {

// The frequency goes at the end of the remarks because StripTrailingFrequency looks for an older
// one there, so a repeated call replaces it instead of piling up. When the rig gives no text the
// box stays as it is, an older frequency included.
void QsoRegistration::AddFrequencyRemark() {
  if (settings_.remFreq != 1) return;
  const std::string freq = s_.rig->FrequencyRemark(state_.rigControl != 0);
  // A frequency already at the end of the remarks gives way to the new one.
  if (!freq.empty()) form_.SetBoxText(kCtlRemarks, CutCp932(StripTrailingFrequency(form_.BoxText(kCtlRemarks)) + freq, kRemarksChars));
}

void QsoRegistration::AddRttySpeedRemark() {
  const std::string withSpeed = s_.digital->RemarksWithRttySpeed(form_.BoxText(kCtlRemarks));
  // The digital side hands back the whole remarks text, so an equal text means there was no speed
  // to add and the box is not rewritten.
  if (withSpeed != form_.BoxText(kCtlRemarks)) form_.SetBoxText(kCtlRemarks, CutCp932(withSpeed, kRemarksChars));
}

void QsoRegistration::AddFrequencyRemarks() {
  AddFrequencyRemark();
  if (settings_.remBps == 1) AddRttySpeedRemark();
}

// With noDefault the No button has the focus, so a stray Enter declines. Any answer other than Yes
// counts as no.
bool QsoRegistration::Ask(const std::string& utf8Text, bool noDefault) {
  const unsigned flags = MB_YESNO | MB_ICONQUESTION | (noDefault ? MB_DEFBUTTON2 : 0u);
  return s_.box->Show(J(utf8Text), "", flags) == IDYES;
}

// The remarks come first because RegisterQso reads them from the box. It runs unforced, so a dupe,
// a dot in the call or a bad exchange can stop it. Its result is not looked at: with
// runButtonState 2 the CQ state returns to 1 even when nothing was logged.
void QsoRegistration::OnRegisterButton() {
  logFullShown_ = false;
  AddFrequencyRemarks();
  RegisterQso(0);
  if (state_.runButtonState == 2) {
    form_.FocusCallBox();
    form_.SetCqState(1);
  }
}

// The shared storing step of typed, flagged and re-registered QSOs. The append has to come first,
// since the dupe index and the list both work from the position it returns. The record must be
// complete by now, as it also goes out to the network here.
void QsoRegistration::StoreQso(const CQsoData& qso) {
  const QsoPos pos = s_.doc->AppendQso(qso);
  // The append above put it on the disk (the document tells the keeper of every append); when
  // it could not, the operator is told, and it is written with the next change.
  takenBack_.pending = 0;
  s_.dupe->OnQsoAppended(pos);
  if (form_.Analysis()) form_.Analysis()->OnQsoStored();
  form_.AddLoggedQsoToList(pos);
  if (!list_.ListInLogOrder()) list_.RestoreLogOrder();  // sorted by another column
  if (settings_.inputWidth == 1) list_.AutoSizeListColumns();
  s_.network->SendContactInfo(qso);
}

// The message names the size the log would reach: with a limit of 65,535 and a full log it says
// 65,536. A second try in the same key press is still refused, but silently, until logFullShown_
// is reset.
bool QsoRegistration::RefuseWhenLogFull() {
  const std::size_t count = s_.doc->Log().size();
  if (count < kMaxLogQsos) return false;
  // Ctrl+Enter tries twice in one key press (the check registers, then the forced
  // registration): one message per key.
  if (!logFullShown_) {
    logFullShown_ = true;
    s_.box->Show(TooManyQsosMessage(count + 1), "", MB_OK | MB_ICONEXCLAMATION);
    if (settings_.beepMode) form_.Window().Beep();
  }
  return true;
}

// Runs at the end of every RegisterQso path except the log-full refusal. It must follow the path's
// own ShowStatus, because the QTC text is appended to the status line already shown and keeps its
// dupe colour.
void QsoRegistration::ScreenUpdate() {
  form_.ShowQsoCount();
  form_.Window().ShowLastQsoRow();
  s_.cluster->UpdateSpotWorkedStatus();
  s_.cluster->RebuildFreqList();
  form_.Window().SetControlText(kCtlSentBox, form_.BoxText(kCtlSentBox));
  const std::string qtc = s_.tools->QtcAvailabilityText();
  if (!qtc.empty()) form_.ShowStatus(form_.StatusText() + qtc, form_.StatusShowsDupe() ? StatusColour::Dupe : StatusColour::Normal);
}

// Returns 1 when the log is full or the operator declined a question, otherwise 0. A 0 does not
// mean logged: an empty call, a dot, a refused exchange and a dupe that is merely shown return it
// too. A nonzero forced skips the dot check, the dupe branch and the refusal of a bad exchange,
// but the questions about the station, the multiplier and the call are still asked.
int QsoRegistration::RegisterQso(int forced) {
  // Its questions and the QSO they log come before any QSO from outside.
  LogChangeGate::Hold hold(gate_);
  // 1.
  form_.ClearStatus2();
  s_.station->ResetShownEntity();
  form_.ClearSentNumberMark();
  const std::string call = form_.ReadBox(kCtlCallBox);
  const std::string sent = form_.ReadBox(kCtlSentBox);
  // Taken before any question opens, so a new QSO is logged with the time of the key press,
  // however long the operator takes to answer. The dupe branch reads the clock again when it
  // builds its record.
  const std::int64_t t = s_.clock->NowUtc();
  int result = 0;
  if (call.empty()) {
    ScreenUpdate();
    return 0;
  }
  // Checked ahead of the dupe search and the questions, so the operator is not asked about a QSO
  // that cannot be stored, and the typed boxes stay filled.
  if (RefuseWhenLogFull()) {
    form_.RefocusCurrentBox();
    return 1;
  }
  std::string rcvd = form_.ReadBox(kCtlNumberBox);
  DupeLookup q{call, state_.band, state_.dupeMode, state_.mode, state_.contest, rcvd, t};
  const std::optional<QsoPos> found = s_.dupe->FindQso(q);
  // CheckCallHasNoDot answers 1 for a call without a dot; every other answer is treated as a dot
  // found.
  const bool dot = CheckCallHasNoDot(call) != 1;

  if (!forced && dot) {
    s_.box->Show(J("Callsignにdotがあります"), "", MB_OK | MB_ICONQUESTION);
    form_.FocusCallBox();
    ScreenUpdate();
    return 0;
  }
  const bool runPhone = state_.runMode && IsPhoneMode(state_.mode);

  if (found && !forced) {
    // A dupe.
    const std::string line = s_.dupe->FormatWorkedBefore(*found);
    // The box can be emptied this early because the rest of the branch works with the local copy
    // in call.
    form_.ClearCallBox();
    form_.ShowStatus(line, StatusColour::Dupe);
    if (settings_.beepMode) form_.Window().Beep();
    form_.FocusCallBox();
    form_.SetWorkedBefore(line);
    // With any value but 0 a dupe is shown and not logged, and the result stays 0.
    if (settings_.dupeRecMode == 0) {
      bool log = true;
      bool asDupe = true;
      if (state_.contest == kContestAustralianShires) {
        // Here an answer of 1 leads to the question and, on Yes, a record flagged as a dupe. Any
        // other answer logs the QSO unasked, without the flag or the "Dupe" remark.
        if (s_.scoring->CheckMultiAustralianShires(state_.mode, rcvd, state_.band) == 1)
          log = Ask("Dupeですが記録しますか?", false);
        else
          asDupe = false;
      } else if (settings_.dupeRecDlg == 0) {
        log = Ask("Dupeですが記録しますか?", false);
      }
      if (!log) {
        result = 1;
      } else {
        CQsoData rec;
        rec.SetMode(state_.mode);
        rec.SetBand(state_.band);
        rec.SetCall(call);
        rec.SetOperator(form_.OperatorForRecord());
        std::string remarks = form_.ReadBox(kCtlRemarks);
        // Empty remarks become "Dupe", while "QRP" becomes "QRP Dupe". The cut follows, so the
        // added word counts towards the length limit.
        if (asDupe) remarks += remarks.empty() ? "Dupe" : " Dupe";
        rec.SetRemarks(CutCp932(remarks, kRemarksChars));
        rec.SetDupeFlag(asDupe ? 1 : 0);
        s_.contest->NormalizeReceivedExchange(call, rcvd, true);
        rec.SetRcvd(rcvd);
        if (state_.contest == kContestZenshiZengun) s_.multi->ShowExchangeInJccWindow(rcvd);
        rec.SetSent(sent);
        rec.SetTime(s_.clock->NowUtc());
        StoreQso(rec);
        s_.network->SendSubOpQso(rec);
        s_.rig->ClearRigRit();
        if (settings_.recOnOff == 1 && s_.keyer->CheckRecordingFolder() == 1) s_.keyer->SaveQsoRecording(call, rec.GetTime());
        form_.ResetNumberBox();
        s_.scoring->RegisterQsoMulti(state_.mode, state_.band, rcvd, call, "", rec.GetTime());
        // A logged dupe is kept as safely as any other QSO.
        s_.doc->QsoLogged();
        if (settings_.qsoDataSave == 1) s_.doc->SaveLogNow();
        form_.SetBoxText(kCtlRemarks, "");
        // Stepped after the record has taken its sent exchange, so the new number belongs to the
        // next QSO.
        s_.contest->StepSentNumber(1);
        if (settings_.qsoWindowMulFlag == 1) s_.scoring->RegisterNewMultipliers();
        if (runPhone) {
          s_.keyer->PlayVoiceMessage(7);
          s_.rig->PlayRigVoiceMemory(7);
        }
      }
    }
    form_.EnsureSentReportPrefix();
    ScreenUpdate();
    return result;
  }

  // A new QSO (or a forced one).
  const ExchangeCheck chk = s_.scoring->CheckExchangeDispatch(state_.band, state_.mode, call, rcvd, sent, t);
  bool invalid = chk.result == -1;
  // Without the question setting a bad exchange ends here, with the call kept and the cursor in
  // the number box for a correction. A forced registration passes and is logged as invalid further
  // down.
  if (invalid && !forced && settings_.errorMultiRecDlg != 1) {
    form_.ShowStatus("", StatusColour::Normal);
    form_.FocusNumberBox();
    form_.ClearFoundState();
    ScreenUpdate();
    return 0;
  }
  bool declined = false;
  // At most one of these three questions is asked, the fixed station first. The club case sets
  // invalid itself; for a fixed station invalid still depends on chk.result.
  if (chk.fixedStation == 1) {
    declined = !Ask("固定局との交信は無効ですが記録しますか?", false);
  } else if (chk.clubStation == 1) {
    invalid = true;
    declined = !Ask("クラブ局との交信は無効ですが記録しますか?", false);
  } else if (invalid && settings_.errorMultiRecDlg == 1) {
    declined = !Ask(state_.contest == kContestNewcomerHamtteWelcome
                        ? "ナンバーが不正 もしくは W局同士のQSOは無効ですが記録しますか?"
                        : "マルチが不正ですが記録しますか?",
                    false);
  }
  // Skipped once the operator has declined, so one No ends the questioning. No is the default
  // button here, unlike in the questions above.
  if (!declined && IsInvalidCall(call)) {
    if (settings_.beepMode) form_.Window().Beep();
    declined = !Ask("Callが不正ですが記録しますか?", true);
  }
  if (declined) {
    result = 1;
  } else {
    // From here the remarks box serves as the workspace: the transmitter mark, the antenna and the
    // ten-minute note are appended in it before the record reads it.
    if (settings_.multiTwo == 1) form_.AppendTxMark();
    // The active rig counts from 1 and the antenna index from 0: rig 2 gives 1, and a 0 is held at
    // 0 instead of becoming -1.
    const std::string ant = s_.station->AntennaRemark(std::max(s_.activeRig->Get() - 1, 0));
    if (!ant.empty()) form_.SetBoxText(kCtlRemarks, CutCp932(form_.BoxText(kCtlRemarks) + ant, kRemarksChars));
    CQsoData rec;
    rec.SetMode(state_.mode);
    rec.SetBand(state_.band);
    // Called before StoreQso, so the log passed in does not yet hold this QSO. The callback writes
    // into the remarks box and so has to run before the remarks are read below.
    tenMinute_.QsoLogging(s_.doc->Log(), state_.band, s_.clock->NowUtc(), [this] {
      s_.box->Show(J("バンド切替後10分経過していません。\r\nルール違反です!!"), "", MB_OK | MB_ICONEXCLAMATION);
      // The old remarks are shortened first, to 34, so that the note after them has room.
      form_.SetBoxText(kCtlRemarks, CutCp932(form_.BoxText(kCtlRemarks), 34) + J("10分ルール確認 "));
    });
    rec.SetCall(call);
    rec.SetOperator(form_.OperatorForRecord());
    // An invalid QSO carries the same flag as a dupe.
    rec.SetDupeFlag(invalid ? 1 : 0);
    std::string remarks = form_.BoxText(kCtlRemarks);
    if (forced) remarks += settings_.kyoseiCtrl;
    if (chk.fixedStation == 1) remarks += J("固定局");
    else if (chk.clubStation == 1) remarks += J("クラブ局");
    else if (invalid)
      remarks += state_.contest == kContestNewcomerHamtteWelcome ? J("無効QSO") : J("マルチ不正");
    form_.SetBoxText(kCtlRemarks, remarks);
    // Read back from the box, so the record gets the text as the box returns it, with the forced
    // mark and the reason for invalidity included.
    remarks = form_.ReadBox(kCtlRemarks);
    rec.SetRemarks(remarks);
    s_.contest->NormalizeReceivedExchange(call, rcvd, false);
    rec.SetRcvd(rcvd);
    if (state_.contest == kContestZenshiZengun) s_.multi->ShowExchangeInJccWindow(rcvd);
    rec.SetSent(sent);
    form_.ClearCallBox();
    form_.ResetNumberBox();
    // An invalid QSO is stored but gets no score here and no multiplier registration after the
    // append.
    if (!invalid) {
      ScoreResult sr = s_.scoring->ScoreLoggedQso(state_.mode, state_.band, rcvd, call, sent);
      // Extends the record's remarks, not the box, which is emptied below. Each addition is cut
      // again, so several in a row keep to the limit.
      auto add = [&](const std::string& text) {
        remarks = CutCp932(std::string(rec.GetRemarks()) + text, kRemarksChars);
        rec.SetRemarks(remarks);
      };
      if (sr.entityFlag == 1 && sr.text == "Unknown") add(" Unknown entity");
      if (settings_.remEntity == 1 &&
          (s_.contest->IsDxContest() || state_.contest == kContestNoMultiCheck)) {
        // Without an entity the continent's text takes its place in sr.text, and the contest list
        // below then uses that text too.
        if (sr.entityFlag != 1) sr.text = s_.scoring->ScoreQsoByContinent(call, state_.band);
        if (!sr.text.empty() && sr.text != "JA") add(sr.text + " ");
      }
      if (OneOf(state_.contest, {165, 184, 187, 212, 227, 242, 251}) && !sr.text.empty()) add(sr.text + " ");
    }
    form_.SetBoxText(kCtlRemarks, "");
    rec.SetTime(t);
    // Every change to rec has to be made above this line, because StoreQso appends, lists and
    // sends it.
    StoreQso(rec);
    s_.network->SendSubOpQso(rec);
    s_.rig->ClearRigRit();
    if (settings_.recOnOff == 1 && s_.keyer->CheckRecordingFolder() == 1) s_.keyer->SaveQsoRecording(call, t);
    if (s_.multi->IsOtherBandWindowOpen()) s_.scoring->MarkBandsWorkedForExchange(rcvd, state_.mode);
    if (!invalid) s_.scoring->RegisterQsoMulti(state_.mode, state_.band, rcvd, call, sent, t);
    form_.ShowStatus(kNoQsoBefore, StatusColour::Normal);
    s_.multi->MultiCaptionDispatch(state_.band);
    s_.doc->QsoLogged();
    if (settings_.qsoDataSave == 1) s_.doc->SaveLogNow();
    s_.contest->StepSentNumber(1);
    if (settings_.qsoWindowMulFlag == 1) s_.scoring->RegisterNewMultipliers();
  }
  if (runPhone) {
    s_.keyer->PlayVoiceMessage(7);
    s_.rig->PlayRigVoiceMemory(7);
  }
  form_.FocusCallBox();
  form_.SetBoxText(kCtlRemarks, "");
  form_.ClearFoundState();
  ScreenUpdate();
  return result;
}

// Logs without a dupe search, an exchange check or a question, and sets the dupe flag on every
// record. qtcOnly wins when both arguments are set: default reports replace the typed exchange and
// the sent number is not stepped.
void QsoRegistration::RegisterFlaggedQso(int qtcOnly, int otherMode) {
  logFullShown_ = false;
  form_.ClearStatus2();
  s_.station->ResetShownEntity();
  const std::string call = form_.ReadBox(kCtlCallBox);
  const std::string rcvd = form_.ReadBox(kCtlNumberBox);
  const std::string sent = form_.ReadBox(kCtlSentBox);
  // The empty call is tested first, so a full log is not reported when there is nothing to log.
  if (!call.empty() && !RefuseWhenLogFull()) {
    form_.ClearCallBox();
    form_.FocusCallBox();
    CQsoData rec;
    rec.SetMode(state_.mode);
    rec.SetBand(state_.band);
    rec.SetCall(call);
    rec.SetOperator(form_.OperatorForRecord());
    AddFrequencyRemarks();
    if (settings_.multiTwo == 1) form_.AppendTxMark();
    const std::string ant = s_.station->AntennaRemark(std::max(s_.activeRig->Get() - 1, 0));
    if (!ant.empty()) form_.SetBoxText(kCtlRemarks, CutCp932(form_.BoxText(kCtlRemarks) + ant, kRemarksChars));
    // Shortened before the mark is added, so that long remarks do not push the mark out. The
    // other-mode text replaces the remarks completely, the frequency and antenna notes included.
    std::string remarks = CutCp932(form_.BoxText(kCtlRemarks), 41);
    if (qtcOnly) remarks += "[QTC_only]";
    else if (otherMode) remarks = J("他モードQSO済");
    else remarks += settings_.kyoseiShift;
    form_.SetBoxText(kCtlRemarks, remarks);
    rec.SetRemarks(form_.ReadBox(kCtlRemarks));
    rec.SetDupeFlag(1);
    if (qtcOnly) {
      rec.SetRcvd(form_.DefaultReport(state_.mode));
      rec.SetSent(form_.DefaultReport(state_.mode));
    } else {
      rec.SetRcvd(rcvd);
      rec.SetSent(sent);
    }
    if (state_.contest == kContestZenshiZengun) s_.multi->ShowExchangeInJccWindow(rec.GetRcvd());
    rec.SetTime(s_.clock->NowUtc());
    StoreQso(rec);
    s_.network->SendSubOpQso(rec);
    s_.rig->ClearRigRit();
    if (settings_.recOnOff == 1 && s_.keyer->CheckRecordingFolder() == 1) s_.keyer->SaveQsoRecording(call, rec.GetTime());
    s_.doc->QsoLogged();
    if (settings_.qsoDataSave == 1) s_.doc->SaveLogNow();
    form_.ResetNumberBox();
    form_.SetBoxText(kCtlRemarks, "");
    form_.ShowQsoCount();
    form_.Window().ShowLastQsoRow();
    if (!qtcOnly) s_.contest->StepSentNumber(1);
    s_.multi->OnViewPoints(true);
  }
  // Outside the condition, so the sent box is refreshed even when nothing was logged.
  form_.Window().SetControlText(kCtlSentBox, form_.BoxText(kCtlSentBox));
}

// The detach needs the QSO while it is still in the log, so it comes before the removal.
// Afterwards pos must not be used; the returned position takes its place.
QsoPos QsoRegistration::RemoveQsoFromLog(QsoPos pos) {
  list_.DetachQso(*pos);
  return RemoveLoggedQso(s_, pos);
}

void QsoRegistration::TakeBackLastQso() {
  // The last QSO asked about is the one taken back.
  LogChangeGate::Hold hold(gate_);
  QsoList& log = s_.doc->Log();
  if (log.empty()) {
    takenBack_.pending = 0;
    form_.RefocusCurrentBox();
    return;
  }
  // Asked only when the Call box holds text, since the boxes are about to be overwritten; No is
  // the default.
  if (!form_.ReadBox(kCtlCallBox).empty() &&
      !Ask("Call欄のデータを消して、登録データを取り戻していいですか?", true)) {
    form_.RefocusCurrentBox();
    return;
  }
  // Numbers count from 1, so the size before the removal is the last QSO's number: with 120 QSOs
  // it is 120, while the log holds 119 by the time the row is removed.
  const int number = static_cast<int>(log.size());
  // Copied before the removal, so the boxes and a later re-registration do not depend on the log
  // entry.
  takenBack_.qso = log.back();
  takenBack_.pending = 1;
  s_.keyer->SetRunSequenceCall(takenBack_.qso.GetCall());
  form_.SetBoxText(kCtlCallBox, takenBack_.qso.GetCall());
  form_.SetBoxText(kCtlNumberBox, takenBack_.qso.GetRcvd());
  form_.SetBoxText(kCtlSentBox, takenBack_.qso.GetSent());
  // The dupe index and the list let go of the QSO while it still exists; RemoveLastQso then takes
  // it out. The empty-log return above guarantees that there is a last element.
  s_.dupe->OnTakeBack(std::prev(log.end()));
  list_.DetachQso(log.back());
  s_.doc->RemoveLastQso();
  // The list may be sorted by another column: remove the row of this QSO, not the last row.
  list_.RemoveRowByNumber(number);
  form_.ShowQsoCount();
  form_.FocusCallBox();
  if (state_.runMode) {
    form_.SetCqState(1);
    const ModeCode m = state_.mode;
    if (s_.digital->RttyWindowInUse() && (m == kModeRTTY || (m >= kModePSK && m <= kModeFSK)))
      s_.digital->SetSequenceState(1);
  }
  s_.doc->StartBackup();
  s_.doc->SetModified();
}

// Puts the saved record back with its own time, remarks and flag, without a dupe search or
// exchange check and without using what is now in the boxes. Pending goes from 1 to 0, so a second
// press does nothing; a refusal by a full log leaves it at 1 for another try.
void QsoRegistration::ReRegisterTakenBackQso() {
  logFullShown_ = false;
  if (takenBack_.pending != 1 || RefuseWhenLogFull()) return;
  const CQsoData qso = takenBack_.qso;
  StoreQso(qso);
  takenBack_.pending = 0;
  form_.ClearCallBox();
  form_.ResetNumberBox();
  form_.ShowQsoCount();
  form_.Window().ShowLastQsoRow();
  s_.multi->MultiCaptionDispatch(state_.band);
  s_.doc->StartBackup();
  s_.doc->SetModified();
}

}  // namespace qbx
