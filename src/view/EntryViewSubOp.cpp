// QSOs logged at the main operator's station, logged again at the sub operator's.
#include "app/QuelbrixDoc.h"
#include "ports/IDupeCheck.h"
#include "ports/ILogDocument.h"
#include "ports/IMultiWindows.h"
#include "ports/IScoring.h"
#include "view/EntryView.h"

namespace qbx {

std::optional<std::string> CEntryView::FindSubOpDupe(const CQsoData& qso) {
  DupeLookup q{qso.GetCall(), qso.GetBand(), state_.dupeMode, qso.GetMode(), state_.contest, qso.GetRcvd(),
               s_.clock->NowUtc()};
  const std::optional<QsoPos> found = s_.dupe->FindQso(q);
  if (!found) return std::nullopt;
  return s_.dupe->FormatWorkedBefore(*found);
}

void CEntryView::ShowSubOpDupe(const std::string& workedBefore) {
  ShowStatus(workedBefore, StatusColour::Dupe);
  if (settings_.beepMode) window_->Beep();
  ClearCallBox();
}

void CEntryView::ShowSubOpNoQsoBefore() { ShowStatus(kNoQsoBefore, StatusColour::Normal); }

void CEntryView::RegisterSubOpQso(const CQsoData& qso) {
  AddQsoToList(qso);
  s_.scoring->CheckExchangeDispatch(qso.GetBand(), qso.GetMode(), qso.GetCall(), qso.GetRcvd(), qso.GetSent(),
                                    qso.GetTime());
  s_.scoring->RegisterQsoMulti(qso.GetMode(), qso.GetBand(), qso.GetRcvd(), qso.GetCall(), qso.GetSent(),
                               qso.GetTime());
  s_.scoring->ScoreLoggedQso(qso.GetMode(), qso.GetBand(), qso.GetRcvd(), qso.GetCall(), qso.GetSent());
}

void CEntryView::AfterSubOpQsos() {
  // A list sorted by another column takes the new rows into its order.
  if (!listModel_.ListInLogOrder()) listModel_.SortQsoList(listModel_.SortColumn(), 0);
  if (settings_.inputWidth == 1) listModel_.AutoSizeListColumns();
  ShowQsoCount();
  window_->ShowLastQsoRow();
  s_.multi->MultiCaptionDispatch(state_.band);
  RefreshAllWindows();
  if (settings_.fsMode) s_.doc->StartBackup();
}

}  // namespace qbx
