// What the entry view uses of the RTTY and PSK windows.
#pragma once

#include <cstdint>
#include <functional>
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
  // The remarks with the speed note of the registration: an earlier note is replaced, so the
  // note stands there once.
  virtual std::string RemarksWithRttySpeed(const std::string& remarks) { return remarks + RttySpeedRemark(); }
  // The RTTY window runs on the MMVARI engine (the WinKeyer's pushbuttons are then ignored).
  virtual bool MmvariInUse() const { return false; }
  // The notice drawn on the multi-mode modem's display: clear 1 removes it, else it shows
  // the text for a while ([MMVARI] CALLDISP 1). Nothing while the modem's window is closed.
  virtual void SetMmvariNoticeText(const std::string& text, int clear) {
    (void)text;
    (void)clear;
  }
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

  // ---- the message keys in the digital modes (while the RTTY window is in use) ----
  // The RTTY senders: 1 CQ, 2 UR, 3 MY, 4 B4, 5 NR, 6 TU, 7-10 M1-M4, 11 the call query
  // ([RTTY] CALLQ, "CALL ? $$" by default).
  virtual void SendRttyMessage(int sender) { (void)sender; }
  // The Call box's call is marked in the RTTY call list (before the UR message).
  virtual void MarkRttyCallListCall(const std::string& call) { (void)call; }
  // The transmission stops; the RTTY CQ button shows the CQ-repeat state again.
  virtual void StopRttyTx() {}
  virtual void UpdateRttyCqButton() {}
  // The one-key RTTY QSO sequence and its option ([RTTY] XferRun).
  virtual bool RttyTransferRun() const { return false; }
  virtual void RttyQsoSequence() {}
  // Insert: the call candidate of the received text into the Call box (the sequence goes on).
  virtual void TakeRttyCallCandidate() {}
  // Runs `idle` on the GUI thread once the transmission under way has ended (never from
  // within this call); false when the link cannot tell.
  virtual bool WhenRttyTxIdle(std::function<void()> idle) {
    (void)idle;
    return false;
  }

  // ---- the RTTY QTC windows ----
  // A text to the engine as it stands ("\" at its end ends the transmission); false when
  // nothing was sent.
  virtual bool SendRttyText(const std::string& text) {
    (void)text;
    return false;
  }
  // A message text through the "$" macros to the engine; withNumber 1: "$q" stands for number.
  virtual bool ExpandRttyMacros(const std::string& text, int withNumber, int number) {
    (void)text;
    (void)withNumber;
    (void)number;
    return false;
  }
  // The whole line of the receive pane that the last pick was in (the pane copies it here
  // before its pick message).
  virtual void SetPickedLine(const std::string& line) { (void)line; }
  virtual std::string PickedLine() const { return {}; }
  // Asked first by the pick message: 1 when the QTC receive window takes the picked line (its
  // capture is posted and the pick goes no further), else 0.
  virtual int PostQtcCapture() { return 0; }
};

}  // namespace qbx
