/*
 * Checks where the RTTY window's controls land for a given client size, font size, splitter
 * offsets and pane order. Each test fills an RttyLayoutInput, passes it to LayoutRttyWindow and
 * compares rectangles looked up by control id, either with RttyDesignRect or with a second layout.
 * Inputs start from their defaults, so a test sets just the fields it is about. The small button
 * and call list windows have layout functions of their own, which take a width and a height.
 */
#include "digital/RttyWindowLayout.h"

#include <gtest/gtest.h>

namespace qbx {
namespace {

constexpr int kRowControls[] = {kRtCq, kRtStop, kRtStatus, kRtRegister, kRtSerialMinus};

TEST(RttyWindowLayoutTest, RowsShrinkBelowTheDesignHeightAndStayAbove) {
  RttyLayoutInput small;
  small.clientHeight = 237;
  const auto s = LayoutRttyWindow(small);
  for (const int id : kRowControls) {
    const WinRect d = RttyDesignRect(id);
    EXPECT_LT(s.at(id).Height(), d.Height()) << id;
    // A top may stay equal, since a top of 0 scales to 0; the height has to shrink.
    EXPECT_LE(s.at(id).top, d.top) << id;
  }
  EXPECT_LT(s.at(kRtCallMirror).Height(), 20);

  RttyLayoutInput tall;
  tall.clientHeight = 822;  // ry 2
  const auto t = LayoutRttyWindow(tall);
  for (const int id : kRowControls) {
    EXPECT_EQ(t.at(id).top, RttyDesignRect(id).top) << id;
    EXPECT_EQ(t.at(id).bottom, RttyDesignRect(id).bottom) << id;
  }
  // The panes do follow the height: 822 is twice the design height of 411, so their bottoms double
  // while the rows keep their design place.
  EXPECT_EQ(t.at(kRtRxPane).bottom, RttyDesignRect(kRtRxPane).bottom * 2);
  EXPECT_EQ(t.at(kRtTypingBox).bottom, RttyDesignRect(kRtTypingBox).bottom * 2);
  EXPECT_GT(t.at(kRtEchoPane).Height(), RttyDesignRect(kRtEchoPane).Height());
  // Horizontal positions follow the width only.
  EXPECT_EQ(t.at(kRtStop).left, RttyDesignRect(kRtStop).left);
  // The height stays at 822 and the width alone changes; 948 gives a horizontal scale of 2, which
  // puts the design width at 474.
  tall.clientWidth = 948;
  EXPECT_EQ(LayoutRttyWindow(tall).at(kRtStop).left, RttyDesignRect(kRtStop).left * 2);
}

TEST(RttyWindowLayoutTest, CallRowHeightAndCutButtons) {
  for (const int dpi : {96, 120, 144, 192}) EXPECT_EQ(RttyCallRowHeight(dpi, 15), 20) << dpi;
  RttyLayoutInput in;
  in.callFontSize = 15;
  auto r = LayoutRttyWindow(in);
  EXPECT_EQ(r.at(kRtCallMirror).Height(), 20);
  EXPECT_EQ(r.at(kRtSentMirror).Height(), 20);
  EXPECT_EQ(r.at(kRtCut1).top, r.at(kRtCallMirror).top);
  EXPECT_EQ(r.at(kRtCqRepeat).Height(), 16);
  EXPECT_EQ(r.at(kRtRxPane).top, r.at(kRtCallMirror).bottom + 4);
  in.callFontSize = 40;
  r = LayoutRttyWindow(in);
  // Both expected heights fit four thirds of the font size without the fraction: 15 gives 20, and
  // 40 gives 53 from 53.3.
  EXPECT_EQ(r.at(kRtCallMirror).Height(), 53);
  // The cut buttons stop at 30 although the call row is now 53 high.
  for (const int cut : {kRtCut1, kRtCut2, kRtCutRcvd}) EXPECT_EQ(r.at(cut).Height(), 30);
}

TEST(RttyWindowLayoutTest, SideButtonsAndSplitters) {
  RttyLayoutInput in;
  auto r = LayoutRttyWindow(in);
  EXPECT_EQ(r.at(kRtClearTyping).Height(), 22);
  // The second button starts 24 below the pane's top, 2 more than the first button's height of 22.
  EXPECT_EQ(r.at(kRtSendTyped).top, r.at(kRtTypingBox).top + 24);
  EXPECT_EQ(r.at(kRtCopy).top, r.at(kRtRxPane).top + 24);
  // A typing box 40 pixels high halves between its two buttons.
  in.offset2 = r.at(kRtTypingBox).Height() - 40;
  r = LayoutRttyWindow(in);
  // Asserted because the halves below, 20 and 20, hold only for a height of exactly 40.
  ASSERT_EQ(r.at(kRtTypingBox).Height(), 40);
  EXPECT_EQ(r.at(kRtClearTyping).Height(), 20);
  EXPECT_EQ(r.at(kRtSendTyped).Height(), 20);
  EXPECT_EQ(r.at(kRtSendTyped).top, r.at(kRtClearTyping).bottom);
  // The first bar moves the receive pane's bottom and the echo pane's top together.
  in = {};
  in.offset1 = 30;
  const auto moved = LayoutRttyWindow(in);
  const auto base = LayoutRttyWindow({});
  EXPECT_EQ(moved.at(kRtRxPane).bottom, base.at(kRtRxPane).bottom + 30);
  EXPECT_EQ(moved.at(kRtEchoPane).top, base.at(kRtEchoPane).top + 30);
  // The bar fills the gap between the panes but leaves one pixel free on either side.
  EXPECT_EQ(moved.at(kRtBar1).top, moved.at(kRtRxPane).bottom + 1);
  EXPECT_EQ(moved.at(kRtBar1).bottom, moved.at(kRtEchoPane).top - 1);
  // Receive pane on top: the rows follow below it.
  in = {};
  in.rxTopDisp = true;
  const auto top = LayoutRttyWindow(in);
  EXPECT_EQ(top.at(kRtRxPane).top, 0);
  EXPECT_EQ(top.at(kRtCq).top, top.at(kRtRxPane).bottom + 4);
}

TEST(RttyWindowLayoutTest, SmallWindowsScaleWithTheirClient) {
  // 65 by 70 serves as the design size, so doubling both sides must double the edges, positions as
  // well as sizes.
  const auto design = LayoutRttyButtonWindow(65, 70);
  const auto twice = LayoutRttyButtonWindow(130, 140);
  for (const auto& [id, r] : design) {
    const WinRect t = twice.at(id);
    EXPECT_EQ(t, (WinRect{r.left * 2, r.top * 2, r.right * 2, r.bottom * 2})) << id;
  }
  // Now-Call list buttons 40 pixels high take a 38-pixel font.
  const auto list = LayoutRttyCallList(141, 216);
  EXPECT_EQ(list.at(kRcPlace1).Height(), 40);
  EXPECT_EQ(RttyCallListFontHeight(list.at(kRcPlace1).Height()), 38);
}

}  // namespace
}  // namespace qbx
