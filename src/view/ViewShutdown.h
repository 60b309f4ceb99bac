// The entry view's shut-down (OnDestroy): the log's exit backup and latest-data copy, the
// sent exchange of the band, the entry modes, the view's timers, every port, device and link
// the start-up or later commands opened, the [Window] keys of the closed child windows, the QSO
// list's column widths, the keyer speed, the data that lets the next start reload the log, and
// the settings-file snapshots and pending restore. Runs once per process; a second call writes
// nothing. The log itself is not saved here.
#pragma once

#include "view/ViewStartup.h"

namespace qbx {

class ViewShutdown {
 public:
  explicit ViewShutdown(ViewStartupContext ctx) : c_(std::move(ctx)) {}

  void OnDestroy();

 private:
  void WriteEntryModes();
  void StopTimers();
  void CloseLinks();
  void WriteReopenData();
  void SettingsBackups();

  ViewStartupContext c_;
};

// The timers the shut-down stops, in its order.
inline constexpr int kShutdownTimers[] = {1, 5, 6, 38, 7, 9, 17, 18, 11, 12, 15, 19, 22, 23, 37};

}  // namespace qbx
