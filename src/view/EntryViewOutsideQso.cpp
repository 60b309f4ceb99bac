// QSOs that come from outside inputs (the WSJT-X log) rather than from the entry form.
#include "app/LogFile.h"
#include "app/QuelbrixDoc.h"
#include "view/EntryView.h"
#include "view/AnalysisRefresh.h"
#include "ports/ILogDocument.h"

namespace qbx {

bool CEntryView::AppendOutsideQso(const CQsoData& qso) {
  const std::size_t count = s_.doc->Log().size();
  if (count >= kMaxLogQsos) {
    s_.box->Show(TooManyQsosMessage(count + 1), "", MB_OK | MB_ICONEXCLAMATION);
    if (settings_.beepMode) window_->Beep();
    return false;
  }
  const QsoPos pos = s_.doc->AppendQso(qso);
  takenBack_.pending = 0;
  s_.dupe->OnQsoAppended(pos);
  if (analysis_) analysis_->OnQsoStored();
  return true;
}

void CEntryView::AfterOutsideQso(const CQsoData& qso) {
  AddQsoToList(qso);
  s_.scoring->RegisterQsoMulti(qso.GetMode(), qso.GetBand(), qso.GetRcvd(), qso.GetCall(), qso.GetSent(),
                               qso.GetTime());
  // A list sorted by another column takes the new row into its order.
  if (!listModel_.ListInLogOrder()) listModel_.SortQsoList(listModel_.SortColumn(), 0);
  if (settings_.inputWidth == 1) listModel_.AutoSizeListColumns();
  ShowQsoCount();
  window_->ShowLastQsoRow();
  s_.multi->MultiCaptionDispatch(state_.band);
  if (settings_.fsMode) s_.doc->StartBackup();
}

void CEntryView::AfterOutsideQsos() {
  if (initialUpdate_) initialUpdate_();
  else FillQsoList();
  ClearCallBox();
  ResetNumberBox();
  ShowQsoCount();
  window_->ShowLastQsoRow();
  s_.multi->MultiCaptionDispatch(state_.band);
  if (settings_.fsMode) s_.doc->StartBackup();
}

}  // namespace qbx

namespace qbx {

const QsoList& CEntryView::LogQsos() const { return s_.doc->Log(); }

}  // namespace qbx
