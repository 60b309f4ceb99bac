/*
 * Opens the window of the chosen role unless the other role is marked as running, in which case a
 * message box explains the refusal. The running flags are not set here: they change through
 * SetRunning.
 */
#include "net/SubOpRoles.h"

#include "platform/Cp932.h"
#include "platform/WindowServices.h"

namespace qbx {

void SubOpRoles::Open(SubOpRole role) {
  const bool otherRuns = role == SubOpRole::kServer ? client_ : server_;
  if (otherRuns) {
    box_.Show(J(role == SubOpRole::kServer ? "クライアントが動作中です。\r\nサーバーを同時に動作させることはできません"
                                           : "サーバーが動作中です。\r\nクライアントを同時に動作させることはできません"),
              "QUELBRIX", MB_OK | MB_ICONEXCLAMATION);
  } else {
    // The link module is started before the window that uses it is opened.
    if (links_.initSubOp) links_.initSubOp();
    if (links_.openWindow) links_.openWindow(role);
  }
  if (links_.focusCallBox) links_.focusCallBox();
}

void SubOpRoles::OnSubOpServer() { Open(SubOpRole::kServer); }
void SubOpRoles::OnSubOpClient() { Open(SubOpRole::kClient); }

bool SubOpRoles::OnCommand(int command) {
  // False leaves a foreign command to the caller; a Sub OP command counts as handled even when
  // switched off.
  if (command != kCmdSubOpServer && command != kCmdSubOpClient) return false;
  // The menu offers them only with the switch; a command that arrives otherwise does nothing.
  if (!enabled_) return true;
  if (command == kCmdSubOpServer) OnSubOpServer();
  else OnSubOpClient();
  return true;
}

}  // namespace qbx
