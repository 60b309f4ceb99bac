// The frequency-list window: its creator on the child-window factory (the window's services:
// the view's messages and keys, the rig's commands of its popup menu, the font and colour
// commands) and the window menu's commands that open it and put it back in place.
#pragma once

#include <functional>

namespace qbx {

struct ProgramParts;
class FreqListComponent;
class RigComponent;

// rig: the view's rig component its popup reaches; rigSettings: the rig settings dialog.
void WireFreqListWindow(ProgramParts& p, FreqListComponent& list, RigComponent& rig, std::function<void()> rigSettings);
// "周波数リスト表示" and its "元の位置(左上)へ戻す"; false for any other command.
bool OnFreqListCommand(ProgramParts& p, int command);
// "周波数リスト表示" is enabled only while rig control is on.
bool IsFreqListCommandEnabled(const ProgramParts& p, int command, bool& enabled);

}  // namespace qbx
