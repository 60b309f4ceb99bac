// Test doubles for the main frame's tests: an entry-view stand-in for the log document, a
// file dialog answered from a script, telnet connections by count, and log files on disk.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "app/FileDialog.h"
#include "app/LogFile.h"
#include "app/LogHost.h"
#include "app/QsoData.h"
#include "view/MainFrameLogic.h"

namespace qbx {

class FrameTestHost : public ILogHost {
 public:
  LogEntryValues GetEntryValues() const override { return {}; }
  void SetContestNumber(int) override {}
  int GetPointFactor() const override { return 0; }
  void SetPointFactor(int) override {}
  bool Show18MHz() const override { return false; }
  void SetQsoCacheOn(bool) override {}
  bool IsQsoCacheOn() const override { return false; }
  void ClearQsoCache() override {}
  void AddToQsoCache(const char*, QsoPos, int, BandCode, ModeCode) override {}
  void ClearOldRuleFlag() override {}
  void ClearTakenBackPending() override {}
  void OnLogReplaced() override { ++logReplaced; }
  void OnSettingsFileChanged() override {}
  void AddToRecentFiles(const std::string& path) override { recent.push_back(path); }
  void WarningBeep() override {}

  int logReplaced = 0;
  std::deque<std::string> recent;
};

class ScriptedFileDialog : public IFileDialog {
 public:
  std::optional<std::string> Ask(const FileDialogRequest&) override {
    if (answers.empty()) return std::nullopt;
    auto a = answers.front();
    answers.pop_front();
    return a;
  }
  std::deque<std::optional<std::string>> answers;
};

class FakeTelnet : public ITelnetStatus {
 public:
  int ConnectedCount() const override { return connections; }
  int connections = 0;
};

// A log file of the layout its name selects, holding the given calls.
inline std::string LogFileBytes(char version, std::initializer_list<const char*> calls) {
  QsoList qsos;
  std::int64_t t = 1700000000;
  for (const char* call : calls) {
    CQsoData q;
    q.SetCall(call);
    q.SetTime(t += 60);
    qsos.push_back(q);
  }
  LogHeader header;
  return *BuildLogFile(qsos, header, version);
}

}  // namespace qbx
