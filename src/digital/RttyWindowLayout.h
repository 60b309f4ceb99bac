// Where the controls of the RTTY windows go for a client size: the terminal (its rows keep
// their design height above the design size and shrink below it; its panes follow the
// height and the two splitter bars), and the two small windows whose controls scale with
// the window.
#pragma once

#include <map>

#include "windows/WindowPlacement.h"

namespace qbx {

// Controls of the RTTY terminal.
enum RttyControl : int {
  kRtCq = 750, kRtUr = 756, kRtDe = 757, kRtB4 = 758, kRtNr = 763, kRtTu = 759,
  kRtM1 = 760, kRtM2 = 761, kRtM3 = 764, kRtM4 = 765, kRtStop = 754,
  kRtStatus = 753, kRtNq = 1258, kRtQtcRcv = 1257, kRtQtcSend = 1256, kRtHome = 1255,
  kRtRegister = 681, kRtCancel = 680, kRtSettings = 762, kRtSerialMinus = 1254,
  kRtCut1 = 1605, kRtCallMirror = 1648, kRtCut2 = 1606, kRtRcvdMirror = 1649, kRtCutRcvd = 1607,
  kRtSentMirror = 1650, kRtFontSpin = 1153, kRtCqRepeat = 1690,
  kRtClearRx = 772, kRtCopy = 1253, kRtPause = 1259, kRtRxPane = 751, kRtBar1 = 1355,
  kRtClearEcho = 773, kRtEchoPane = 752, kRtBar2 = 1356, kRtClearTyping = 774, kRtSendTyped = 1771,
  kRtTypingBox = 771,
};

inline constexpr int kRttyDesignWidth = 474;
inline constexpr int kRttyDesignHeight = 411;

// The design rectangle of a control in pixels at the design client size (the template's
// dialog units times 1.75, rounded to the nearest pixel).
WinRect RttyDesignRect(int control);

struct RttyLayoutInput {
  int clientWidth = kRttyDesignWidth;
  int clientHeight = kRttyDesignHeight;
  int dpiY = 96;           // vertical dots per inch of the screen
  int callFontSize = 15;   // [RTTY] CallFontSize
  int offset1 = 0;         // pixels the splitter bars were dragged by
  int offset2 = 0;
  bool rxTopDisp = false;  // [RTTY] RxTopDisp: the receive pane above the button rows
};

// Height of the call row: the call-box font size in points at the screen's resolution,
// divided by the screen's scale, each step truncated (15 gives 20 at any resolution).
int RttyCallRowHeight(int dpiY, int callFontSize);

// Every control's rectangle.
std::map<int, WinRect> LayoutRttyWindow(const RttyLayoutInput& in);

// ---- the 4-button window and the Now-Call list ----
// 4-button window: 1661-1664 the buttons top to bottom, 925 the S&P box, 1605 the settings
// button; design client 65 x 70. Now-Call list: 1756-1760, design client 141 x 129.
enum RttySmallControl : int {
  kRbTop = 1661, kRbSecond = 1662, kRbThird = 1663, kRbCancel = 1664, kRbSpBox = 925, kRbSettings = 1605,
  kRcPlace1 = 1756,
};
std::map<int, WinRect> LayoutRttyButtonWindow(int cx, int cy);
std::map<int, WinRect> LayoutRttyCallList(int cx, int cy);
// The font height of the Now-Call list's buttons: 19/20 of a button's height.
int RttyCallListFontHeight(int buttonHeight);

}  // namespace qbx
