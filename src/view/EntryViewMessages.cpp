// The entry view's window messages (window 0 of the message queue) and the right mouse button
// on the form.
#include <cstdlib>
#include <string>

#include "contest/UserContestLoad.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "view/EntryView.h"
#include "view/ViewMessages.h"

namespace qbx {

// WM_USER is 0x400, so this pins the message to 1031; renumbering it stops the build here.
static_assert(WM_LOAD_USER_CONTEST == WM_USER + 7, "the user-contest load keeps its number");

// The result is 1 for the title, partial-file and dupe-UTC messages, the click handler's own value
// for a telnet line, and 0 otherwise, unknown messages included. A message whose link is empty
// still returns its usual value.
int CEntryView::OnWindowMessage(const PostedMessage& msg) {
  switch (msg.message) {
    case WM_CHECK_CALL: OnCheckCall(); return 0;
    case WM_LOAD_USER_CONTEST:
      if (links_.loadUserContest) links_.loadUserContest(msg.wParam);
      return 0;
    case WM_RTTY_PICK_CALL:
      // The QTC receive window, while it captures, takes the picked line instead.
      if (s_.digital->PostQtcCapture() == 1) return 0;
      s_.digital->OnRttyPickCall();
      return 0;
    case WM_RTTY_CLOSE: s_.digital->OnCloseRttyWindows(); return 0;
    case WM_FREQLIST_TAKE: s_.cluster->TakeFreqListSelection(); return 0;
    case WM_REFRESH_FRAME_TITLE: UpdateMainFrameTitle(); return 1;
    case WM_ADD_PARTIAL_FILE:
      if (links_.addPartialFile) links_.addPartialFile();
      return 1;
    case WM_TELNET_LINE_CLICK: return takes_.OnTelnetLineClick(static_cast<int>(msg.wParam), msg.payload);
    case WM_TOGGLE_DUPE_UTC:
      if (links_.toggleDupeUtc) links_.toggleDupeUtc();
      return 1;
    // The row travels in lParam here, while the telnet click has its number in wParam.
    case WM_FREQLIST_ROW_CALL: s_.cluster->TakeFreqListRowCall(static_cast<int>(msg.lParam)); return 0;
    case WM_MMVARI_RXCHAR: s_.digital->OnMmvariMessage(msg.wParam, msg.lParam, msg.payload); return 0;
    // The picker runs inside this call, so the message is answered only once the mode choice is
    // over.
    case WM_MODE_SELECT: OnModeBoxClick(); return 0;
    case WM_RERUN_INITIAL_UPDATE:
      if (links_.rerunInitialUpdate) links_.rerunInitialUpdate();
      return 0;
    // The four pane messages share one handler that gets only the message number; wParam and
    // lParam are dropped.
    case WM_RTTY_PANE_SCROLL:
    case WM_RTTY_PANE_MBUTTON:
    case WM_RTTY_PANE_XBUTTON1:
    case WM_RTTY_PANE_XBUTTON2: s_.digital->OnRttyPaneMessage(msg.message); return 0;
    default: return 0;
  }
}

// ---------------------------------------------------------------- the right mouse button

void CEntryView::OnContextMenu(int ctl) {
  switch (ctl) {
    case kCtlContestName:
      if (links_.userContestChooser) links_.userContestChooser();
      break;
    case kCtlOperator: operatorCombo_.OnClubOperatorNames(); break;
    case kCtlRegister: registration_.RegisterFlaggedQso(0, 0); break;
    case kCtlMode:
      // The speed handler runs first, then the focus returns to the current entry box so typing
      // can go on.
      sending_.OnSpeedBoxRightClick();
      RefocusCurrentBox();
      break;
    default: break;  // no menu
  }
}

}  // namespace qbx
