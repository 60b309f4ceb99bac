// What the log document needs of the entry view: the entry values the log header carries,
// the 1.8 MHz display flag, the QSO cache and the refresh after a log was loaded. The entry
// view implements it; tests use a fake.
#pragma once

#include <string>

#include "app/LogFile.h"
#include "app/QsoList.h"

namespace qbx {

class ILogHost {
 public:
  virtual ~ILogHost() = default;

  // Mode, serial mode, dupe mode, band and contest number of the entry form.
  virtual LogEntryValues GetEntryValues() const = 0;
  virtual void SetContestNumber(int contest) = 0;
  virtual int GetPointFactor() const = 0;
  virtual void SetPointFactor(int factor) = 0;
  // [CurrentData] 1R8MHz as the view holds it.
  virtual bool Show18MHz() const = 0;

  // QSO cache (call index for dupe checks).
  virtual void SetQsoCacheOn(bool on) = 0;
  virtual bool IsQsoCacheOn() const = 0;
  virtual void ClearQsoCache() = 0;
  virtual void AddToQsoCache(const char* call, QsoPos pos, int dupeFlag, BandCode band,
                             ModeCode mode) = 0;

  // A new log was started: clear the old-rule flag (the start-up sets it again).
  virtual void ClearOldRuleFlag() = 0;
  // A QSO was appended: a taken-back QSO is no longer pending.
  virtual void ClearTakenBackPending() = 0;
  // A log was loaded or started: run the view's initial update again.
  virtual void OnLogReplaced() = 0;
  // The log was written to its file (save, save-as, the save after a QSO).
  virtual void OnLogSaved() {}
  // The settings file in use changed (save-as switched to a per-log copy).
  virtual void OnSettingsFileChanged() = 0;
  // A path that was opened or saved, for the recent-file list.
  virtual void AddToRecentFiles(const std::string& path) = 0;
  // The warning beep.
  virtual void WarningBeep() = 0;
};

}  // namespace qbx
