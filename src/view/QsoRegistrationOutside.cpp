// QSOs that come from outside inputs (the WSJT-X log) rather than from the entry form.
#include "app/LogFile.h"
#include "app/QuelbrixDoc.h"
#include "view/QsoRegistration.h"
#include "view/EntryState.h"
#include "view/EntryViewSettings.h"
#include "view/IEntryWindow.h"
#include "view/QsoListModel.h"
#include "view/TenMinuteRule.h"
#include "platform/WindowServices.h"
#include "ports/IDupeCheck.h"
#include "view/AnalysisRefresh.h"
#include "ports/ILogDocument.h"

namespace qbx {

// Puts one QSO into the log and the dupe check, but adds no list row and registers no multiplier;
// AfterOutsideQso does that once this has returned true. On false the log is unchanged.
bool QsoRegistration::AppendOutsideQso(const CQsoData& qso) {
  const std::size_t count = s_.doc->Log().size();
  // A log already holding kMaxLogQsos QSOs takes no more. The message gets count + 1, the size the
  // log would have reached.
  if (count >= kMaxLogQsos) {
    s_.box->Show(TooManyQsosMessage(count + 1), "", MB_OK | MB_ICONEXCLAMATION);
    if (settings_.beepMode) form_.Window().Beep();
    return false;
  }
  const QsoPos pos = s_.doc->AppendQso(qso);
  // Reset only after a real append; a refused QSO leaves it as it was.
  takenBack_.pending = 0;
  s_.dupe->OnQsoAppended(pos);
  if (form_.Analysis()) form_.Analysis()->OnQsoStored();
  return true;
}

// The second half of logging one QSO, to be called only after AppendOutsideQso succeeded. It reads
// the dupe flag from the QSO itself, so the flag must be set before this call.
void QsoRegistration::AfterOutsideQso(const CQsoData& qso) {
  form_.AddQsoToList(qso);
  // A dupe is logged as it is typed: no multiplier.
  if (qso.GetDupeFlag() != 1)
    s_.scoring->RegisterQsoMulti(qso.GetMode(), qso.GetBand(), qso.GetRcvd(), qso.GetCall(), qso.GetSent(),
                                 qso.GetTime());
  ShowAppendedQsoRows();
  s_.doc->QsoLogged();
}

// Also used once for a whole batch by AfterSubOpQsos. The caption follows the form's current band,
// which need not be the band of the QSOs just added.
void QsoRegistration::ShowAppendedQsoRows() {
  // A list sorted by another column takes the new rows into its order.
  if (!list_.ListInLogOrder()) list_.SortQsoList(list_.SortColumn(), 0);
  if (settings_.inputWidth == 1) list_.AutoSizeListColumns();
  form_.ShowQsoCount();
  form_.Window().ShowLastQsoRow();
  s_.multi->MultiCaptionDispatch(state_.band);
}

// Searches at the present clock time, not at the QSO's own time. It has to run before the QSO is
// appended, or the search could meet the QSO itself.
std::optional<std::string> QsoRegistration::FindOutsideDupe(const CQsoData& qso) {
  DupeLookup q{qso.GetCall(), qso.GetBand(), state_.dupeMode, qso.GetMode(), state_.contest, qso.GetRcvd(),
               s_.clock->NowUtc()};
  const std::optional<QsoPos> found = s_.dupe->FindQso(q);
  if (!found) return std::nullopt;
  return s_.dupe->FormatWorkedBefore(*found);
}

void QsoRegistration::ShowOutsideDupe(const std::string& workedBefore) {
  form_.ShowStatus(workedBefore, StatusColour::Dupe);
  if (settings_.beepMode) form_.Window().Beep();
  form_.ClearCallBox();
}

void QsoRegistration::ShowOutsideNoQsoBefore() { form_.ShowStatus(kNoQsoBefore, StatusColour::Normal); }

// Checks for a dupe, brings the form to the QSO's mode and band, then appends and scores. When the
// log is full it returns false, with the status line, mode, band and dupe flag already changed.
bool QsoRegistration::LogReceivedQso(CQsoData& qso) {
  const std::int64_t now = s_.clock->NowUtc();
  const std::string call = qso.GetCall();
  const std::string rcvd = qso.GetRcvd();
  const std::string sent = qso.GetSent();
  if (const std::optional<std::string> line = FindOutsideDupe(qso)) {
    // Set before the append so that the logged copy carries it; the multiplier and scoring steps
    // further down test the same flag.
    qso.SetDupeFlag(1);
    form_.SetWorkedBefore(*line);
    ShowOutsideDupe(*line);
  } else {
    ShowOutsideNoQsoBefore();
  }
  // The mode comes before the band because the exchange check below reads state_.mode.
  if (state_.mode != qso.GetMode()) form_.ChangeMode(qso.GetMode(), state_.mode, 0);
  if (state_.band == qso.GetBand()) {
    form_.SetMultiStatus("", 0);
    s_.scoring->CheckExchangeDispatch(state_.band, state_.mode, call, rcvd, sent, now);
  } else {
    // BandChanged is given the old band while state_.band already holds the new one, so the old
    // value is saved first.
    const BandCode old = state_.band;
    state_.band = qso.GetBand();
    form_.BandChanged(old, 1);
  }
  if (!AppendOutsideQso(qso)) return false;
  AfterOutsideQso(qso);
  // A dupe earns nothing, as a typed dupe logged on request.
  if (qso.GetDupeFlag() != 1) s_.scoring->ScoreLoggedQso(qso.GetMode(), qso.GetBand(), rcvd, call, sent);
  form_.RefreshAllWindows();
  return true;
}

// Closes a batch by running the initial update again; the document is told once, not once for each
// QSO.
void QsoRegistration::AfterOutsideQsos() {
  form_.RerunInitialUpdate();
  form_.ClearCallBox();
  form_.ResetNumberBox();
  form_.ShowQsoCount();
  form_.Window().ShowLastQsoRow();
  s_.multi->MultiCaptionDispatch(state_.band);
  s_.doc->QsoLogged();
}

// The step for each QSO of a batch; AfterSubOpQsos finishes the batch. Nothing is appended to the
// log here, and the dupe flag is not looked at: multiplier and score are taken for each QSO passed
// in.
void QsoRegistration::RegisterSubOpQso(const CQsoData& qso) {
  form_.AddQsoToList(qso);
  s_.scoring->CheckExchangeDispatch(qso.GetBand(), qso.GetMode(), qso.GetCall(), qso.GetRcvd(), qso.GetSent(),
                                    qso.GetTime());
  s_.scoring->RegisterQsoMulti(qso.GetMode(), qso.GetBand(), qso.GetRcvd(), qso.GetCall(), qso.GetSent(),
                               qso.GetTime());
  s_.scoring->ScoreLoggedQso(qso.GetMode(), qso.GetBand(), qso.GetRcvd(), qso.GetCall(), qso.GetSent());
}

void QsoRegistration::AfterSubOpQsos() {
  ShowAppendedQsoRows();
  form_.RefreshAllWindows();
  s_.doc->QsoLogged();
}

}  // namespace qbx
