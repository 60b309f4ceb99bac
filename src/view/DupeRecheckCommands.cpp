/*
 * Runs the whole-log dupe checks and tells the view what to refresh through optional callbacks.
 * The log, modes and settings are fetched anew for each command.
 */
#include "view/DupeRecheckCommands.h"

#include "app/AppStartup.h"
#include "dupe/DupeRecheck.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"

namespace qbx {

bool DupeRecheckCommands::OnCommand(int command) {
  switch (command) {
    case dupe_cmd::kPreferCw:
      OnPreferCw();
      return true;
    case dupe_cmd::kRecheckFirst:
      OnRecheck(false);
      return true;
    case dupe_cmd::kRecheckLast:
      OnRecheck(true);
      return true;
    default:
      return false;
  }
}

void DupeRecheckCommands::OnPreferCw() {
  // The view is rerun even when no mark changed; only the edit notice depends on the count.
  if (RemarkDupes(l_.log(), l_.dupeMode(), l_.contest()) > 0 && l_.logEdited) l_.logEdited();
  if (l_.rerunInitialUpdate) l_.rerunInitialUpdate();
}

void DupeRecheckCommands::OnRecheck(bool lastValid) {
  const DupeIndex* index = l_.index ? l_.index() : nullptr;
  // With nothing changed, the operator gets no message and the view is left alone.
  if (RecheckDupes(l_.log(), l_.settings(), l_.dupeMode(), l_.contest(), lastValid, index) == 0) return;
  if (l_.logEdited) l_.logEdited();
  box_.Show(J("データが変更されました\r\n備考を確認して必要に応じてデータを修正してください"), kAppCaption,
            MB_OK | MB_ICONEXCLAMATION);
  if (l_.rerunInitialUpdate) l_.rerunInitialUpdate();
  if (l_.showLastRow) l_.showLastRow();
}

int ToggleDupeUtc(int dupeUtc, IniStore& ini) {
  // So 1 gives 0, while 0 or a stray 2 gives 1.
  const int next = dupeUtc == 1 ? 0 : 1;
  ini.WriteInt("CurrentData", "DupeUTC", next);
  return next;
}

}  // namespace qbx
