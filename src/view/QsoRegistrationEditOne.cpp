// The one-line edit of a logged QSO: the QSO behind the first selected list row goes into the
// edit dialog and comes back changed, or is deleted; the log, the QSO cache and the list move
// together. The closing steps (recount, windows, list position, settings) are shared with the
// edit of several QSOs.
#include <cstdio>
#include <cstring>

#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "settings/catalogue/SettingsLoad.h"
#include "view/EntryText.h"
#include "view/QsoRegistration.h"
#include "view/EntryState.h"
#include "view/EntryViewSettings.h"
#include "view/IEntryWindow.h"
#include "view/QsoListModel.h"
#include "view/TenMinuteRule.h"
#include "platform/WindowServices.h"
#include "view/LogEdit.h"
#include "view/QsoEditDialog.h"
#include "ports/ILogDocument.h"

namespace qbx {
namespace {

QsoEditFields FieldsOf(const CQsoData& q, bool utc) {
  QsoEditFields f;
  f.utc = utc;
  f.time = utc ? UtcFields(q.GetTime()) : LocalFields(q.GetTime());
  f.call = q.GetCall();
  f.rcvd = q.GetRcvd();
  f.sent = q.GetSent();
  f.band = q.GetBand();
  f.mode = q.GetMode();
  f.op = q.GetOperator();
  f.remarks = q.GetRemarks();
  f.dupe = q.GetDupeFlag() == 1;
  return f;
}

}  // namespace

QsoEditContext QsoRegistration::EditContext() const {
  QsoEditContext c;
  c.operators = form_.OperatorChoices();
  if (s_.ini) c.remarks = ReadRemarkTexts(*s_.ini);
  c.serialMode = state_.serialMode;
  c.entrySent = form_.ReadBox(kCtlSentBox);
  c.entryMode = state_.mode;
  c.show18 = settings_.band18MHz == 1;
  return c;
}

std::optional<QsoPos> QsoRegistration::FindOtherDupe(const CQsoData& q) {
  DupeLookup lookup{q.GetCall(), q.GetBand(), state_.dupeMode, q.GetMode(), state_.contest, q.GetRcvd(), q.GetTime()};
  lookup.skip = &q;
  return s_.dupe->FindQso(lookup);
}

int QsoRegistration::AskDupeChoice(QsoPos found) {
  if (settings_.beepMode == 1) form_.Window().Beep();
  return editDialog_->RunDupeChoice(s_.dupe->FormatWorkedBefore(found));
}

void QsoRegistration::WriteEditSetting(const char* section, const char* key, int value) {
  if (s_.ini) WriteIntSetting(*s_.ini, section, key, value);
}

void QsoRegistration::AfterQsosEdited() {
  s_.scoring->RecalcBandPoints(state_.band);
  form_.RefreshAllWindows();
  s_.doc->StartBackup();
  s_.doc->SetModified();
}

void QsoRegistration::RefreshAfterQsoEdits() {
  form_.FillQsoList();
  form_.ShowQsoCount();
  s_.multi->OnViewPoints(true);
}

void QsoRegistration::OnEditOneQso() {
  if (editDialog_ == nullptr) return;
  // A row whose number lies past the end of the log has no QSO behind it: nothing to edit.
  const int number = form_.Window().FirstSelectedQsoNumber();
  const std::optional<QsoPos> pos = QsoAtNumber(s_.doc->Log(), number);
  if (!pos) {
    s_.box->Show(J("QSOデータが選択されていません"), "", MB_OK | MB_ICONEXCLAMATION);
    form_.FocusCallBox();
    return;
  }
  // The command holds the QSO across its dialogs: log changes from elsewhere wait until it ends.
  LogChangeGate::Hold hold(gate_);
  int row = 0;
  while (row < list_.RowCount() && list_.QsoNumberOfRow(row) != number) ++row;

  QsoEditFields f = FieldsOf(**pos, settings_.dupeUtc == 1);
  f.autoReportConversion = settings_.autoRstConv;
  f.positionAfterEdit = settings_.editPos;
  f.removeIllegal = settings_.editIllegal;
  const QsoEditEnd end = editDialog_->RunQsoEdit(f, EditContext());

  bool changed = false;
  if (end == kQsoEditDelete) {
    if (s_.box->Show(J("本当に消去していいですか？"), "", MB_YESNO | MB_ICONQUESTION) == IDYES) {
      RemoveQsoFromLog(*pos);
      AfterQsosEdited();
      --row;
      changed = true;
    }
  } else if (end == kQsoEditOk) {
    CQsoData q = **pos;
    q.SetTime(f.utc ? UtcFieldsToInstant(f.time) : LocalFieldsToInstant(f.time));
    std::string call = CutCp932(f.call, 20);
    std::string cleaned;
    if (f.removeIllegal == 1 && RemoveIllegalChars(call, cleaned) == 1 &&
        s_.box->Show(J("Callの不正文字を削除しますか?"), "", MB_YESNO | MB_ICONQUESTION) == IDYES)
      call = cleaned;
    q.SetCall(call);
    q.SetOperator(CutCp932(f.op, 20));
    std::string rcvd = CutCp932(f.rcvd, 30);
    cleaned.clear();
    if (f.removeIllegal == 1 && RemoveIllegalChars(rcvd, cleaned) == 1 &&
        s_.box->Show(J("My RSTの不正文字を削除しますか?"), "", MB_YESNO | MB_ICONQUESTION) == IDYES)
      rcvd = cleaned;
    q.SetRcvd(rcvd);
    q.SetSent(CutCp932(f.sent, 30));
    q.SetMode(static_cast<unsigned>(f.mode));
    q.SetBand(static_cast<unsigned>(f.band));
    q.SetRemarks(CutCp932(f.remarks, 50));
    q.SetDupeFlag(f.dupe ? 1 : 0);
    ChangeLoggedQso(s_, *pos, q);

    // The dupe search with the QSO's new data and its own time, never finding the QSO itself.
    if (const std::optional<QsoPos> found = FindOtherDupe(**pos)) {
      const int choice = AskDupeChoice(*found);
      if (choice == kDupeChoiceDelete) {
        RemoveQsoFromLog(*pos);
      } else {
        q = **pos;
        if (choice == kDupeChoiceRecordDupe) {
          q.SetDupeFlag(1);
          const std::string remarks = q.GetRemarks();
          if (remarks.empty()) q.SetRemarks("Dupe");
          else if (remarks.find("Dupe") == std::string::npos) q.SetRemarks(remarks + " Dupe");
        } else {
          q.SetDupeFlag(0);
        }
        ChangeLoggedQso(s_, *pos, q);
      }
    }
    AfterQsosEdited();
    settings_.autoRstConv = f.autoReportConversion;
    WriteEditSetting("Settings", "Auto_RST_Conv", f.autoReportConversion);
    changed = true;
  }

  if (changed) {
    RefreshAfterQsoEdits();
    const int rows = list_.RowCount();
    if (f.positionAfterEdit == 0) {
      form_.Window().ShowQsoRow(0);
    } else if (f.positionAfterEdit == 1) {
      form_.Window().ShowQsoRow(rows - 1);
    } else if (f.positionAfterEdit == 2 && row >= 0 && row < rows) {
      form_.Window().SelectQsoNumbers({list_.QsoNumberOfRow(row)});
      form_.Window().ShowQsoRow(row);
    }
    if (settings_.inputWidth == 1) list_.AutoSizeListColumns();
    settings_.editPos = f.positionAfterEdit;
    settings_.editIllegal = f.removeIllegal;
    WriteEditSetting("CurrentData", "EditPos", f.positionAfterEdit);
    WriteEditSetting("CurrentData", "EditIllegal", f.removeIllegal);
    s_.cluster->UpdateSpotWorkedStatus();
    s_.cluster->RebuildFreqList();
    if (settings_.qsoWindowMulFlag == 1) s_.scoring->RebuildMultiplierLists();
  }
  // The edited row does not stay selected.
  form_.Window().SelectQsoNumbers({});
  form_.FocusCallBox();
}

}  // namespace qbx
