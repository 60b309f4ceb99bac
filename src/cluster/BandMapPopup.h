// A band map's right-click menu: its items in menu order (texts UTF-8, with submenus) and each
// command carried out on the station the right click named, found again in the frequency
// list by its call and frequency (gone: the command does nothing).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cluster/BandMapHit.h"

namespace qbx {

class BandMapWindows;
class FreqListComponent;
struct BandMapWindow;

namespace bandmap_popup {
inline constexpr int kDeleteStation = 33224;
inline constexpr int kMyFreq = 33220;
inline constexpr int kPresets = 33226;
inline constexpr int kJaPlan = 33365;
inline constexpr int kDxPlan = 33367;
inline constexpr int kOtherPlan = 33369;
inline constexpr int kBandRange = 33148;
inline constexpr int kAllBands = 33362;
inline constexpr int kOneColumn = 33152;
inline constexpr int kTwoColumns = 33153;
inline constexpr int kWideRange = 33155;
inline constexpr int kFont = 33146;
inline constexpr int kColours = 33147;
inline constexpr int kDeleteWorked = 33275;
inline constexpr int kDeleteAll = 33222;
inline constexpr int kExtendHour = 33239;
inline constexpr int kExtendDay = 33241;
inline constexpr int kRestartRig1 = 33231;
inline constexpr int kRestartRig2 = 33233;
inline constexpr int kSwapRig = 33235;
inline constexpr int kRig[4] = {33462, 33464, 33466, 33468};
inline constexpr int kSpotToTelnet = 33237;
inline constexpr int kHighlight = 33354;
inline constexpr int kUnhighlight = 33356;
inline constexpr int kHighlightSettings = 33320;
inline constexpr int kRigSettings = 33161;
inline constexpr int kDecimal[3] = {33437, 33439, 33440};
inline constexpr int kDeleteCqFreq = 33447;
inline constexpr int kCopyBar = 33455;
inline constexpr int kUpsideDown = 33472;
inline constexpr int kNewMultiOnly = 33488;
inline constexpr int kNotWorkedOnly = 33489;
inline constexpr int kCq2Freq = 33496;
}  // namespace bandmap_popup

struct BandMapPopupItem {
  int command = 0;        // 0 for a submenu
  std::string text;       // UTF-8
  int position = -1;      // the position BandMapPopupState's marks use (-1: none)
  std::vector<BandMapPopupItem> children;
};
// The items: 28 positions, with "Ctrl+F9を表示する" right after "My Freq登録" (no position).
const std::vector<BandMapPopupItem>& BandMapPopupItems();

// What the commands reach outside the list and the band maps; every member may be left empty.
struct BandMapPopupLinks {
  std::function<void()> addMyFreqMarker;
  std::function<void()> addPresets;
  std::function<void()> loadJaPlan, loadDxPlan, loadOtherPlan;
  // The range dialogs: this band's and the whole-range display's of the window, all bands.
  std::function<void(const BandMapWindow&)> editBandRange, editWideRange;
  std::function<void()> editAllBands;
  std::function<void(bool main)> font;
  std::function<void()> colours;
  std::function<void()> restartRig1, restartRig2;
  std::function<void()> highlightSettings;
  std::function<void()> rigSettings;
  std::function<void(int)> setDecimalKhz;  // [RIGCTL] BandMapVFOdecimalkHz, view and file
  std::function<void()> deleteCqFreq;      // the view's CQ frequency forgotten, the marker gone
  std::function<void()> showCopyBar;
  std::function<void()> cq2Marker;         // the view's "CQ2の周波数設定"
  std::function<void()> focusCallBox;
  std::function<void(const std::string&)> warn;
  std::function<bool()> tx3Enable, tx4Enable, cq12Enable;
};

// Runs a command for window w with the station the right click named; false for a command
// not of this menu.
bool RunBandMapPopupCommand(FreqListComponent& list, BandMapWindows& maps, BandMapWindow& w,
                            const RightClickSpot& spot, int command, const BandMapPopupLinks& links);

}  // namespace qbx
