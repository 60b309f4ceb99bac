// The entry view's QSO list: its rows live in the list model (one row per QSO, numbered by its
// position in the log), which the list on screen shows.
#include <cstdio>

#include "platform/Cp932.h"
#include "view/EntryView.h"
#include "view/LogEdit.h"
#include "ports/ILogDocument.h"

namespace qbx {

QsoListDisplay CEntryView::ListDisplay() const {
  return {settings_.dupeUtc != 0, settings_.yearDisp, settings_.band18MHz != 0};
}

void CEntryView::AddQsoToList(const CQsoData& qso) { listModel_.AddQsoToList(qso, ListDisplay()); }

void CEntryView::AddLoggedQsoToList(QsoPos pos) { listModel_.AddLoggedQsoToList(*pos, ListDisplay()); }

QsoPos CEntryView::RemoveQsoFromLog(QsoPos pos) {
  listModel_.DetachQso(*pos);
  return RemoveLoggedQso(s_, pos);
}

void CEntryView::FillQsoList() { listModel_.FillQsoList(s_.doc->Log(), ListDisplay()); }

void CEntryView::ShowQsoCount() {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%zu", s_.doc->Log().size());
  window_->SetControlText(kCtlCount, std::string(buf) + J("局"));
}

}  // namespace qbx
