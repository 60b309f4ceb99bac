// The one-line edit of a logged QSO: the QSO behind the first selected list row goes into the
// edit dialog and comes back changed, or is deleted; the log, the QSO cache and the list move
// together.
#include <cstdio>

#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "view/EntryText.h"
#include "view/EntryView.h"
#include "view/LogEdit.h"
#include "view/QsoEditDialog.h"
#include "view/services/ILogDocument.h"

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

void CEntryView::OnEditOneQso() {
  if (editDialog_ == nullptr) return;
  // A row whose number lies past the end of the log has no QSO behind it: nothing to edit.
  const std::optional<QsoPos> pos = QsoAtNumber(s_.doc->Log(), window_->FirstSelectedQsoNumber());
  if (!pos) {
    s_.box->Show(J("QSOデータが選択されていません"), "", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  QsoEditFields f = FieldsOf(**pos, settings_.dupeUtc == 1);
  const QsoEditEnd end = editDialog_->RunQsoEdit(f);
  if (end == kQsoEditDelete) {
    if (s_.box->Show(J("本当に消去していいですか？"), "", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    RemoveLoggedQso(s_, *pos);
  } else if (end == kQsoEditOk) {
    CQsoData q = **pos;
    q.SetTime(f.utc ? UtcFieldsToInstant(f.time) : LocalFieldsToInstant(f.time));
    std::string call = f.call;
    std::string cleaned;
    if (settings_.editIllegal == 1 && RemoveIllegalChars(call, cleaned) == 1 &&
        s_.box->Show(J("Callの不正文字を削除しますか?"), "", MB_YESNO | MB_ICONQUESTION) == IDYES)
      call = cleaned;
    q.SetCall(call);
    std::string rcvd = f.rcvd;
    cleaned.clear();
    if (settings_.editIllegal == 1 && RemoveIllegalChars(rcvd, cleaned) == 1 &&
        s_.box->Show(J("My RSTの不正文字を削除しますか?"), "", MB_YESNO | MB_ICONQUESTION) == IDYES)
      rcvd = cleaned;
    q.SetRcvd(rcvd);
    q.SetSent(f.sent);
    q.SetBand(static_cast<unsigned>(f.band));
    q.SetMode(static_cast<unsigned>(f.mode));
    q.SetOperator(f.op);
    q.SetRemarks(f.remarks);
    q.SetDupeFlag(f.dupe ? 1 : 0);
    ChangeLoggedQso(s_, *pos, q);
  } else {
    return;
  }
  s_.doc->StartBackup();
  FillQsoList();
  ShowQsoCount();
}

}  // namespace qbx
