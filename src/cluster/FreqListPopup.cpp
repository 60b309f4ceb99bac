/*
 * Builds the frequency list's right-click menu and carries out a chosen command. One function
 * pairs each command number with its text; the other takes such a number back and either calls the
 * list component directly or goes through a function supplied by the caller. The two share nothing
 * but the command constants, so a new command needs a line in both.
 */
#include "cluster/FreqListPopup.h"

#include "cluster/FreqListComponent.h"

namespace qbx {

namespace {
std::string RigRestartText(int rig, const std::string& caption) {
  const std::string name = "Rig" + std::to_string(rig);
  return caption.empty() ? name + "初期化" : name + "(" + caption + ")初期化";
}
}  // namespace

std::vector<FreqListPopupItem> FreqListPopupItems(const std::string& rig1Caption, const std::string& rig2Caption) {
  using namespace freqlist_popup;
  return {{kDeleteRow, "この行を削除"},
          {kMyFreq, "My Freq登録"},
          {kSortByFreq, "周波数ソート"},
          {kFont, "フォント"},
          {kColours, "色変更"},
          {kPresets, "Ctrl+F9を表示する"},
          {kDeleteEmpty, "Call空欄行を全削除"},
          {kDeleteWorked, "Dupe(QSO済)局削除"},
          {kDeleteAll, "全行削除"},
          {kExtendHour, "1時間延長"},
          {kExtendDay, "1日延長"},
          {kPermanent, "Callを消し無期限にする"},
          {kRestartRig1, RigRestartText(1, rig1Caption)},
          {kRestartRig2, RigRestartText(2, rig2Caption)},
          {kSwapRig, "Rig1とRig2を入替る"},
          {kSpotToTelnet, "TelnetへSpottingする"},
          {kRigSettings, "リグコントロール設定"}};
}

bool RunFreqListPopupCommand(FreqListComponent& list, int command, const FreqListPopupLinks& links) {
  using namespace freqlist_popup;
  // Calling an empty std::function throws, so a link left empty makes its command do nothing; the
  // command still counts as handled.
  const auto run = [](const std::function<void()>& f) {
    if (f) f();
  };
  // The entry the selected row shows now; the selection goes except for two commands.
  const int entry = list.SelectedEntry();
  // This must stay below the SelectedEntry call: once the selection is cleared, the row the
  // command was meant for can no longer be found.
  if (command != kDeleteWorked && command != kRigSettings && command != kPermanent) list.Model().SelectRow(-1);
  switch (command) {
    case kDeleteRow:
      // A negative entry means no usable row; the result is still true because the command belongs
      // to this menu.
      if (entry >= 0) list.DeleteFreqListEntry(entry);
      return true;
    case kMyFreq: run(links.addMyFreqMarker); return true;
    case kSortByFreq: list.SortFreqListByCurrentSort(); return true;
    case kFont: run(links.font); return true;
    case kColours: run(links.colours); return true;
    case kPresets: run(links.addPresets); return true;
    case kDeleteEmpty: list.PurgeEmptyFreqListEntries(); return true;
    case kDeleteWorked: list.DeleteWorkedFreqListEntries(); return true;
    case kDeleteAll: list.DeleteAllFreqListEntries(); return true;
    case kExtendHour:
      // The extension is in seconds: 3600 is one hour, and the 86400 of the next case is one day.
      if (entry >= 0) list.ExtendFreqListEntry(entry, 3600);
      return true;
    case kExtendDay:
      if (entry >= 0) list.ExtendFreqListEntry(entry, 86400);
      return true;
    case kPermanent: list.MakeFreqListEntryPermanent(); return true;
    case kRestartRig1: run(links.restartRig1); return true;
    case kRestartRig2: run(links.restartRig2); return true;
    case kSwapRig:
      if (entry >= 0) list.ToggleFreqListEntryRig(entry);
      return true;
    case kSpotToTelnet:
      if (entry >= 0) list.Spotting().PrepareTelnetSpot(entry);
      return true;
    case kRigSettings: run(links.rigSettings); return true;
    default: return false;
  }
}

}  // namespace qbx
