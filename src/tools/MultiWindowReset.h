// "マルチ表示画面" of 元の位置(左上)へ戻す: every open multiplier window is destroyed and its
// place set back to the default; the caller opens the contest's windows again when any was.
#pragma once

namespace qbx {

class IniStore;
class MultiWindowSlots;

// True when any window was closed (then the contest's windows are to be opened again).
bool ResetMultiWindowPlaces(MultiWindowSlots& slots, IniStore& ini);

}  // namespace qbx
