// The entry view's side of the received-text scan.
#include "view/EntryView.h"

namespace qbx {

void CEntryView::ShowRttyWorkedBefore(const std::string& line) {
  ShowStatus(line, StatusColour::Dupe);
  workedBeforeText_ = line;
  if (settings_.beepMode) window_->Beep();
}

}  // namespace qbx
