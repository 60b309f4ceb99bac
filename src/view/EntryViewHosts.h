// The entry view's side of the log document, the main frame and the lookup link: small
// adapters that answer from the view's state, so CEntryView itself stays the form's state.
// They are made before the document (which needs its host at construction) and bound to the
// view once it exists; until then they answer with the view's defaults.
#pragma once

#include <functional>
#include <string>

#include "app/LogHost.h"
#include "view/MainFrameLogic.h"

namespace qbx {

class CEntryView;
class QsoCache;

// What the log document needs of the view: entry values, the 1.8 MHz display, the QSO cache
// (the dupe check's), the refresh after a log was loaded or started.
class EntryLogHost : public ILogHost {
 public:
  // beep: the warning sound.
  explicit EntryLogHost(std::function<void()> beep) : beep_(std::move(beep)) {}

  void Bind(CEntryView& view, QsoCache& cache);

  LogEntryValues GetEntryValues() const override;
  void SetContestNumber(int contest) override;
  int GetPointFactor() const override { return pointFactor_; }
  void SetPointFactor(int factor) override { pointFactor_ = factor; }
  bool Show18MHz() const override;
  void SetQsoCacheOn(bool on) override;
  bool IsQsoCacheOn() const override;
  void ClearQsoCache() override;
  void AddToQsoCache(const char* call, QsoPos pos, int dupeFlag, BandCode band, ModeCode mode) override;
  void ClearOldRuleFlag() override {}
  void ClearTakenBackPending() override;
  void OnLogReplaced() override;
  void OnSettingsFileChanged() override {}
  void AddToRecentFiles(const std::string&) override {}
  void WarningBeep() override;

 private:
  CEntryView* view_ = nullptr;
  QsoCache* cache_ = nullptr;
  std::function<void()> beep_;
  int pointFactor_ = 0;
  // The switch the document asked for since the last clear (-1: none).
  int pendingSwitch_ = -1;
};

// What the main frame needs of the view, the telnet connection count (none until the cluster
// component lands) and the receiver of the lookup program's texts (they fill the
// partial-check window, which this program does not open yet: ignored).
class EntryFrameView : public IFrameView, public ITelnetStatus, public ILookupReplySink {
 public:
  explicit EntryFrameView(CEntryView& view) : view_(view) {}

  FrameTitleInput TitleState() const override;

  int ConnectedCount() const override { return 0; }

  void OnLookupReply(const std::string& text) override { lastLookupReply_ = text; }
  const std::string& LastLookupReply() const { return lastLookupReply_; }

 private:
  CEntryView& view_;
  std::string lastLookupReply_;
};

}  // namespace qbx
