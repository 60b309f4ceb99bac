/*
 * Maps a key and a snapshot of the form's state to one operation, performing nothing and keeping
 * no state. Tab, yen, Home and the plain 無変換 key look up a numbered binding through the two
 * settings, while the other keys follow fixed rules. Whatever matches no rule yields kNone.
 */
#include "digital/RttyFormKeys.h"

namespace qbx {
namespace {

// The binding of a key to the form's Cancel or undo by its number in TabCanMode / TabUndoMode.
RttyFormKeyOp Binding(int number, const RttyFormKeyContext& c) {
  // Cancel is tested first, so with both settings at 1 Tab cancels and does not undo.
  if (c.tabCanMode == number) return RttyFormKeyOp::kCancelEntry;
  if (c.tabUndoMode == number) return RttyFormKeyOp::kUndoLast;
  return RttyFormKeyOp::kNone;
}

// The range test relies on the numeric order of the mode codes from kModePSK to kModeFSK.
bool DigitalMode(ModeCode m) { return m == kModeRTTY || (m >= kModePSK && m <= kModeFSK); }

}  // namespace

RttyFormKeyOp RttyFormKeyOpFor(RttyFormKey key, const RttyFormKeyContext& c) {
  switch (key) {
    case RttyFormKey::kTab: return Binding(1, c);
    case RttyFormKey::kYen: return Binding(2, c);
    case RttyFormKey::kHome: return Binding(3, c);
    case RttyFormKey::kNonConvert:
      // The sequence takes the key ahead of a binding numbered 4.
      if (c.digitalActive && c.xferRun == 1) return RttyFormKeyOp::kSequence;
      return Binding(4, c);
    case RttyFormKey::kAltNonConvert:
      if (!DigitalMode(c.mode) || c.xferRun != 1) return RttyFormKeyOp::kNone;
      if (c.currentBox == 0) return RttyFormKeyOp::kCallQuery;
      if (c.currentBox == 1) return RttyFormKeyOp::kNrQuery;
      return RttyFormKeyOp::kNone;
    case RttyFormKey::kPageDown: return RttyFormKeyOp::kMultiCheck;
    case RttyFormKey::kCtrlSlash: return RttyFormKeyOp::kUndoLast;
  }
  return RttyFormKeyOp::kNone;
}

}  // namespace qbx
