// The QSO list's right-click menu: the items in order and the
// dispatch of a chosen command to the operations that handle it.
#pragma once

#include <string>
#include <vector>

namespace qbx {

enum QsoListMenuCommand : int {
  kCmdEditOneQso = 32849,  // the main menu's one-line edit
  kCmdOneLineEdit = 32870,
  kCmdMultiLineEdit = 32871,
  kCmdMarkSelectedDupe = 33094,
  kCmdOtherBandMultiCheck = 33141,
  kCmdSendCallToQrzqbx = 33330,
  kCmdSendCallToTessmark = 33405,
  kCmdSpotSelectedQso = 33360,
  kCmdPlayQsoRecording = 33026,
  kCmdStopQsoPlayback = 33027,
  kCmdQsoListFont = 32883,
  kCmdSubOpMemo = 33382,
};

struct QsoListMenuItem {
  int command;       // 0 for a separator
  std::string text;  // UTF-8 (shown by the Qt menu)
};

const std::vector<QsoListMenuItem>& QsoListMenuItems();

// The operations behind the menu; the entry view implements them (most belong to the edit
// dialogs, the keyer, the cluster and the Sub OP link).
class IQsoListMenuTarget {
 public:
  virtual ~IQsoListMenuTarget() = default;
  virtual void OnQsoListDoubleClick() = 0;     // one-line edit of the selected QSO
  virtual void OnEditSeveralQsos() = 0;        // multi-line edit
  virtual void OnMarkSelectedAsDupe() = 0;
  virtual void OnOtherBandMultiCheck() = 0;
  virtual void FocusCallBox() = 0;             // both lookup-program items only refocus
  virtual void OnSpotSelectedQso() = 0;
  virtual void PlayQsoRecording() = 0;
  virtual void StopQsoPlayback() = 0;
  virtual void OnQsoListFont() = 0;
  virtual void OnSubOpMemo() = 0;
};

// Runs the command's operation; false for a command that is not on the menu.
bool DispatchQsoListMenu(int command, IQsoListMenuTarget& target);

}  // namespace qbx
