// QSOs logged at the main operator's station, logged again at the sub operator's.
#include "app/QuelbrixDoc.h"
#include "ports/ILogDocument.h"
#include "ports/IMultiWindows.h"
#include "ports/IScoring.h"
#include "view/EntryView.h"
#include "view/LogEdit.h"

namespace qbx {

// Puts the QSO in the list, then has scoring check it, register its multiplier and score it, in
// that order. The band, mode and time are the QSO's own, not the view's current ones, so the
// operator's present band does not affect the result.
void CEntryView::RegisterSubOpQso(const CQsoData& qso) {
  AddQsoToList(qso);
  s_.scoring->CheckExchangeDispatch(qso.GetBand(), qso.GetMode(), qso.GetCall(), qso.GetRcvd(), qso.GetSent(),
                                    qso.GetTime());
  s_.scoring->RegisterQsoMulti(qso.GetMode(), qso.GetBand(), qso.GetRcvd(), qso.GetCall(), qso.GetSent(),
                               qso.GetTime());
  s_.scoring->ScoreLoggedQso(qso.GetMode(), qso.GetBand(), qso.GetRcvd(), qso.GetCall(), qso.GetSent());
}

// RegisterSubOpQso calls none of these steps, so this must follow the last QSO added; a group of
// QSOs then needs just one refresh. The backup starts only when fsMode is not zero.
void CEntryView::AfterSubOpQsos() {
  ShowAppendedQsoRows();
  RefreshAllWindows();
  if (settings_.fsMode) s_.doc->StartBackup();
}

// Uses the first selected row even if several are selected, and gives nullopt when its number
// matches no QSO in the log.
std::optional<std::string> CEntryView::SelectedQsoPlainLine() {
  const std::optional<QsoPos> pos = QsoAtNumber(s_.doc->Log(), window_->FirstSelectedQsoNumber());
  if (!pos) return std::nullopt;
  return (*pos)->FormatQsoLinePlain(settings_.dupeUtc == 1, false, settings_.band18MHz == 1);
}

}  // namespace qbx
