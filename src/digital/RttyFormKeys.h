// The entry form's own keys that the RTTY windows take as the form would: the cancel and undo
// bindings of Tab, Home, the yen key and 無変換, the one-key sequence on 無変換, the queries on
// Alt+無変換, the multiplier check on Page Down and the take-back on Ctrl+/.
#pragma once

#include "app/ModeCode.h"

namespace qbx {

enum class RttyFormKey { kTab, kYen, kHome, kNonConvert, kAltNonConvert, kPageDown, kCtrlSlash };

enum class RttyFormKeyOp {
  kNone,
  kCancelEntry,  // the form's Cancel
  kUndoLast,     // re-register the taken-back QSO, else take back the last one
  kSequence,     // one press of the one-key QSO sequence
  kCallQuery,    // the call query message
  kNrQuery,      // the NR message
  kMultiCheck,
};

struct RttyFormKeyContext {
  int tabCanMode = 0;   // [CurrentData] TabCanMode: 1 Tab, 2 yen, 3 Home, 4 無変換
  int tabUndoMode = 0;  // [CurrentData] TabUndoMode: the same values
  int xferRun = 0;      // [RTTY] XferRun
  bool digitalActive = false;  // the RTTY windows are in use
  ModeCode mode = kModeRTTY;
  int currentBox = 0;   // 0 Call, 1 received exchange
};

RttyFormKeyOp RttyFormKeyOpFor(RttyFormKey key, const RttyFormKeyContext& c);

}  // namespace qbx
