// The frequency-list window's right-click menu: its items in menu order (texts UTF-8, the rig
// restarts captioned with the rigs' names) and each command carried out on the entry the
// selected row shows when the command runs (no row, or a row that is gone: nothing).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qbx {

class FreqListComponent;

namespace freqlist_popup {
inline constexpr int kDeleteRow = 32981;       // "この行を削除"
inline constexpr int kMyFreq = 33003;          // "My Freq登録"
inline constexpr int kSortByFreq = 32982;      // "周波数ソート"
inline constexpr int kFont = 32983;            // "フォント"
inline constexpr int kColours = 33005;         // "色変更"
inline constexpr int kPresets = 32986;         // "Ctrl+F9を表示する"
inline constexpr int kDeleteEmpty = 32988;     // "Call空欄行を全削除"
inline constexpr int kDeleteWorked = 33277;    // "Dupe(QSO済)局削除"
inline constexpr int kDeleteAll = 33043;       // "全行削除"
inline constexpr int kExtendHour = 32990;      // "1時間延長"
inline constexpr int kExtendDay = 32992;       // "1日延長"
inline constexpr int kPermanent = 32994;       // "Callを消し無期限にする"
inline constexpr int kRestartRig1 = 32998;     // "Rig1(%s)初期化"
inline constexpr int kRestartRig2 = 32999;     // "Rig2(%s)初期化"
inline constexpr int kSwapRig = 33036;         // "Rig1とRig2を入替る"
inline constexpr int kSpotToTelnet = 33037;    // "TelnetへSpottingする"
inline constexpr int kRigSettings = 33095;     // "リグコントロール設定"
}  // namespace freqlist_popup

struct FreqListPopupItem {
  int command;
  std::string text;  // UTF-8
};
// The items with the rigs' captions ("Rig1(IC-7300)初期化", or "Rig1初期化" when empty).
std::vector<FreqListPopupItem> FreqListPopupItems(const std::string& rig1Caption, const std::string& rig2Caption);

// What the commands reach outside the list; every member may be left empty.
struct FreqListPopupLinks {
  std::function<void()> addMyFreqMarker;
  std::function<void()> font;
  std::function<void()> colours;
  std::function<void()> addPresets;
  std::function<void()> restartRig1;
  std::function<void()> restartRig2;
  std::function<void()> rigSettings;
};

// Runs a command of the menu; false for a command not of this menu.
bool RunFreqListPopupCommand(FreqListComponent& list, int command, const FreqListPopupLinks& links);

}  // namespace qbx
