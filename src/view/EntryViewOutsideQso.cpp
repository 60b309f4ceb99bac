// QSOs that come from outside inputs (the WSJT-X log) rather than from the entry form.
#include "app/LogFile.h"
#include "app/QuelbrixDoc.h"
#include "view/EntryView.h"
#include "ports/IDupeCheck.h"
#include "view/AnalysisRefresh.h"
#include "ports/ILogDocument.h"

namespace qbx {

// Storing alone: the log, the dupe check and the analysis windows learn of the QSO, while the
// list, multipliers and score are left to the caller.
bool CEntryView::AppendOutsideQso(const CQsoData& qso) {
  const std::size_t count = s_.doc->Log().size();
  // Refused before anything is stored; with exactly kMaxLogQsos in the log the message is given
  // one more than that.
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

// Expects the QSO to be in the log already, since the count shown at the end is the log's size.
void CEntryView::AfterOutsideQso(const CQsoData& qso) {
  AddQsoToList(qso);
  // A dupe is logged as it is typed: no multiplier.
  if (qso.GetDupeFlag() != 1)
    s_.scoring->RegisterQsoMulti(qso.GetMode(), qso.GetBand(), qso.GetRcvd(), qso.GetCall(), qso.GetSent(),
                                 qso.GetTime());
  ShowAppendedQsoRows();
  if (settings_.fsMode) s_.doc->StartBackup();
}

void CEntryView::ShowAppendedQsoRows() {
  // A list sorted by another column takes the new rows into its order.
  if (!listModel_.ListInLogOrder()) listModel_.SortQsoList(listModel_.SortColumn(), 0);
  if (settings_.inputWidth == 1) listModel_.AutoSizeListColumns();
  ShowQsoCount();
  window_->ShowLastQsoRow();
  s_.multi->MultiCaptionDispatch(state_.band);
}

// Call, band, mode and exchange come from the QSO, but dupe mode and contest from the view, and
// the time is now rather than the QSO's own.
std::optional<std::string> CEntryView::FindOutsideDupe(const CQsoData& qso) {
  DupeLookup q{qso.GetCall(), qso.GetBand(), state_.dupeMode, qso.GetMode(), state_.contest, qso.GetRcvd(),
               s_.clock->NowUtc()};
  const std::optional<QsoPos> found = s_.dupe->FindQso(q);
  if (!found) return std::nullopt;
  return s_.dupe->FormatWorkedBefore(*found);
}

void CEntryView::ShowOutsideDupe(const std::string& workedBefore) {
  ShowStatus(workedBefore, StatusColour::Dupe);
  if (settings_.beepMode) window_->Beep();
  ClearCallBox();
}

void CEntryView::ShowOutsideNoQsoBefore() { ShowStatus(kNoQsoBefore, StatusColour::Normal); }

bool CEntryView::LogReceivedQso(CQsoData& qso) {
  const std::int64_t now = s_.clock->NowUtc();
  const std::string call = qso.GetCall();
  const std::string rcvd = qso.GetRcvd();
  const std::string sent = qso.GetSent();
  if (const std::optional<std::string> line = FindOutsideDupe(qso)) {
    // Set before the append so that the QSO handed to the log carries it; the multiplier and score
    // steps test it too.
    qso.SetDupeFlag(1);
    workedBeforeText_ = *line;
    ShowOutsideDupe(*line);
  } else {
    ShowOutsideNoQsoBefore();
  }
  // Mode goes before band, as the exchange check below reads the view's mode.
  if (state_.mode != qso.GetMode()) ChangeMode(qso.GetMode(), state_.mode, 0);
  if (state_.band == qso.GetBand()) {
    SetMultiStatus("", 0);
    s_.scoring->CheckExchangeDispatch(state_.band, state_.mode, call, rcvd, sent, now);
  } else {
    const BandCode old = state_.band;
    // The new band must be in place when BandChanged runs, which is passed only the old one.
    state_.band = qso.GetBand();
    BandChanged(old, 1);
  }
  // With a full log it ends here: no row, multiplier or score, though the view stays on the QSO's
  // band and mode.
  if (!AppendOutsideQso(qso)) return false;
  AfterOutsideQso(qso);
  // A dupe earns nothing, as a typed dupe logged on request.
  if (qso.GetDupeFlag() != 1) s_.scoring->ScoreLoggedQso(qso.GetMode(), qso.GetBand(), rcvd, call, sent);
  RefreshAllWindows();
  return true;
}

void CEntryView::AfterOutsideQsos() {
  // Without an initial update to run, the list is refilled from the whole log, so any number of
  // appended QSOs shows up in one pass.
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
