/*
 * Carries a selected partial-check row into the entry form. A move of the selection goes to the
 * dupe service first, and only when it succeeds does the common follow-up copy the row and show
 * its bearing, each if its setting is on. The copy rebuilds the received box from its reset
 * content plus the row's exchange, converted or not. The settings and entry state are read through
 * references, so current values apply each time.
 */
#include "view/PartialRowSelection.h"

#include <algorithm>

#include "app/ContestIds.h"
#include "app/ModeCode.h"
#include "platform/Cp932.h"
#include "view/EntryState.h"
#include "view/EntryViewSettings.h"
#include "view/IEntryForm.h"
#include "view/IEntryWindow.h"
#include "app/OneOf.h"

namespace qbx {

std::optional<std::string> PartialRowSelection::ConvertPickedExchange(const std::string& call,
                                                                      const std::string& exchange) {
  std::string converted;
  // With KCJ conversion on, these contests return here in every case and never reach the
  // normalisation below.
  if (settings_.kcjConv == 1 && OneOf(state_.contest, {kContestKcj, kContestKcjOld, kContestKcwaCw})) {
    // The KCJ code of the row's exchange, or the exchange as it is.
    if (s_.dupe->LoadKcjConvTable() == 1 && s_.dupe->PredictExchangeFromEntity(call, exchange, converted) == 1)
      return converted;
    return exchange;
  }
  if (settings_.kenconv == 1) {
    if (s_.dupe->NormalizeExchange(exchange, state_.band, call, converted) == 1) return converted;
    // An empty optional means refused, which the caller must keep apart from an exchange returned
    // unconverted.
    return std::nullopt;
  }
  return exchange;
}

void PartialRowSelection::CopyPartialRowToEntry() {
  if (!s_.dupe->IsPartialWindowOpen()) return;
  const std::optional<PartialPick> pick = s_.dupe->SelectedPartialRow();
  if (!pick) return;
  // The reset comes before the read, so that the text read back no longer holds an exchange typed
  // earlier and can serve as the report.
  form_.ResetNumberBox();
  const std::string report = form_.ReadBox(kCtlNumberBox);
  // The unconverted exchange goes in first; with pckAutoMode 1 the write further down replaces it.
  form_.SetBoxText(kCtlNumberBox, CutCp932(report + pick->exchange, 28));
  if (settings_.pckAutoMode == 1) {
    const std::string exchange = CutCp932(pick->exchange, 29);
    // A refused normalisation copies no exchange.
    const std::string usable = ConvertPickedExchange(pick->call, exchange).value_or(std::string());
    // Stays empty in a contest without a report, so the box then holds the exchange alone.
    // Otherwise "599" is kept whole in CW and "59" in a phone mode, and a shorter box text is
    // taken as it is.
    std::string reportPart;
    if (!s_.contest->IsNoReportContest()) {
      const std::size_t n = IsPhoneMode(state_.mode) ? 2 : 3;
      reportPart = report.substr(0, std::min(n, report.size()));
    }
    form_.SetBoxText(kCtlNumberBox, CutCp932(reportPart + usable, kNumberBoxChars));
  }
  if (state_.currentBox == kBoxNumber) form_.Window().MoveFocus(kCtlNumberBox, -1, -1);
}

void PartialRowSelection::SelectNextPartialRow(int recall) {
  // Only Down has this shortcut: an empty Call box recalls the entry and leaves the selection
  // where it was.
  if (recall == 1 && form_.ReadBox(kCtlCallBox).empty()) {
    form_.OnUndoEntry();
    return;
  }
  if (!s_.dupe->SelectNextPartialRow()) return;
  AfterPartialRowMoved();
}

void PartialRowSelection::SelectPrevPartialRow() {
  if (!s_.dupe->SelectPrevPartialRow()) return;
  AfterPartialRowMoved();
}

void PartialRowSelection::AfterPartialRowMoved() {
  if (settings_.arrowCopy == 1) CopyPartialRowToEntry();
  if (settings_.dispDir == 1 && s_.station) s_.station->ShowListedCallBearing();
}

}  // namespace qbx
