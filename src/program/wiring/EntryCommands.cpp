// The entry window's own menu and toolbar commands: the view's, the child windows', the sending
// keys' and the general settings'; what no part takes goes to the other menus' commands. The
// other parts add their own commands when they are built.
#include <algorithm>
#include <iterator>
#include <vector>

#include "app/MenuCommandIds.h"
#include "keying/MessageKeyTable.h"
#include "view/EntryView.h"
#include "view/MainFrameLogic.h"
#include "view/QsoListModelMenu.h"
#include "view/ui/DlgInput.h"
#include "view/ui/DlgOpName.h"
#include "view/ui/DlgRemSet.h"
#include "program/ProgramOtherCommands.h"
#include "program/wiring/EntryWiring.h"
#include "program/wiring/GeneralSettingsWiring.h"
#include "program/wiring/ProgramParts.h"
#include "program/wiring/RigWiring.h"
#include "windows/ChildWindows.h"

namespace qbx {

namespace {

// The position resets of the windows that live in child-window slots (Sメータ is the bar meter).
constexpr int kCmdResetWindows[] = {kCmdResetPoints, kCmdResetOtherBandMulti, kCmdResetPartial, kCmdResetRigBandSelect,
                                    kCmdResetFkey,   kCmdResetKeyboardCw,     kCmdResetSubDupe, kCmdResetCwMonitor,
                                    kCmdResetSmeter, kCmdResetSo2r};

// The commands of the message keys (CQ, UR, ... CW4), for the view's sending commands.
std::vector<int> MessageKeyCommands() {
  std::vector<int> ids;
  for (int slot = 0; const std::optional<MessageKey> key = MessageKeyOfSlot(slot); ++slot)
    if (const int command = MessageKeyRowOf(*key).command; command != 0) ids.push_back(command);
  return ids;
}

constexpr auto Always = [](auto f) { return CommandTable::Always(std::move(f)); };

}  // namespace

void EntryWiring::RegisterCommands() {
  CommandTable& t = p_.commands;

  t.Add(frame_cmd::kModeSelect, "view", Always([this] { view_->OnModeSelect(); }));
  t.Add(frame_cmd::kBandSelect, "view", Always([this] { view_->OnBandSelect(); }));
  t.Add(kCmdEditOneQso, "view", Always([this] { view_->Registration().OnEditOneQso(); }));
  t.Add(kCmdClubOperatorNames, "view", Always([this] { view_->Operator().OnClubOperatorNames(); }));
  t.Add(kCmdRemarkButtonSettings, "view", Always([this] { view_->RemarkButtons().OnRemarkButtonSettings(); }));
  t.Add(kCmdOfflineEntry, "view", Always([this] { view_->Registration().OnOfflineEntry(); }));
  t.Add(frame_cmd::kMultiCheck, "view", Always([this] { view_->OnMultiCheck(); }));
  t.Add(kCmdShowRigBandSelect, "windows", Always([this] { windows_->OnShowRigBandSelect(); }));
  t.Add(kCmdShowSubDupe, "windows", Always([this] { windows_->OnShowSubDupe(); }));
  t.Add(kCmdShowOtherBandMulti, "windows", Always([this] { windows_->OnShowOtherBandMulti(); }));
  t.AddAll(kCmdResetWindows, "windows", [this](int c) {
    windows_->ResetPosition(c);
    return true;
  });
  t.AddAll(frame_cmd::kViewFrameCommands, "view", [this](int c) { return view_->OnFrameCommand(c); });
  t.Add(kCmdKeyboardCw, "windows", Always([this] { windows_->OnKeyboardCwWindow(); }));
  t.Add(kCmdShowCwMonitor, "windows", Always([this] { windows_->Open(ChildWindowId::kCwMon); }));

  t.AddAll(kGeneralSettingsCommands, "general settings", [this](int c) {
    return OnGeneralSettingsCommand(p_, {*other_, u_.scoring, u_.rig.So2r(), u_.digital}, c);
  });
  t.Add(kCmdShowFkeyDisplay, "windows", Always([this] { windows_->OnShowFkeyDisplay(); }));
  t.Add(kCmdShowFkeyEdit, "windows", Always([this] { windows_->OnShowFkeyEdit(); }));

  const auto sending = [this](int c) { return view_->Sending().OnSendingCommand(c); };
  t.AddAll(frame_cmd::kSendingCommands, "sending", sending);
  t.AddAll(MessageKeyCommands(), "sending", sending);
  t.SetFallback([this](int c) { other_->OnCommand(c); });
}

}  // namespace qbx
