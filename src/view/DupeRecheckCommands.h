// The entry view's commands that judge the whole log again: the CW QSO preferred over an
// earlier phone QSO of the station, and the re-check with the first or the last QSO of a
// station counting; and the switch of the worked-before times between UTC and local time.
// Reads of the view: the contest number, the dupe mode and the dupe settings.
#pragma once

#include <functional>

#include "app/MenuCommandIds.h"
#include "app/QsoList.h"
#include "dupe/DupeSearchIndex.h"
#include "dupe/DupeSearchRules.h"

namespace qbx {

class IMessageBox;
class IniStore;

namespace dupe_cmd {
// The commands DupeRecheckCommands::OnCommand carries out.
inline constexpr int kCommands[] = {kPreferCw, kRecheckFirst, kRecheckLast};
}  // namespace dupe_cmd

struct DupeRecheckLinks {
  std::function<QsoList&()> log;
  std::function<int()> contest;
  std::function<int()> dupeMode;
  std::function<DupeSettings()> settings;
  std::function<const DupeIndex*()> index;  // the dupe search's call index (may be out of step or null)
  std::function<void()> logEdited;          // the marks changed: the dupe check, the modified mark
  std::function<void()> rerunInitialUpdate;
  std::function<void()> showLastRow;        // after the re-check's rerun
};

class DupeRecheckCommands {
 public:
  DupeRecheckCommands(IMessageBox& box, DupeRecheckLinks links) : box_(box), l_(std::move(links)) {}
  const DupeRecheckLinks& Links() const { return l_; }

  // True when the command is one of the three.
  bool OnCommand(int command);
  void OnPreferCw();
  void OnRecheck(bool lastValid);

 private:
  IMessageBox& box_;
  DupeRecheckLinks l_;
};

// [CurrentData] DupeUTC switched: 1 becomes 0, anything else 1; the key is written. The new value.
int ToggleDupeUtc(int dupeUtc, IniStore& ini);

}  // namespace qbx
