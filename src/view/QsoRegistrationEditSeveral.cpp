// The edit of every selected QSO at once (commands 32850 and 32871) and the marking of the
// selected QSOs as dupes (33094). The list is put into log order first, so the selected rows
// name their QSOs by number; a row whose number lies past the end of the log stops the walk
// there, and the closing steps run all the same.
#include <algorithm>

#include "platform/Cp932.h"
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
#include "view/TxMark.h"
#include "ports/ILogDocument.h"

namespace qbx {
namespace {

// The QSOs of the selected numbers, in log order, up to the first number with no QSO.
std::vector<QsoPos> SelectedQsos(QsoList& log, std::vector<int> numbers) {
  std::sort(numbers.begin(), numbers.end());
  std::vector<QsoPos> out;
  for (int n : numbers) {
    const std::optional<QsoPos> pos = QsoAtNumber(log, n);
    if (!pos) break;
    out.push_back(*pos);
  }
  return out;
}

}  // namespace

std::vector<int> QsoRegistration::SelectedInLogOrder() {
  const std::vector<int> numbers = form_.Window().SelectedQsoNumbers();
  list_.RestoreLogOrder();
  form_.Window().SelectQsoNumbers(numbers);
  return numbers;
}

void QsoRegistration::OnEditSeveralQsos() {
  if (editDialog_ == nullptr) return;
  if (form_.Window().SelectedQsoNumbers().empty()) {
    s_.box->Show(J("QSOデータが選択されていません"), "", MB_OK | MB_ICONEXCLAMATION);
    form_.FocusCallBox();
    return;
  }
  LogChangeGate::Hold hold(gate_);
  SeveralEditFields f;
  f.autoReportConversion = settings_.autoRstConv;
  const QsoEditEnd end = editDialog_->RunEditSeveral(f, EditContext());

  QsoList& log = s_.doc->Log();
  if (end == kQsoEditOk) {
    s_.scoring->ClearBandScores();
    LogChangesTogether together(*s_.doc);
    for (QsoPos pos : SelectedQsos(log, SelectedInLogOrder())) {
      CQsoData q = *pos;
      if (!f.op.empty()) q.SetOperator(f.op == J("個人局") ? std::string() : CutCp932(f.op, 20));
      if (!f.sent.empty()) q.SetSent(CutCp932(f.sent, 30));
      const ModeCode oldMode = static_cast<ModeCode>(q.GetMode());
      const ModeCode newMode = f.mode >= 0 ? static_cast<ModeCode>(f.mode) : oldMode;
      q.SetMode(newMode);
      if (f.band >= 0) q.SetBand(static_cast<BandCode>(f.band));
      if (f.addTxMark == 1) SetTxMarkInRemarks(q, f.tx);
      if (f.autoReportConversion == 1) {
        std::string rcvd = q.GetRcvd();
        ConvertReportForMode(oldMode, newMode, rcvd);
        q.SetRcvd(rcvd);
        if (f.sent.empty()) {
          std::string sent = q.GetSent();
          ConvertReportForMode(oldMode, newMode, sent);
          q.SetSent(sent);
        }
      }
      settings_.autoRstConv = f.autoReportConversion;
      WriteEditSetting("Settings", "Auto_RST_Conv", f.autoReportConversion);
      if (f.dupeChoice == 1) q.SetDupeFlag(1);
      else if (f.dupeChoice == 2) q.SetDupeFlag(0);
      ChangeLoggedQso(s_, pos, q);

      // Searched with the QSO's own time, so a same-day rule judges the QSO's own day.
      const std::optional<QsoPos> found = FindOtherDupe(*pos);
      if (!found) continue;
      together.Flush();  // on the disk before the question
      const int choice = AskDupeChoice(*found);
      if (choice == kDupeChoiceDelete) {
        RemoveQsoFromLog(pos);
        continue;
      }
      q = *pos;
      if (choice == kDupeChoiceRecordDupe) {
        q.SetDupeFlag(1);
        if (std::string(q.GetRemarks()).find("Dupe") == std::string::npos)
          q.SetRemarks(std::string(q.GetRemarks()) + " Dupe");
      } else {
        q.SetDupeFlag(0);
      }
      ChangeLoggedQso(s_, pos, q);
    }
    AfterQsosEdited();
  } else if (end == kQsoEditDelete) {
    if (s_.box->Show(J("本当に消去していいですか？"), "", MB_YESNO | MB_ICONQUESTION) == IDYES) {
      s_.scoring->ClearBandScores();
      {
        LogChangesTogether together(*s_.doc);
        for (QsoPos pos : SelectedQsos(log, SelectedInLogOrder())) RemoveQsoFromLog(pos);
      }
      AfterQsosEdited();
    }
  }
  // Every ending, cancel included: the list and the windows from the log again.
  RefreshAfterQsoEdits();
  form_.Window().ShowLastQsoRow();
  if (settings_.qsoWindowMulFlag == 1) s_.scoring->RebuildMultiplierLists();
  form_.FocusCallBox();
}

void QsoRegistration::OnMarkSelectedAsDupe() {
  if (form_.Window().SelectedQsoNumbers().empty()) {
    s_.box->Show(J("QSOデータが選択されていません"), "", MB_OK | MB_ICONEXCLAMATION);
    form_.FocusCallBox();
    return;
  }
  std::vector<int> numbers = SelectedInLogOrder();
  std::sort(numbers.begin(), numbers.end());
  std::vector<std::pair<int, QsoPos>> marked;
  {
    LogChangesTogether together(*s_.doc);
    for (int n : numbers) {
      const std::optional<QsoPos> pos = QsoAtNumber(s_.doc->Log(), n);
      if (!pos) break;
      CQsoData q = **pos;
      q.SetDupeFlag(1);
      ChangeLoggedQso(s_, *pos, q);
      marked.emplace_back(n, *pos);
    }
  }
  // The rows show the marks once they are on the disk.
  for (const auto& [n, pos] : marked) list_.UpdateQsoByNumber(n, *pos);
  AfterQsosEdited();
  s_.multi->OnViewPoints(true);
  form_.FocusCallBox();
}

}  // namespace qbx
