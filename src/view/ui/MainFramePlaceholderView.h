// Stand-in for the entry view until it exists: the frame's central widget, and the view's
// side of the log document, the frame and the lookup link with nothing behind them.
#pragma once

#include <string>

#include <QLabel>

#include "app/LogHost.h"
#include "view/MainFrameLogic.h"

namespace qbx {

class IniStore;

class MainFramePlaceholderView : public QLabel,
                                 public ILogHost,
                                 public IFrameView,
                                 public ITelnetStatus,
                                 public ILookupReplySink {
  Q_OBJECT
 public:
  explicit MainFramePlaceholderView(IniStore& ini, QWidget* parent = nullptr);

  // ILogHost
  LogEntryValues GetEntryValues() const override;
  void SetContestNumber(int contest) override { entry_.contest = contest; }
  int GetPointFactor() const override { return pointFactor_; }
  void SetPointFactor(int factor) override { pointFactor_ = factor; }
  bool Show18MHz() const override;
  void SetQsoCacheOn(bool on) override { cacheOn_ = on; }
  bool IsQsoCacheOn() const override { return cacheOn_; }
  void ClearQsoCache() override {}
  void AddToQsoCache(const char*, QsoPos, int, BandCode, ModeCode) override {}
  void ClearOldRuleFlag() override {}
  void ClearTakenBackPending() override {}
  void OnLogReplaced() override;
  void OnSettingsFileChanged() override {}
  void AddToRecentFiles(const std::string&) override {}
  void WarningBeep() override;

  // ITelnetStatus
  int ConnectedCount() const override { return 0; }
  // ILookupReplySink
  void OnLookupReply(const std::string& text) override { lastLookupReply_ = text; }
  const std::string& LastLookupReply() const { return lastLookupReply_; }

 private:
  IniStore& ini_;
  LogEntryValues entry_;
  int pointFactor_ = 0;
  bool cacheOn_ = true;
  std::string lastLookupReply_;
};

}  // namespace qbx
