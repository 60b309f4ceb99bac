// What the WinKeyer's received bytes set off on the entry view: the pushbuttons' actions and
// the paddle break-in that ends CQ repeat.
#include "keying/WinKeyerProtocol.h"
#include "view/EntryView.h"
#include "view/ViewMessages.h"

namespace qbx {

void CEntryView::RunWinKeyerButtonAction(int action) {
  if (s_.digital->MmvariInUse()) return;
  switch (action) {
    case kWkButtonAbort: OnAbortSending(); return;
    case kWkButtonCancel: OnCancelButton(); return;
    case kWkButtonCqRepeat: OnCqRepeat(); return;
    default: break;
  }
  // The message keys, in the order of the button lists.
  static constexpr MessageKey kKeys[] = {MessageKey::kCq, MessageKey::kUr,  MessageKey::kMy,  MessageKey::kB4,
                                         MessageKey::kNr, MessageKey::kTu,  MessageKey::kCw1, MessageKey::kCw2,
                                         MessageKey::kCw3, MessageKey::kCw4};
  if (action >= kWkButtonCq && action <= kWkButtonF14) SendMessageKey(kKeys[action - kWkButtonCq]);
}

void CEntryView::OnWinKeyerBreakIn() {
  runs_.CqRepeatOff();
  if (links_.queue) links_.queue->Post(PostedMessage{kEntryViewWindow, WM_REFRESH_FRAME_TITLE, 0, 0, {}});
  if (viewTimers_) viewTimers_->KillTimer(kTimerCqRepeat);
}

}  // namespace qbx
