// The entry view's QSO list: its rows live in the list model (one row per QSO, numbered by its
// position in the log), which the list on screen shows.
#include <cstdio>

#include "platform/Cp932.h"
#include "view/EntryView.h"
#include "view/LogEdit.h"
#include "ports/ILogDocument.h"
#include "view/LogEdit.h"

namespace qbx {

QsoListDisplay CEntryView::ListDisplay() const {
  return {settings_.dupeUtc != 0, settings_.yearDisp, settings_.band18MHz != 0};
}

void CEntryView::AddQsoToList(const CQsoData& qso) { listModel_.AddQsoToList(qso, ListDisplay()); }

void CEntryView::AddLoggedQsoToList(QsoPos pos) { listModel_.AddLoggedQsoToList(*pos, ListDisplay()); }

void CEntryView::FillQsoList() { listModel_.FillQsoList(s_.doc->Log(), ListDisplay()); }

void CEntryView::ShowQsoCount() {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%zu", s_.doc->Log().size());
  window_->SetControlText(kCtlCount, std::string(buf) + J("局"));
}

std::optional<std::string> CEntryView::SelectedQsoPlainLine() {
  const std::optional<QsoPos> pos = QsoAtNumber(s_.doc->Log(), window_->FirstSelectedQsoNumber());
  if (!pos) return std::nullopt;
  return (*pos)->FormatQsoLinePlain(settings_.dupeUtc == 1, false, settings_.band18MHz == 1);
}

const QsoList& CEntryView::LogQsos() const { return s_.doc->Log(); }

}  // namespace qbx
