// The entry view's band and mode pickers: Ctrl+F and Ctrl+M (commands 32769 and 32768), a left
// click in the mode box and the band box gaining the focus.
#include "app/ContestIds.h"
#include "view/EntryView.h"
#include "view/IEntryPickers.h"
#include "view/PickerLayout.h"

namespace qbx {

void CEntryView::OnModeSelect() {
  const ModeCode before = state_.mode;
  int mode = before;
  const int result = links_.pickers ? links_.pickers->RunModePicker(mode) : kModePickerCancel;
  const int picked = PickerModeOfResult(result);
  // Also when nothing was picked: the mode texts and boxes are shown again.
  ChangeMode(picked >= 0 ? static_cast<ModeCode>(picked) : before, before, 1);
  UpdateMainFrameTitle();
  sending_.ShowCwSpeed();
}

void CEntryView::OnModeBoxClick() {
  FocusCallBox();
  OnModeSelect();
}

void CEntryView::OnBandSelect() {
  const BandCode before = state_.band;
  int band = before;
  const int result = links_.pickers ? links_.pickers->RunBandPicker(band) : 2;
  const int picked = PickerBandOfResult(result);
  if (picked >= 0) state_.band = static_cast<BandCode>(picked);
  // Contest 18 runs on 28 MHz alone.
  if (state_.contest == kContestArrl10m) state_.band = kBand28;
  BandChanged(before, 1);
}

}  // namespace qbx
