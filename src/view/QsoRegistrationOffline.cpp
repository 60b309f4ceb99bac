// The offline continuous entry (command 32842): the dialog shown again and again, each
// confirmation registering the typed QSO at its typed time, until "連続入力終了". No rig,
// keyer, network or recording action takes place and no per-QSO points are added; the totals
// follow at the next recount.
#include "app/BandCode.h"
#include "app/QuelbrixDoc.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "windows/CommonDialogs.h"
#include "view/EntryText.h"
#include "view/QsoRegistration.h"
#include "view/EntryState.h"
#include "view/EntryViewSettings.h"
#include "view/IEntryWindow.h"
#include "view/QsoListModel.h"
#include "view/TenMinuteRule.h"
#include "platform/WindowServices.h"
#include "view/AnalysisRefresh.h"
#include "view/OfflineEntry.h"
#include "ports/ILogDocument.h"

namespace qbx {

// The command's state between two showings of the dialog.
struct QsoRegistration::OfflineSeries {
  std::int64_t time = 0;  // the running time
  bool utc = false;       // the display zone
  ModeCode mode = 0;
  BandCode band = 9;
  std::string sent;
  std::string op;
  bool resetCall = true;
};

namespace {

std::string StartCall(int jMode) { return jMode == 1 ? "J" : ""; }

}  // namespace

OfflineEntryContext QsoRegistration::OfflineContext() {
  OfflineEntryContext c;
  c.operators = form_.OperatorChoices();
  if (s_.ini) c.remarks = ReadRemarkTexts(*s_.ini);
  c.jMode = state_.jMode;
  c.show18 = settings_.band18MHz == 1;
  c.partialRefill = [this](const std::string& call) {
    if (s_.dupe->IsPartialWindowOpen()) s_.dupe->FillPartialCheckList(call, 3);
  };
  c.selectedPartialCall = [this]() -> std::optional<std::string> {
    if (!s_.dupe->IsPartialWindowOpen()) return std::nullopt;
    const std::optional<PartialPick> pick = s_.dupe->SelectedPartialRow();
    if (!pick) return std::nullopt;
    return CutCp932(pick->call, 20);
  };
  c.selectNextPartialRow = [this] { s_.dupe->SelectNextPartialRow(); };
  c.selectPrevPartialRow = [this] { s_.dupe->SelectPrevPartialRow(); };
  return c;
}

void QsoRegistration::OnOfflineEntry() {
  if (offlineDialog_ == nullptr) return;
  // The series holds the log: changes from other sources wait until it ends.
  LogChangeGate::Hold hold(gate_);
  OfflineSeries s;
  const QsoList& log = s_.doc->Log();
  if (log.empty()) {
    s.time = s_.clock->NowUtc();
    s.mode = state_.mode;
    s.band = state_.band;
  } else {
    s.time = log.back().GetTime();
    s.mode = static_cast<ModeCode>(log.back().GetMode());
    s.band = static_cast<BandCode>(log.back().GetBand());
  }
  const bool noReport = s_.contest->IsNoReportContest() != 0;
  s.utc = settings_.dupeUtc != 0;
  s.sent = OfflineReport(s.mode, noReport);
  s.op = J("個人局");

  OfflineInputFields f;
  f.timeZone = s.utc ? 1 : 0;
  f.clearRemarks = false;
  f.rcvd = s.sent;
  const OfflineEntryContext context = OfflineContext();
  for (;;) {
    f.time = s.utc ? UtcFields(s.time) : LocalFields(s.time);
    f.time.second = 0;
    f.sent = s.sent;
    f.modeText = ModeText(s.mode);
    f.freqText = BandText(s.band, settings_.band18MHz == 1);
    if (s.resetCall) f.call = StartCall(state_.jMode);
    f.op = s.op;

    const OfflineEntryEnd end = offlineDialog_->RunOfflineEntry(f, context);
    // The typed time is the running time from now on, whatever the end.
    s.utc = f.timeZone == 1;
    s.time = s.utc ? UtcFieldsToInstant(f.time) : LocalFieldsToInstant(f.time);

    if (end == kOfflineEndSeries) {
      if (Ask("データをソートしますか?", false)) form_.SortLogByTime();
      form_.FillQsoList();
      form_.FocusCallBox();
      return;
    }
    if (end != kOfflineConfirm) continue;
    RegisterOfflineQso(s, f);
    form_.ShowQsoCount();
    form_.Window().ShowLastQsoRow();
    if (settings_.inputWidth == 1) list_.AutoSizeListColumns();
  }
}

void QsoRegistration::RegisterOfflineQso(OfflineSeries& s, OfflineInputFields& f) {
  // 1. The typed QSO; its mode and band become the current ones.
  const std::string call = CutCp932(f.call, 20);
  std::string sent = CutCp932(f.sent, 30);
  const std::string rcvd = CutCp932(f.rcvd, 30);
  s.mode = ParseModeText(CutCp932(f.modeText, 10));
  s.band = BandTextToCode(CutCp932(f.freqText, 10));
  s.sent = sent;
  const std::string op = f.op == J("個人局") ? std::string() : f.op;
  s.op = f.op;
  const std::string remarks = CutCp932(f.remarks, 50);
  const bool noReport = s_.contest->IsNoReportContest() != 0;

  // 2.
  if (call.empty()) return;
  // 3-5. The dupe search at the typed time.
  DupeLookup q{call, s.band, state_.dupeMode, s.mode, state_.contest, rcvd, s.time};
  const std::optional<QsoPos> found = s_.dupe->FindQso(q);
  if (found && settings_.dupeRecMode != 0) {
    const std::string line = s_.dupe->FormatWorkedBefore(*found);
    form_.ShowStatus(line, StatusColour::Dupe);
    if (settings_.beepMode) form_.Window().Beep();
    form_.SetWorkedBefore(line);
    return;
  }
  if (found && !Ask("Dupeですが記録しますか?", false)) return;

  // 6. The exchange check of a QSO that is no dupe.
  ExchangeCheck chk;
  bool invalid = false;
  if (!found) {
    chk = s_.scoring->CheckExchangeDispatch(s.band, s.mode, call, rcvd, sent, s.time);
    invalid = chk.result == -1;
    if (invalid) {
      if (IsInvalidCall(call)) {
        if (settings_.beepMode) form_.Window().Beep();
        if (!Ask("Callが不正ですが記録しますか?", true)) return;
      }
      if (chk.fixedStation == 1 || chk.clubStation == 1) {
        if (!Ask(chk.fixedStation == 1 ? "固定局との交信は無効ですが記録しますか?"
                                       : "クラブ局との交信は無効ですが記録しますか?",
                 false)) {
          form_.ShowStatus("", StatusColour::Normal);
          return;
        }
      } else {
        YesNoRequest ask;
        ask.text = J("マルチが不正ですが記録しますか?");
        ask.yesCaption = J("はい");
        ask.noCaption = J("いいえ");
        ask.cancelCaption = J("戻る");
        ask.noEnabled = 1;
        ask.textReadOnly = 1;
        const int answer = commonDialogs_ ? commonDialogs_->YesNo(ask) : kYesNoClosed;
        if (answer != kYesNoYes) {
          form_.ForgetStatusDupe();
          if (answer == kYesNoNo) {
            f.rcvd = OfflineReport(s.mode, noReport);
            s.resetCall = true;
          } else {
            // "戻る" or Esc: the typed entry comes back to be corrected.
            s.resetCall = false;
          }
          return;
        }
      }
    }
  }

  // 7. The record.
  CQsoData rec;
  rec.SetMode(s.mode);
  rec.SetBand(s.band);
  rec.SetCall(call);
  rec.SetOperator(CutCp932(op, 20));
  std::string text = remarks;
  if (found) {
    rec.SetDupeFlag(1);
    text += "Dupe";
  } else {
    rec.SetDupeFlag(0);
    if (chk.fixedStation == 1) text += J("固定局");
    else if (chk.clubStation == 1) text += J("クラブ局");
    else if (invalid) text += J("マルチ不正");
    if (invalid || chk.fixedStation == 1 || chk.clubStation == 1) rec.SetDupeFlag(1);
  }
  rec.SetRemarks(CutCp932(text, kRemarksChars));
  rec.SetRcvd(rcvd);
  rec.SetSent(sent);
  rec.SetTime(s.time);

  // 8. Into the log, the QSO cache and the list.
  const QsoPos pos = s_.doc->AppendQso(rec);
  takenBack_.pending = 0;
  s_.dupe->OnQsoAppended(pos);
  if (form_.Analysis()) form_.Analysis()->OnQsoStored();
  form_.AddLoggedQsoToList(pos);
  if (!list_.ListInLogOrder()) list_.RestoreLogOrder();

  // 9. The next entry.
  f.call = StartCall(state_.jMode);
  f.rcvd = OfflineReport(s.mode, noReport);
  if (f.clearRemarks) f.remarks.clear();

  // 10. A QSO marked invalid (a bad multiplier, a fixed or a club station) scores nothing:
  // its exchange is no worked multiplier. A dupe logged on request keeps the step, as the
  // entry form's logged dupes do.
  const bool markedInvalid = !found && (invalid || chk.fixedStation == 1 || chk.clubStation == 1);
  if (!markedInvalid) s_.scoring->RegisterQsoMulti(s.mode, s.band, rcvd, call, sent, s.time);

  // 11. The status line.
  if (found) {
    const std::string line = s_.dupe->FormatWorkedBefore(*found);
    form_.ShowStatus(line, StatusColour::Dupe);
    if (settings_.beepMode) form_.Window().Beep();
    form_.SetWorkedBefore(line);
  } else {
    form_.ShowStatus(kNoQsoBefore, StatusColour::Normal);
  }

  // 12.
  s_.multi->MultiCaptionDispatch(s.band);
  s_.doc->QsoLogged();
  if (settings_.qsoDataSave == 1) s_.doc->SaveLogNow();

  // 13.
  s.sent = StepOfflineSent(sent, s.mode, state_.contest, state_.serialMode);
  form_.FocusCallBox();
  s.resetCall = true;
}

}  // namespace qbx
