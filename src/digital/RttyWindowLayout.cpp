/*
 * Turns a client size into one rectangle for each control, keyed by control id, with no state kept
 * between calls. The terminal starts from a template in dialog units, which RttyDesignRect
 * converts to design pixels. LayoutRttyWindow then scales those, places the rows first, and stacks
 * the panes, the bars between them and the side buttons from the results. That order matters,
 * because the call row's bottom limits the panes, and the panes' edges fix the bars and buttons.
 * The two small windows skip the template and stretch their own pixel tables through ScaleRects.
 */
#include "digital/RttyWindowLayout.h"

#include <algorithm>
#include <cmath>

namespace qbx {

namespace {

struct TemplateRect {
  int id, x, y, w, h;  // dialog units
};

// InRows picks the row controls by y alone: a y below 53 makes an entry part of the rows. A
// control added here with such a y is laid out with them, while one at 53 or more needs its own
// placement in LayoutRttyWindow to appear in the result.
constexpr TemplateRect kTemplate[] = {
    {kRtCq, 4, 3, 19, 14},           {kRtUr, 26, 3, 19, 14},         {kRtDe, 48, 3, 19, 14},
    {kRtB4, 70, 3, 19, 14},          {kRtNr, 92, 3, 19, 14},         {kRtTu, 114, 3, 19, 14},
    {kRtM1, 136, 3, 19, 14},         {kRtM2, 158, 3, 19, 14},        {kRtM3, 180, 3, 19, 14},
    {kRtM4, 202, 3, 19, 14},         {kRtStop, 231, 3, 23, 14},      {kRtStatus, 4, 23, 97, 12},
    {kRtNq, 101, 22, 12, 13},        {kRtQtcRcv, 113, 22, 12, 13},   {kRtQtcSend, 126, 22, 12, 13},
    {kRtHome, 138, 22, 10, 13},      {kRtRegister, 150, 22, 32, 13}, {kRtCancel, 184, 22, 32, 13},
    {kRtSettings, 218, 22, 19, 13},  {kRtSerialMinus, 239, 22, 15, 13}, {kRtCut1, 4, 37, 10, 12},
    {kRtCallMirror, 20, 37, 55, 13}, {kRtCut2, 78, 37, 10, 12},      {kRtRcvdMirror, 92, 37, 49, 13},
    {kRtCutRcvd, 146, 37, 10, 12},   {kRtSentMirror, 161, 37, 49, 13}, {kRtFontSpin, 218, 37, 10, 14},
    {kRtCqRepeat, 234, 38, 25, 13},  {kRtClearRx, 4, 53, 8, 21},     {kRtCopy, 4, 71, 9, 22},
    {kRtPause, 4, 95, 9, 22},        {kRtRxPane, 12, 56, 254, 61},   {kRtBar1, 13, 122, 254, 8},
    {kRtClearEcho, 4, 142, 8, 28},   {kRtEchoPane, 12, 131, 254, 54}, {kRtBar2, 13, 187, 254, 8},
    {kRtClearTyping, 4, 198, 8, 12}, {kRtSendTyped, 4, 215, 7, 14},  {kRtTypingBox, 12, 198, 254, 29},
};

int Px(int du) { return static_cast<int>(std::lround(du * 1.75)); }

// The rows above the panes: the two button rows and the call row.
bool InRows(int id) {
  const TemplateRect* t = std::find_if(std::begin(kTemplate), std::end(kTemplate), [id](const TemplateRect& r) { return r.id == id; });
  return t != std::end(kTemplate) && t->y < 53;
}

// These controls share one top and take their height from the call font instead of the template.
bool IsCallRowControl(int id) {
  return id == kRtCut1 || id == kRtCallMirror || id == kRtCut2 || id == kRtRcvdMirror || id == kRtCutRcvd ||
         id == kRtSentMirror || id == kRtFontSpin || id == kRtCqRepeat;
}

// Truncates toward zero, unlike Px, which rounds: 65 at a factor of 0.5 gives 32.
int Scale(int v, double f) { return static_cast<int>(v * f); }

}  // namespace

// The far edges are converted as sums, not as a converted width added to a converted left, so
// controls that touch in the template still share an edge in pixels: 101 + 97 style sums stay
// exact until the one rounding. An unknown id gives a default WinRect.
WinRect RttyDesignRect(int control) {
  for (const TemplateRect& t : kTemplate)
    if (t.id == control) return {Px(t.x), Px(t.y), Px(t.x + t.w), Px(t.y + t.h)};
  return {};
}

int RttyCallRowHeight(int dpiY, int callFontSize) {
  // A resolution of zero or less counts as 96, which also keeps the division below from dividing
  // by zero.
  if (dpiY <= 0) dpiY = 96;
  // For size 15 at 120 dpi this is 120 * 15 / 72 = 25, and 25 / 1.25 gives 20.
  const int points = dpiY * callFontSize / 72;
  return static_cast<int>(points / (dpiY / 96.0));
}

std::map<int, WinRect> LayoutRttyWindow(const RttyLayoutInput& in) {
  const double rx = static_cast<double>(in.clientWidth) / kRttyDesignWidth;
  const double ry = static_cast<double>(in.clientHeight) / kRttyDesignHeight;
  // Capped at 1, so extra window height goes to the panes and not to the rows.
  const double rowScale = ry < 1 ? ry : 1.0;
  std::map<int, WinRect> out;
  auto horizontal = [&](int id, WinRect& r) {
    const WinRect d = RttyDesignRect(id);
    r.left = Scale(d.left, rx);
    r.right = Scale(d.right, rx);
  };

  // The rows, relative to a top that RxTopDisp moves below the receive pane.
  const int callH = Scale(RttyCallRowHeight(in.dpiY, in.callFontSize), rowScale);
  const int rxDesignH = RttyDesignRect(kRtRxPane).Height();
  int rowShift = 0;
  // Puts the first button row 4 pixels below the receive pane, which then starts at 0. At the
  // design size the pane is 107 high and the CQ button's top is 5, so the shift is 107 + 4 - 5 =
  // 106 and the button lands at 111.
  if (in.rxTopDisp) rowShift = Scale(rxDesignH, ry) + in.offset1 + 4 - Scale(RttyDesignRect(kRtCq).top, rowScale);
  int callTop = 0;
  for (const TemplateRect& t : kTemplate) {
    if (!InRows(t.id)) continue;
    const WinRect d = RttyDesignRect(t.id);
    WinRect r;
    horizontal(t.id, r);
    r.top = Scale(d.top, rowScale) + rowShift;
    r.bottom = Scale(d.bottom, rowScale) + rowShift;
    if (IsCallRowControl(t.id)) {
      // The call box's top serves the whole call row, so kRtCqRepeat, one unit lower in the
      // template, lines up with the rest.
      const int top = Scale(RttyDesignRect(kRtCallMirror).top, rowScale) + rowShift;
      callTop = top;
      int h = callH;
      if (t.id == kRtCut1 || t.id == kRtCut2 || t.id == kRtCutRcvd) h = std::min(callH, 30);
      // The floor of 0 keeps a very small window from giving a negative height.
      if (t.id == kRtFontSpin || t.id == kRtCqRepeat) h = std::max(callH - 4, 0);
      r.top = top;
      r.bottom = top + h;
    }
    out[t.id] = r;
  }
  // Valid only after the loop, which sets callTop while placing the call row.
  const int callBottom = callTop + callH;

  // The panes and bars.
  WinRect rxPane;
  horizontal(kRtRxPane, rxPane);
  // offset1 moves the receive pane's bottom and the echo pane's top together, and offset2 does the
  // same for the echo pane's bottom and the typing box's top. Dragging a bar thus takes height
  // from one pane and gives it to the other.
  const int rxBottom = Scale(RttyDesignRect(kRtRxPane).bottom, ry) + in.offset1;
  if (in.rxTopDisp) {
    rxPane.top = 0;
    rxPane.bottom = Scale(rxDesignH, ry) + in.offset1;
  } else {
    rxPane.top = callBottom + 4;
    // Dragged too far up, the pane shrinks to zero height instead of turning over; the echo pane,
    // typing box and bars are held the same way.
    rxPane.bottom = std::max(rxBottom, rxPane.top);
  }
  out[kRtRxPane] = rxPane;
  WinRect echo;
  horizontal(kRtEchoPane, echo);
  echo.top = Scale(RttyDesignRect(kRtEchoPane).top, ry) + in.offset1;
  // With the receive pane on top, the rows sit directly above the echo pane, so it must start
  // below them.
  if (in.rxTopDisp) echo.top = std::max(echo.top, callBottom + 4);
  echo.bottom = std::max(Scale(RttyDesignRect(kRtEchoPane).bottom, ry) + in.offset2, echo.top);
  out[kRtEchoPane] = echo;
  WinRect typing;
  horizontal(kRtTypingBox, typing);
  typing.top = Scale(RttyDesignRect(kRtTypingBox).top, ry) + in.offset2;
  // The typing box's bottom takes no offset and follows the window height alone.
  typing.bottom = std::max(Scale(RttyDesignRect(kRtTypingBox).bottom, ry), typing.top);
  out[kRtTypingBox] = typing;
  WinRect bar1;
  horizontal(kRtBar1, bar1);
  // Normally the bar fills the gap between the two panes: 206 to 228 at the design size with the
  // default font. With the receive pane on top it is the strip of up to Px(8) = 14 pixels above
  // the echo pane, kept clear of the call row.
  bar1.top = in.rxTopDisp ? std::max(callBottom + 1, echo.top - Px(8)) : rxPane.bottom + 1;
  bar1.bottom = std::max(echo.top - 1, bar1.top);
  out[kRtBar1] = bar1;
  WinRect bar2;
  horizontal(kRtBar2, bar2);
  bar2.top = echo.bottom + 1;
  bar2.bottom = std::max(typing.top - 1, bar2.top);
  out[kRtBar2] = bar2;

  // The side buttons.
  auto side = [&](int id, int top, int height) {
    WinRect r;
    horizontal(id, r);
    r.top = top;
    r.bottom = top + height;
    out[id] = r;
  };
  // Only the left and right edges of the side buttons come from the template; their tops follow
  // the panes and their heights stay fixed.
  side(kRtClearRx, rxPane.top, 22);
  side(kRtCopy, rxPane.top + 24, 22);
  side(kRtPause, rxPane.top + 48, 22);
  side(kRtClearEcho, echo.top, 22);
  const int typingH = typing.Height();
  // Two buttons of 22 with a gap of 2 need 46 pixels. A box 40 high gets two of 20 without a gap.
  if (typingH < 46) {
    side(kRtClearTyping, typing.top, typingH / 2);
    side(kRtSendTyped, typing.top + typingH / 2, typingH / 2);
  } else {
    side(kRtClearTyping, typing.top, 22);
    side(kRtSendTyped, typing.top + 24, 22);
  }
  return out;
}

namespace {

// Each edge is scaled on its own and truncated. dw and dh are divisors and must not be 0.
std::map<int, WinRect> ScaleRects(std::initializer_list<std::pair<int, WinRect>> design, int dw, int dh, int cx, int cy) {
  const float fx = static_cast<float>(cx) / static_cast<float>(dw);
  const float fy = static_cast<float>(cy) / static_cast<float>(dh);
  std::map<int, WinRect> out;
  for (const auto& [id, d] : design)
    out[id] = {static_cast<int>(static_cast<float>(d.left) * fx), static_cast<int>(static_cast<float>(d.top) * fy),
               static_cast<int>(static_cast<float>(d.right) * fx), static_cast<int>(static_cast<float>(d.bottom) * fy)};
  return out;
}

}  // namespace

// kRbSettings has the same number as the terminal's kRtCut1, so this map must not be merged with
// the terminal's.
std::map<int, WinRect> LayoutRttyButtonWindow(int cx, int cy) {
  return ScaleRects({{kRbTop, {1, 0, 64, 13}},
                     {kRbSecond, {1, 15, 64, 28}},
                     {kRbThird, {1, 30, 64, 43}},
                     {kRbCancel, {1, 45, 64, 58}},
                     {kRbSpBox, {1, 60, 44, 69}},
                     {kRbSettings, {45, 60, 64, 69}}},
                    65, 70, cx, cy);
}

// The five places use consecutive ids from kRcPlace1, 26 design pixels apart.
std::map<int, WinRect> LayoutRttyCallList(int cx, int cy) {
  return ScaleRects({{kRcPlace1, {1, 0, 140, 24}},
                     {kRcPlace1 + 1, {1, 26, 140, 50}},
                     {kRcPlace1 + 2, {1, 52, 140, 76}},
                     {kRcPlace1 + 3, {1, 78, 140, 102}},
                     {kRcPlace1 + 4, {1, 104, 140, 128}}},
                    141, 129, cx, cy);
}

// Multiplies first, since 19 / 20 alone is 0 in integers: a height of 24 gives 22.
int RttyCallListFontHeight(int buttonHeight) { return buttonHeight * 19 / 20; }

}  // namespace qbx
