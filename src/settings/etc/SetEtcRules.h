// The rules of the general settings dialog that do not need a window: which options of the
// pages are enabled, the key exclusion between the three second-key groups of the cancel
// page, the spin arrows of the timer page and the clamps applied at OK.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qbx {

// Second-key codes of the cancel page's three groups.
enum class SecondKey : int { None = 0, Tab = 1, Backslash = 2, Home = 3, Muhenkan = 4, Henkan = 5 };

// The three groups that take a second key: cancel (TabCanMode, 0-5), undo of the last QSO
// (TabUndoMode, 0-4) and taking the band map's call ([BandMap] CopyCallKey, 0-4).
enum class KeyGroup : int { Cancel = 0, Undo = 1, BandMapCall = 2 };

struct SecondKeyState {
  std::array<int, 3> codes{};  // the group's current code, by KeyGroup
  int pttKeyCtrlX = 0;         // [CW] PTT_Key_CtrlX
  int rtsKey = 0;              // [RIGOUT] RTSKEY
  int xferRun = 0;             // [RTTY] XferRun
};

// Whether the option `key` of `group` may be chosen. "None" is always allowed; 変換 exists
// in the cancel group only.
bool SecondKeyOptionEnabled(const SecondKeyState& state, KeyGroup group, SecondKey key);

// Page 1: 344 and 345 (DupeModeOnce, DupeOnlySameday) are enabled, and written at OK, only
// for these contests.
bool DupeOnceOptionsEnabled(int contest);
// Page 1: 343 (DupeMode) is disabled while 344 is checked.
inline bool DupeModeEnabled(bool dupeModeOnceChecked) { return !dupeModeOnceChecked; }

// The spin arrows of the interval (847) and rig-voice time (851) edits act on the edit's text.
enum class SpinField : int { RepeatInterval = 0, RigVoiceTime = 1 };

struct SpinResult {
  std::string text;  // the edit's new text, "%.1f"
  int tenths = 0;    // the value stored in CQREPEAT10 or CQVOICETIME
};

// One click of an arrow on `text` (read up to 15 characters; unreadable reads 0).
SpinResult SpinTimeField(std::string_view text, SpinField field, bool up);

// A time edit's text as the number OK reads (an empty or unreadable text reads 0).
double ReadTimeText(std::string_view text);
// Seconds x to tenths, truncated and clamped to lo..hi (tenths). A typed "2.3" gives 23,
// never 22 from the binary fraction.
int TimeTextToTenths(std::string_view text, int loTenths, int hiTenths);
// The clamps of OK.
int ClampRepeatInterval(std::string_view text);  // CQREPEAT10, CQREPEATCQ12: 5-600
int ClampRigVoiceTime(std::string_view text);    // CQVOICETIME: 10-600
int ClampCq2Width(std::string_view text);        // CQ2_width: 0-100 (an unreadable text 0)
// The repeat count kept by the dialog after OK: the up-down's position when it is 2-99,
// else the kept count, which becomes 10 when it is itself out of 2-99.
int ResolveRepeatCount(int upDownPosition, int keptCount);

// Page 6: the rig-voice time edit is enabled only while either rig's voice playback is on.
inline bool RigVoiceTimeEnabled(int rigVoiceRig1, int rigVoiceRig2) {
  return rigVoiceRig1 != 0 || rigVoiceRig2 != 0;
}

}  // namespace qbx
