// What the entry view uses of the RTTY and PSK windows.
#pragma once

#include <cstdint>
#include <string>

namespace qbx {

class IDigital {
 public:
  virtual ~IDigital() = default;
  virtual void SyncRttyCallBox() = 0;
  virtual void SyncRttyRcvdBox() = 0;
  virtual void SyncRttySentBox() = 0;
  virtual void ClearRttyCallBoxes() = 0;
  // " <speed>bps " when the RTTY speed is not the standard one, else "".
  virtual std::string RttySpeedRemark() = 0;
  // The RTTY window runs on the MMVARI engine (the WinKeyer's pushbuttons are then ignored).
  virtual bool MmvariInUse() const { return false; }
  // 1 while the RTTY window is in use.
  virtual int RttyWindowInUse() = 0;
  virtual void SetSequenceState(int state) = 0;

  // ---- the RTTY windows' messages to the view ----
  // WM_RTTY_PICK_CALL: the word picked in the receive pane becomes the call.
  virtual void OnRttyPickCall() {}
  // WM_RTTY_CLOSE.
  virtual void OnCloseRttyWindows() {}
  // WM_RTTY_PANE_SCROLL, WM_RTTY_PANE_MBUTTON, WM_RTTY_PANE_XBUTTON1 and 2.
  virtual void OnRttyPaneMessage(unsigned message) {}
  // WM_MMVARI_RXCHAR (sent): received text (wParam 0x8003, the text) or the transmit state
  // (0x8004, lParam).
  virtual void OnMmvariMessage(std::int64_t wParam, std::int64_t lParam, const std::string& text) {}
};

}  // namespace qbx
