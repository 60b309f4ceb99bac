/*
 * Ties a fixed table of menu entries to a switch that forwards a chosen command to one operation
 * of the target. Both are keyed by the same command codes, so a new item needs an entry here and a
 * case there, or choosing it returns false.
 */
#include "view/QsoListModelMenu.h"

namespace qbx {

const std::vector<QsoListMenuItem>& QsoListMenuItems() {
  static const std::vector<QsoListMenuItem> items = {
      {kCmdOneLineEdit, "１行編集"},
      {kCmdMultiLineEdit, "複数行編集"},
      {kCmdMarkSelectedDupe, "選択行をDupeにする"},
      {kCmdOtherBandMultiCheck, "他バンド取得マルチ確認"},
      {kCmdSendCallToQrzqbx, "QRZQBXにCallを送る"},
      {kCmdSendCallToTessmark, "TessmarkにCallを送る"},
      {kCmdSpotSelectedQso, "Telnetにspottingする"},
      {0, ""},
      {kCmdPlayQsoRecording, "録音データの再生"},
      {kCmdStopQsoPlayback, "再生停止"},
      {0, ""},
      {kCmdQsoListFont, "ﾌｫﾝﾄ変更"},
      {kCmdSubOpMemo, "SubOPメモ"},
  };
  return items;
}

// The separators' 0 and the main menu's kCmdEditOneQso have no case and give false, with no call
// made on the target.
bool DispatchQsoListMenu(int command, IQsoListMenuTarget& t) {
  switch (command) {
    case kCmdOneLineEdit: t.OnQsoListDoubleClick(); return true;
    case kCmdMultiLineEdit: t.OnEditSeveralQsos(); return true;
    case kCmdMarkSelectedDupe: t.OnMarkSelectedAsDupe(); return true;
    case kCmdOtherBandMultiCheck: t.OnOtherBandMultiCheck(); return true;
    case kCmdSendCallToQrzqbx:
    case kCmdSendCallToTessmark: t.FocusCallBox(); return true;
    case kCmdSpotSelectedQso: t.OnSpotSelectedQso(); return true;
    case kCmdPlayQsoRecording: t.PlayQsoRecording(); return true;
    case kCmdStopQsoPlayback: t.StopQsoPlayback(); return true;
    case kCmdQsoListFont: t.OnQsoListFont(); return true;
    case kCmdSubOpMemo: t.OnSubOpMemo(); return true;
    default: return false;
  }
}

}  // namespace qbx
