#include "digital/RttyFormKeys.h"

#include <gtest/gtest.h>

namespace qbx {
namespace {

using K = RttyFormKey;
using Op = RttyFormKeyOp;

TEST(RttyFormKeysTest, KeysFollowTheFormsBindings) {
  struct Case {
    K key;
    int canMode, undoMode, xferRun;
    bool active;
    ModeCode mode;
    int box;
    Op op;
  };
  const Case cases[] = {
      // Cancel wins over undo when both name the key; an unbound key does nothing.
      {K::kTab, 1, 1, 0, true, kModeRTTY, 0, Op::kCancelEntry},
      {K::kTab, 0, 1, 0, true, kModeRTTY, 0, Op::kUndoLast},
      {K::kTab, 3, 2, 0, true, kModeRTTY, 0, Op::kNone},
      {K::kYen, 2, 0, 0, true, kModeRTTY, 0, Op::kCancelEntry},
      {K::kHome, 0, 3, 0, true, kModeRTTY, 0, Op::kUndoLast},
      // 無変換 runs the sequence while the windows are in use with XferRun, else its binding.
      {K::kNonConvert, 4, 0, 1, true, kModeRTTY, 0, Op::kSequence},
      {K::kNonConvert, 4, 0, 1, false, kModeRTTY, 0, Op::kCancelEntry},
      {K::kNonConvert, 0, 4, 0, true, kModeRTTY, 0, Op::kUndoLast},
      {K::kNonConvert, 0, 0, 0, true, kModeRTTY, 0, Op::kNone},
      // Alt+無変換: the query for the current box, in a digital mode with XferRun only.
      {K::kAltNonConvert, 0, 0, 1, true, kModeRTTY, 0, Op::kCallQuery},
      {K::kAltNonConvert, 0, 0, 1, true, kModePSK, 1, Op::kNrQuery},
      {K::kAltNonConvert, 0, 0, 1, true, kModeFSK, 2, Op::kNone},
      {K::kAltNonConvert, 0, 0, 1, true, kModeSSB, 0, Op::kNone},
      {K::kAltNonConvert, 0, 0, 0, true, kModeRTTY, 0, Op::kNone},
      {K::kPageDown, 0, 0, 0, false, kModeCW, 0, Op::kMultiCheck},
      {K::kCtrlSlash, 0, 0, 0, false, kModeCW, 0, Op::kUndoLast},
  };
  for (const Case& c : cases) {
    RttyFormKeyContext ctx;
    ctx.tabCanMode = c.canMode;
    ctx.tabUndoMode = c.undoMode;
    ctx.xferRun = c.xferRun;
    ctx.digitalActive = c.active;
    ctx.mode = c.mode;
    ctx.currentBox = c.box;
    EXPECT_EQ(RttyFormKeyOpFor(c.key, ctx), c.op) << static_cast<int>(c.key) << " can " << c.canMode << " undo "
                                                  << c.undoMode << " xfer " << c.xferRun << " box " << c.box;
  }
}

}  // namespace
}  // namespace qbx
