// The table of the entry view's child windows: for each window (or family of numbered windows)
// its [Window] key, its position prefix in [Settings], its default rectangle, whether it can be
// resized, whether it needs rig control, and the command that puts it back at its default place.
#pragma once

#include <span>
#include <string>

#include "windows/WindowPlacement.h"

namespace qbx {

enum class ChildWindowId : int {
  kPointDisp, kGraph, kMulti, kPart, kTimer, kEndTimer, kFreqList, kRigBandSel, kFkey, kTelnet,
  kSoundPlay, kAnalysisBand, kAnalysisArea, kAnalysisContinent, kAnalysisCross, kAnalysisMulti,
  kAnalysisGetMulti, kSubDupe, kQsy, kBandMap, kSo2r, kCwMon, kSmeterV, kSmeterA, kSubOpServer,
  kSubOpClient, kAntSw, kBandmapCall, kCwKey, kQtc, kSubOpCallRst, kQtcSend, kQtcReceive,
  kCount
};

struct ChildWindowSlot {
  ChildWindowId id;
  const char* windowKey;  // [Window] key of window 0; nullptr: the window has none
  const char* prefix;     // position prefix of window 0
  int count;              // windows of the family: 16 band maps, 10 telnet windows, 4 switches
  bool numberZero;        // window 0's key and prefix carry its number too ("ANTsw0")
  bool numberLast;        // the number follows the edge in the position keys ("antswleft2")
  WinRect defaultRect;    // where a window without stored keys opens (left and top only when
                          // not resizable)
  WinRect resetRect;      // written by the reset command; empty: defaultRect
  bool resizable;         // false: only <prefix>left and <prefix>top are kept
  bool needsRig;          // the opener does nothing without rig control ([RIGCTL] ONOFF 1)
  bool emptiedOnDestroy;  // the window's destroy handler empties its slot
  bool hasOpenFlag;       // the view keeps an open flag (all but the keyboard-CW window)
  int resetCommand;       // command of 表示 / 元の位置(左上)へ戻す, 0 when there is none
};

// Every slot, in the order the shut-down writes the [Window] keys (the keyboard-CW and the QTC
// window, which have no key, last).
std::span<const ChildWindowSlot> ChildWindowSlots();
const ChildWindowSlot& ChildWindowSlotOf(ChildWindowId id);
// The slot whose reset command this is; nullptr for any other number.
const ChildWindowSlot* ChildWindowSlotOfResetCommand(int command);

// The [Window] key of window n of a slot ("Telnet", "Telnet3", "ANTsw0"); empty without a key.
std::string ChildWindowKey(const ChildWindowSlot& slot, int n);
// The position prefix of window n ("bandmap", "bandmap3"); for the windows that put their
// number last, the prefix followed by the number ("antsw2"), which names the window.
std::string ChildWindowPrefix(const ChildWindowSlot& slot, int n);
// The four [Settings] keys of window n: bandmap3left ..., antswleft2 ...
WindowPositionKeys ChildWindowPositionKeys(const ChildWindowSlot& slot, int n);
// The rectangle the reset command writes.
WinRect ChildWindowResetRect(const ChildWindowSlot& slot);

// The order in which the start-up reopens the windows whose [Window] key is 1. The frequency
// list is not in it: the start-up opens it whenever rig control is on.
std::span<const ChildWindowId> ChildWindowReopenOrder();

}  // namespace qbx
