// The QSO list rows of the entry view: one row per QSO, numbered by its position in the log.
#include <cstdio>

#include "platform/Cp932.h"
#include "view/EntryView.h"
#include "view/services/ILogDocument.h"

namespace qbx {

QsoRow CEntryView::MakeQsoRow(const CQsoData& qso, int number) const {
  const bool utc = settings_.dupeUtc != 0;
  QsoRow row;
  row[0] = std::to_string(number);
  row[1] = utc ? qso.FormatUtcDate(settings_.yearDisp) : qso.FormatLocalDate(settings_.yearDisp);
  row[2] = utc ? qso.FormatUtcHhmm() : qso.FormatLocalHhmm();
  row[3] = qso.GetCall();
  row[4] = qso.GetBandText(settings_.band18MHz != 0);
  row[5] = qso.GetModeText();
  row[6] = qso.GetRcvd();
  row[7] = qso.GetSent();
  row[8] = qso.GetOperator();
  row[9] = qso.GetDupeMark();
  row[10] = qso.GetRemarks();
  return row;
}

QsoListDisplay CEntryView::ListDisplay() const {
  return {settings_.dupeUtc != 0, settings_.yearDisp, settings_.band18MHz != 0};
}

void CEntryView::AddQsoToList(const CQsoData& qso) {
  ++listRows_;
  window_->AppendQsoRow(MakeQsoRow(qso, listRows_));
  listModel_.AddQsoToList(qso, ListDisplay());
}

void CEntryView::FillQsoList() {
  window_->ClearQsoList();
  listRows_ = 0;
  for (const CQsoData& qso : s_.doc->Log()) window_->AppendQsoRow(MakeQsoRow(qso, ++listRows_));
  listModel_.FillQsoList(s_.doc->Log(), ListDisplay());
}

void CEntryView::ShowQsoCount() {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%zu", s_.doc->Log().size());
  window_->SetControlText(kCtlCount, std::string(buf) + J("局"));
}

}  // namespace qbx
