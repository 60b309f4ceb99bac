/*
 * Holds the band map's context menu as a fixed tree and carries out the command chosen from it.
 * The station under the click is looked up again in the frequency list first, because the list may
 * have changed while the menu was open. The command is then dispatched: list edits, highlights and
 * display flags are handled here, while dialogs, frequency plans and rig restarts go through
 * optional callbacks. Where a command refreshes the maps, it does so after its change, so the
 * redraw can show the result.
 */
#include "cluster/BandMapPopup.h"

#include "cluster/BandMapActions.h"
#include "cluster/BandMapWindows.h"
#include "cluster/FreqListComponent.h"
#include "cluster/HighlightCalls.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

const std::vector<BandMapPopupItem>& BandMapPopupItems() {
  using namespace bandmap_popup;
  // Built once on the first call and kept for the life of the program, so the returned reference
  // stays valid. Positions start again at 0 inside each submenu. The Ctrl+F9 item has -1, so the
  // items after it keep their numbers: 周波数設定 is the fourth entry but has position 2.
  static const std::vector<BandMapPopupItem> items = {
      {kDeleteStation, "この局を削除", 0, {}},
      {kMyFreq, "My Freq登録", 1, {}},
      {kPresets, "Ctrl+F9を表示する", -1, {}},
      {0, "周波数設定", 2,
       {{kJaPlan, "JAコンテスト周波数設定", 0, {}},
        {kDxPlan, "DXコンテスト周波数設定", 1, {}},
        {kOtherPlan, "その他コンテスト周波数設定読込", 2, {}},
        {kBandRange, "現バンド周波数範囲設定", 3, {}},
        {kAllBands, "バンド周波数編集・保存", 4, {}}}},
      {kOneColumn, "1列表示", 3, {}},
      {kTwoColumns, "2列表示", 4, {}},
      {kWideRange, "? ボタン周波数範囲設定", 5, {}},
      {kFont, "ﾌｫﾝﾄ変更", 6, {}},
      {kColours, "文字色変更", 7, {}},
      {kDeleteWorked, "Dupe(QSO済)局削除", 8, {}},
      {kDeleteAll, "全行削除", 9, {}},
      {kExtendHour, "1時間延長", 10, {}},
      {kExtendDay, "１日延長", 11, {}},
      {kRestartRig1, "Rig1初期化", 12, {}},
      {kRestartRig2, "Rig2初期化", 13, {}},
      {kSwapRig, "Rig1とRig2を入替る", 14, {}},
      {0, "Rig指定", 15,
       {{kRig[0], "Rig1", 0, {}}, {kRig[1], "Rig2", 1, {}}, {kRig[2], "Rig3", 2, {}}, {kRig[3], "Rig4", 3, {}}}},
      {kSpotToTelnet, "TelnetへSpottingする", 16, {}},
      {kHighlight, "この局を強調表示する", 17, {}},
      {kUnhighlight, "この局の強調表示をやめる", 18, {}},
      {kHighlightSettings, "強調表示Call設定", 19, {}},
      {kRigSettings, "リグコントロール設定", 20, {}},
      {0, "VFO周波数のkHz区切り", 21,
       {{kDecimal[0], "詰める", 0, {}}, {kDecimal[1], "スペース", 1, {}}, {kDecimal[2], "ピリオド", 2, {}}}},
      {kDeleteCqFreq, "CQ Freqを削除", 22, {}},
      {kCopyBar, "BandmapのCallコピー画面", 23, {}},
      {kUpsideDown, "座標を上下反転する", 24, {}},
      {kNewMultiOnly, "NewMulti局のみ表示する", 25, {}},
      {kNotWorkedOnly, "未QSO局のみ表示する", 26, {}},
      {kCq2Freq, "CQ2の周波数設定", 27, {}},
  };
  return items;
}

bool RunBandMapPopupCommand(FreqListComponent& list, BandMapWindows& maps, BandMapWindow& w,
                            const RightClickSpot& spot, int command, const BandMapPopupLinks& links) {
  using namespace bandmap_popup;
  // Calling an empty std::function throws, so an unset link makes its command do nothing instead.
  const auto run = [](const std::function<void()>& f) {
    if (f) f();
  };
  // An unset query counts as "no", which keeps the commands it guards switched off.
  const auto on = [](const std::function<bool()>& f) { return f && f(); };
  // The named station as it is now; -1 when there was none or it has gone.
  const int entry = FindRightClickSpot(list.Table(), spot);
  // Entries are numbered from 1, so anything lower means no station and leaves the call empty. The
  // text is a copy, so it doesn't depend on the table afterwards.
  const std::string call = entry >= 1 ? list.Table().Entry(entry).call : std::string();
  switch (command) {
    case kDeleteStation:
      // Still true without a station: the result says that the command belongs to this menu, not
      // that it changed something.
      if (entry < 1) return true;
      list.DeleteFreqListEntry(entry);
      maps.RefreshBandMaps(-1);
      return true;
    case kMyFreq: run(links.addMyFreqMarker); return true;
    case kPresets:
      run(links.addPresets);
      maps.RefreshBandMaps(-1);
      return true;
    case kJaPlan: run(links.loadJaPlan); return true;
    case kDxPlan: run(links.loadDxPlan); return true;
    case kOtherPlan: run(links.loadOtherPlan); return true;
    case kBandRange:
      if (links.editBandRange) links.editBandRange(w);
      return true;
    case kAllBands: run(links.editAllBands); return true;
    case kWideRange:
      if (links.editWideRange) links.editWideRange(w);
      return true;
    case kOneColumn: SetBandMapColumns(maps, w, false); return true;
    case kTwoColumns: SetBandMapColumns(maps, w, true); return true;
    case kFont:
      // Window 0 is the main band map, so the callback gets true for it and false for the others.
      if (links.font) links.font(w.index == 0);
      return true;
    case kColours: run(links.colours); return true;
    case kDeleteWorked:
      list.DeleteWorkedFreqListEntries();
      maps.RefreshBandMaps(w.index);
      return true;
    case kDeleteAll:
      list.DeleteAllFreqListEntries();
      maps.RefreshBandMaps(-1);
      return true;
    case kExtendHour:
    case kExtendDay:
      // The extension is in seconds: 3600 for one hour, 86400 for one day.
      if (entry >= 1) list.ExtendFreqListEntry(entry, command == kExtendHour ? 3600 : 86400);
      return true;
    case kRestartRig1: run(links.restartRig1); return true;
    case kRestartRig2: run(links.restartRig2); return true;
    case kSwapRig:
      if (entry >= 1) list.ToggleFreqListEntryRig(entry);
      return true;
    case kSpotToTelnet:
      if (entry >= 1) list.Spotting().PrepareTelnetSpot(entry);
      return true;
    case kHighlight:
      if (entry < 1) return true;
      list.Highlights().Add(call);
      maps.RefreshBandMaps(w.index);
      return true;
    case kUnhighlight:
      if (entry < 1) return true;
      // Remove runs whether or not a warning callback is set; only the message for a locked call
      // depends on it.
      if (list.Highlights().Remove(call) == HighlightRemoval::kLocked && links.warn) links.warn(kHighlightLockedMessage);
      maps.RefreshBandMaps(w.index);
      return true;
    case kHighlightSettings: run(links.highlightSettings); return true;
    case kRigSettings: run(links.rigSettings); return true;
    case kDeleteCqFreq:
      run(links.deleteCqFreq);
      maps.RefreshBandMaps(-1);
      run(links.focusCallBox);
      return true;
    case kCopyBar: run(links.showCopyBar); return true;
    case kUpsideDown: {
      const int v = w.upsideDown ? 0 : 1;
      // Without an ini store the flip still takes effect but isn't saved.
      if (maps.Ini()) WriteIntSetting(*maps.Ini(), "BandMap", "Upsidedown", v);
      maps.SetBandMapsUpsideDown(v);
      return true;
    }
    case kNewMultiOnly:
      // Flips the flag of this window only and writes nothing to the ini here.
      w.newMultiOnly = !w.newMultiOnly;
      maps.RefreshBandMaps(w.index);
      return true;
    case kNotWorkedOnly:
      w.notWorkedOnly = !w.notWorkedOnly;
      maps.RefreshBandMaps(w.index);
      return true;
    case kCq2Freq:
      if (on(links.cq12Enable)) run(links.cq2Marker);
      return true;
    default: break;
  }
  // The command numbers have gaps, so the setting is the index of the match, not a difference:
  // 33439 is found at i = 1 and sets 1, a space.
  for (int i = 0; i < 3; ++i) {
    if (command != kDecimal[i]) continue;
    if (links.setDecimalKhz) links.setDecimalKhz(i);
    maps.RefreshBandMaps(-1);
    return true;
  }
  for (int i = 0; i < 4; ++i) {
    if (command != kRig[i]) continue;
    // Only the third and fourth rig need their enable query. A refused choice still counts as
    // handled and leaves the entry's rig as it was.
    if ((i == 2 && !on(links.tx3Enable)) || (i == 3 && !on(links.tx4Enable))) return true;
    // Rigs are numbered from 1: command 33466 matches at i = 2 and stores rig 3.
    if (entry >= 1) list.SetFreqListEntryRig(entry, i + 1);
    return true;
  }
  return false;
}

}  // namespace qbx
