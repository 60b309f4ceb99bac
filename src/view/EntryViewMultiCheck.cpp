// The multiplier check command: the exchange check of what is typed, the other-band window's
// marks, the JCC window for contest 4, and the rotator turned toward a listed city's grid.
#include "app/ContestIds.h"
#include "contest/ExchangeText.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "station/JccGridFile.h"
#include "view/EntryView.h"
#include "view/LogEdit.h"
#include "ports/ILogDocument.h"

namespace qbx {

void CEntryView::OnMultiCheck() {
  // 1-2.
  lines_.ClearMultiError();
  ShowStatus("", StatusColour::Normal);
  const std::string call = Call();
  const std::string rcvd = Rcvd();
  const std::string sent = Sent();
  // 3.
  if (s_.multi->IsOtherBandWindowOpen()) {
    s_.scoring->MarkBandsWorkedForExchange(rcvd, state_.mode);
    s_.multi->RefreshAllWindows();
  }
  // 4.
  const ExchangeCheck chk =
      s_.scoring->CheckExchangeDispatch(state_.band, state_.mode, call, rcvd, sent, s_.clock->NowUtc());
  if (chk.result == -1) FocusNumberBox();
  // 5.
  if (state_.contest == kContestZenshiZengun) s_.multi->ShowExchangeInJccWindow(rcvd);
  // 6. Without the grid file the check ends here, silently.
  if (links_.programFolder.empty()) return;
  const std::optional<std::string> path = FindFileNoCase(links_.programFolder, kJccGridFileName);
  if (!path) return;
  const std::optional<std::string> bytes = ReadWholeFile(*path);
  if (!bytes) return;
  // 7. The entered number without the power letter and the report.
  std::string number = WithoutTrailingLetter(CutCp932(rcvd, 30));
  StripReportFromExchange(number, state_.mode);
  if (number.empty()) return;
  // 8-9.
  const std::optional<std::string> grid = FindJccGrid(*bytes, number);
  if (!grid) return;
  int bearing = 0;
  double distance = 0;
  if (s_.station->GridBearingDistance(*grid, bearing, distance)) s_.station->SendRotatorBearing(bearing, distance);
}

}  // namespace qbx
