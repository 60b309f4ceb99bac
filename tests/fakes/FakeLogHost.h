// An entry view stand-in for the log document: holds the entry values and records the calls.
#pragma once

#include <string>
#include <vector>

#include "app/LogHost.h"

namespace qbx {

// Settable values are kept in plain members and come back through the getters, while notifications
// only raise a counter. A test can therefore prepare the state first and check afterwards what the
// document asked for.
class FakeLogHost : public ILogHost {
 public:
  LogEntryValues entry;
  int pointFactor = 1;
  bool show18 = false;
  bool cacheOn = true;
  std::vector<std::string> cachedCalls;
  int cacheClears = 0;
  int replaced = 0;
  int beeps = 0;
  int oldRuleClears = 0;
  int takenBackClears = 0;
  int settingsChanges = 0;
  std::vector<std::string> recent;

  LogEntryValues GetEntryValues() const override { return entry; }
  // Written into `entry`, so the next GetEntryValues already carries the new contest.
  void SetContestNumber(int contest) override { entry.contest = contest; }
  int GetPointFactor() const override { return pointFactor; }
  void SetPointFactor(int factor) override { pointFactor = factor; }
  bool Show18MHz() const override { return show18; }
  void SetQsoCacheOn(bool on) override { cacheOn = on; }
  bool IsQsoCacheOn() const override { return cacheOn; }
  // Empties the list and counts the call; whether the cache is on doesn't change.
  void ClearQsoCache() override { cachedCalls.clear(); ++cacheClears; }
  // Only the callsign is kept, in call order and with duplicates, even while cacheOn is false.
  // `call` must not be null, as a std::string is built from it.
  void AddToQsoCache(const char* call, QsoPos, int, BandCode, ModeCode) override {
    cachedCalls.emplace_back(call);
  }
  void ClearOldRuleFlag() override { ++oldRuleClears; }
  void ClearTakenBackPending() override { ++takenBackClears; }
  void OnLogReplaced() override { ++replaced; }
  void OnSettingsFileChanged() override { ++settingsChanges; }
  void AddToRecentFiles(const std::string& path) override { recent.push_back(path); }
  void WarningBeep() override { ++beeps; }
};

}  // namespace qbx
