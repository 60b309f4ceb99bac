// What the WinKeyer's received bytes set off on the entry form: the pushbuttons' actions and
// the paddle break-in that ends CQ repeat.
#include "keying/WinKeyerProtocol.h"
#include "platform/WindowServices.h"
#include "view/IEntryForm.h"
#include "view/MessageSending.h"
#include "view/RunControl.h"
#include "view/ViewMessages.h"
#include "view/ViewTimers.h"

namespace qbx {

void MessageSending::RunWinKeyerButtonAction(int action) {
  if (s_.digital->MmvariInUse()) return;
  switch (action) {
    case kWkButtonAbort: runs_.OnAbortSending(); return;
    case kWkButtonCancel: form_.OnCancelButton(); return;
    case kWkButtonCqRepeat: runs_.OnCqRepeat(); return;
    default: break;
  }
  // The message keys, in the order of the button lists.
  static constexpr MessageKey kKeys[] = {MessageKey::kCq, MessageKey::kUr,  MessageKey::kMy,  MessageKey::kB4,
                                         MessageKey::kNr, MessageKey::kTu,  MessageKey::kCw1, MessageKey::kCw2,
                                         MessageKey::kCw3, MessageKey::kCw4};
  if (action >= kWkButtonCq && action <= kWkButtonF14) SendMessageKey(kKeys[action - kWkButtonCq]);
}

void MessageSending::OnWinKeyerBreakIn() {
  runs_.CqRepeatOff();
  if (IMessageQueue* queue = links_.queue)
    queue->Post(PostedMessage{kEntryViewWindow, WM_REFRESH_FRAME_TITLE, 0, 0, {}});
  if (ITimerService* timers = links_.timers) timers->KillTimer(kTimerCqRepeat);
}

}  // namespace qbx
