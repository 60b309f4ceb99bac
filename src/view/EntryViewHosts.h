// The entry view's side of the log document, the main frame and the lookup link: small
// adapters that answer from the view's state, so CEntryView itself stays the form's state.
// They are made before the document (which needs its host at construction) and bound to the
// view once it exists; until then they answer with the view's defaults.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "keying/CwMonitorLine.h"
#include "app/LogHost.h"
#include "keying/CwKeyer.h"
#include "ports/ILogDocument.h"
#include "ports/IStation.h"
#include "station/AntennaSwitches.h"
#include "windows/ChildWindows.h"
#include "view/MainFrameLogic.h"

namespace qbx {

class CEntryView;
class LogDupeCheck;
class QsoCache;

// What the log document needs of the view: entry values, the 1.8 MHz display, the QSO cache
// (the dupe check's), the refresh after a log was loaded or started.
class EntryLogHost : public ILogHost {
 public:
  // beep: the warning sound.
  explicit EntryLogHost(std::function<void()> beep) : beep_(std::move(beep)) {}

  // dupe: the view's dupe check, whose QSO cache the document feeds and whose index is
  // dropped when the document starts or reads a log.
  void Bind(CEntryView& view, LogDupeCheck& dupe);
  // The log whose QSOs still waiting for the journal are written again after each save (a
  // full disk that Ctrl+S finds freed again).
  void BindLog(ILogDocument& log) { log_ = &log; }
  // What follows a new or loaded log (the view's initial update); unset, the view only
  // refills its list and count.
  void SetAfterLogReplaced(std::function<void()> f) { afterLogReplaced_ = std::move(f); }
  // What follows a save of the log (the score window's recount); unset: nothing.
  void SetAfterLogSaved(std::function<void()> f) { afterLogSaved_ = std::move(f); }
  // Each callback of the setters above by the setter's name, and whether it is set.
  std::vector<std::pair<const char*, bool>> CallbacksSet() const {
    return {{"SetAfterLogReplaced", static_cast<bool>(afterLogReplaced_)},
            {"SetAfterLogSaved", static_cast<bool>(afterLogSaved_)}};
  }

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
  void OnLogSaved() override {
    if (log_) log_->JournalNewQsos();
    if (afterLogSaved_) afterLogSaved_();
  }
  void OnSettingsFileChanged() override {}
  void AddToRecentFiles(const std::string& path) override;
  void WarningBeep() override;

  // The recent files, most recent first (at most kRecentFiles, each once).
  static constexpr std::size_t kRecentFiles = 4;
  const std::vector<std::string>& RecentFiles() const { return recent_; }

 private:
  CEntryView* view_ = nullptr;
  LogDupeCheck* dupe_ = nullptr;
  ILogDocument* log_ = nullptr;
  QsoCache* cache_ = nullptr;
  std::function<void()> beep_;
  std::function<void()> afterLogReplaced_;
  std::function<void()> afterLogSaved_;
  std::vector<std::string> recent_;
  int pointFactor_ = 0;
  // The switch the document asked for since the last clear (-1: none).
  int pendingSwitch_ = -1;
};

// What the main frame needs of the view, the telnet connection count and the receiver of the
// lookup program's texts (they fill the partial-check window, which this program does not
// open yet: ignored).
class EntryFrameView : public IFrameView, public ITelnetStatus, public ILookupReplySink {
 public:
  explicit EntryFrameView(CEntryView& view) : view_(view) {}

  FrameTitleInput TitleState() const override;
  void ShutDown() override {
    if (shutDown_) shutDown_();
  }
  // The RTTY windows are open; closing them before the main window closes.
  bool MmttyRunning() const override { return rttyOpen_ && rttyOpen_(); }
  void StopMmttyForClose() override {
    if (rttyClose_) rttyClose_();
  }
  void SetRttyClose(std::function<bool()> open, std::function<void()> close) {
    rttyOpen_ = std::move(open);
    rttyClose_ = std::move(close);
  }
  void OnCommand(int commandId) override {
    if (command_) command_(commandId);
  }
  bool IsCommandEnabled(int commandId) const override { return !enabled_ || enabled_(commandId); }
  void SetCommandEnabled(std::function<bool(int)> f) { enabled_ = std::move(f); }
  // The view's shut-down and the commands the frame hands on (set by the composition root).
  void SetShutDown(std::function<void()> f) { shutDown_ = std::move(f); }
  void SetCommandHandler(std::function<void(int)> f) { command_ = std::move(f); }
  // The contest's CW message file after a log was opened (set by the composition root).
  void LoadCwMessageFile() override {
    if (loadCwMessages_) loadCwMessages_();
  }
  void SetCwMessageFileLoader(std::function<void()> f) { loadCwMessages_ = std::move(f); }

  // The "速" button: checked while the keyer's base speed is in use.
  bool SpeedToggle() const override;
  // The notice box (298) emptied before the Open command reads a log.
  void ClearNoticeBox() override;
  // The right click on the toolbar's "-1": the sent serial one up.
  void StepSentNumber(int direction) override;
  // The antenna button: rig 1's switch in use, and in manual mode.
  void SetAntennaSwitches(const AntennaSwitches* antennas) { antennas_ = antennas; }
  bool AntennaSwitchEnabled() const override { return antennas_ && antennas_->Switch(0).enabled == 1; }
  bool AntennaSwitchManual() const override { return antennas_ && antennas_->Switch(0).manual == 1; }

  // The connected telnet sessions (set by the composition root; none without it).
  int ConnectedCount() const override { return telnetCount_ ? telnetCount_() : 0; }
  void SetTelnetCount(std::function<int()> count) { telnetCount_ = std::move(count); }

  void OnLookupReply(const std::string& text) override {
    lastLookupReply_ = text;
    if (lookupReply_) lookupReply_(text);
  }
  // The view's handler of the lookup program's texts.
  void SetLookupReply(std::function<void(const std::string&)> f) { lookupReply_ = std::move(f); }
  // Each callback of the setters above by the setter's name, and whether it is set.
  std::vector<std::pair<const char*, bool>> CallbacksSet() const {
    return {{"SetRttyClose.open", static_cast<bool>(rttyOpen_)},
            {"SetRttyClose.close", static_cast<bool>(rttyClose_)},
            {"SetCommandEnabled", static_cast<bool>(enabled_)},
            {"SetShutDown", static_cast<bool>(shutDown_)},
            {"SetCommandHandler", static_cast<bool>(command_)},
            {"SetCwMessageFileLoader", static_cast<bool>(loadCwMessages_)},
            {"SetTelnetCount", static_cast<bool>(telnetCount_)},
            {"SetLookupReply", static_cast<bool>(lookupReply_)}};
  }
  const std::string& LastLookupReply() const { return lastLookupReply_; }

 private:
  CEntryView& view_;
  std::string lastLookupReply_;
  std::function<void()> shutDown_;
  std::function<bool()> rttyOpen_;
  std::function<void()> rttyClose_;
  std::function<void(int)> command_;
  std::function<void()> loadCwMessages_;
  std::function<bool(int)> enabled_;
  std::function<int()> telnetCount_;
  std::function<void(const std::string&)> lookupReply_;
  const AntennaSwitches* antennas_ = nullptr;
};

// What the keyer tells the view: the speed in the title and the speed box.
class EntryKeyerView : public IKeyerView {
 public:
  explicit EntryKeyerView(CEntryView& view) : view_(view) {}
  void UpdateMainFrameTitle() override;
  void ShowCwSpeed() override;
  CwMacroView MacroView() override;
  // A message other than the CQ: the headphones to transmit and the SO2R console told at its
  // start, back to receive at its end.
  void OnCwMessageStarted() override;
  void OnCwMessageEnded() override;
  void SetStation(IStation* station) { station_ = station; }
  // Every speed change of the keyer reaches the radio's keyer.
  void SetRigKeyerSpeed(int) override;
  // The CW monitor the keyer's text goes to (null: none).
  void SetCwMonitor(CwMonitorLine* monitor) { monitor_ = monitor; }
  void MarkCwMonitorMessage(const std::string& text) override {
    if (monitor_) monitor_->MarkCwMonitorMessage(text);
  }
  void AppendCwMonitorChar(char c) override {
    if (monitor_) monitor_->AppendCwMonitorChar(c);
  }

 private:
  CEntryView& view_;
  CwMonitorLine* monitor_ = nullptr;
  IStation* station_ = nullptr;
  bool messageOpen_ = false;
};

// What the child windows need of the view: its band and mode, the focus, rig control.
class EntryChildWindowHost : public IChildWindowHost {
 public:
  // rigControlOn: [RIGCTL] ONOFF as the settings hold it now.
  EntryChildWindowHost(CEntryView& view, std::function<bool()> rigControlOn)
      : view_(view), rigControlOn_(std::move(rigControlOn)) {}
  bool RigControlOn() const override { return rigControlOn_ && rigControlOn_(); }
  BandCode CurrentBand() const override;
  ModeCode CurrentMode() const override;
  void FocusCallBox() override;
  // The frequency-list window just opened: its rows anew, the VFO row in view.
  void RebuildFreqList() override;
  void SetupOtherBandMultiWindow() override {
    if (setupOtherBand_) setupOtherBand_();
  }
  void SetAutoCallOn() override {
    if (autoCallOn_) autoCallOn_();
  }
  double ScreenScaleX() const override;
  double ScreenScaleY() const override;
  bool OpenThroughView(ChildWindowId id, int number) override {
    return openThroughView_ && openThroughView_(id, number);
  }
  // The other-band window's band list, and the openers that run through the view (the score
  // window's recount).
  void SetOtherBandSetup(std::function<void()> f) { setupOtherBand_ = std::move(f); }
  void SetOpenThroughView(std::function<bool(ChildWindowId, int)> f) { openThroughView_ = std::move(f); }
  // Opening the call copy bar switches the running automatic call copy on.
  void SetAutoCallOnHook(std::function<void()> f) { autoCallOn_ = std::move(f); }
  // Each callback of the setters above by the setter's name, and whether it is set.
  std::vector<std::pair<const char*, bool>> CallbacksSet() const {
    return {{"SetOtherBandSetup", static_cast<bool>(setupOtherBand_)},
            {"SetOpenThroughView", static_cast<bool>(openThroughView_)},
            {"SetAutoCallOnHook", static_cast<bool>(autoCallOn_)}};
  }

 private:
  CEntryView& view_;
  std::function<bool()> rigControlOn_;
  std::function<void()> setupOtherBand_;
  std::function<bool(ChildWindowId, int)> openThroughView_;
  std::function<void()> autoCallOn_;
};

}  // namespace qbx
