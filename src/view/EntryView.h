// The entry view: a facade over the entry form's state (current QSO boxes, status line, undo
// ring, 10-minute period) and the classes that own the rest: the road of a QSO into the log
// (QsoRegistration) and, through IEntryForm, what they read and change of the form.
// It reaches its window through IEntryWindow and every other subsystem through the
// components handed in at construction. It runs on the GUI thread only; every change of the
// log is one short operation there, so nothing waits for a busy flag.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/QsoList.h"
#include "dupe/SubDupeWindowModel.h"
#include "view/EntryControls.h"
#include "view/EntryFormLayout.h"
#include "view/EntryKeys.h"
#include "view/EntryState.h"
#include "view/EntryOperatorCombo.h"
#include "view/EntryQsoList.h"
#include "view/EntryRemarkButtons.h"
#include "view/EntryViewLinks.h"
#include "view/EntryViewSettings.h"
#include "view/IEntryWindow.h"
#include "view/KeyRouter.h"
#include "view/LogChangeGate.h"
#include "view/MessageSending.h"
#include "view/PartialRowSelection.h"
#include "view/QsoListModel.h"
#include "view/QsoListModelMenu.h"
#include "view/QsoRegistration.h"
#include "view/RigMoveTracker.h"
#include "view/RunControl.h"
#include "view/StationLines.h"
#include "view/StationTake.h"
#include "view/TenMinuteRule.h"
#include "view/ViewStartup.h"
#include "keying/MessageKeyTable.h"
#include "keying/RunSequence.h"
#include "view/ViewTimers.h"
#include "ports/EntryServices.h"
#include "platform/WindowServices.h"

namespace qbx {

class IEntryPickers;
class AltCqSwitch;
class AnalysisRefresh;
class IFreqList;

// The last 8 cancelled entries (call and received exchange).
struct EntryUndoRing {
  struct Slot {
    std::string call;   // up to 19 characters
    std::string rcvd;   // up to 29 characters
  };
  std::array<Slot, 8> entries;
  int write = 0;
  int read = 0;
  int savedRunState = 0;
  int justStored = 0;
  void Clear() { *this = EntryUndoRing{}; }
};

struct KeyMods {
  bool ctrl = false;
  bool shift = false;
};

class CEntryView {
 public:
  static constexpr const char* kNoQsoBefore = "OK! No QSO before.";

  CEntryView(EntryServices services, const EntryViewSettings& settings);
  CEntryView(const CEntryView&) = delete;
  CEntryView& operator=(const CEntryView&) = delete;

  // The window (nullptr detaches). Shows the current boxes, captions and the whole log.
  void AttachWindow(IEntryWindow* window);
  // The multiplier box (299): the running contest's multiplier count text.
  void ShowMultiCaption(const std::string& text) { window_->SetControlText(kCtlMultiBox, text); }

  // ---- state ----
  EntryState& State() { return state_; }
  const EntryState& State() const { return state_; }
  EntryViewSettings& Settings() { return settings_; }
  // The components the view was built on (the rig, the active rig, the cluster and its band
  // maps, the keyer, ...).
  const EntryServices& Services() const { return s_; }
  const std::string& BoxText(int ctl) const;
  const std::string& StatusText() const { return status_; }
  int StatusShowsDupe() const { return statusShowsDupe_; }
  const std::string& WorkedBeforeText() const { return workedBeforeText_; }
  // The worked-before line and the last dupe found are forgotten.
  void ClearWorkedBefore() { ClearFoundState(); }
  const EntryUndoRing& UndoRing() const { return undo_; }
  // The road of a QSO into the log: registration, take-back, outside QSOs, the offline entry
  // ("連続データ入力(OFFLINE)"), the edits of logged QSOs ("１行編集", "複数行編集") and the log gate
  // (QsoRegistration.h).
  QsoRegistration& Registration() { return registration_; }
  TenMinuteTimerState& TenMinuteTimer() { return tenMinute_.Timer(); }
  // The countdown stands at 0:00 with no band; the window repaints when open.
  void ClearTenMinuteTimer();
  const std::string& CqCaption() const { return cqCaption_; }

  // ---- the view writes a box (the window shows it) ----
  void SetBoxText(int ctl, const std::string& text);

  // ---- notifications of the form ----
  void OnBoxTextChanged(int ctl, const std::string& text);
  void OnBoxFocused(int ctl);

  // ---- focus and defaults ----
  void FocusCallBox();
  void FocusNumberBox();
  void RefocusCurrentBox();
  void ClearCallBox();
  void ResetNumberBox();
  void EnsureSentReportPrefix();

  // ---- band and mode ----
  void BandChanged(BandCode oldBand, int antennaFlag);
  // Makes newMode current; the report boxes are converted once from the mode they were in (the
  // current one, whatever oldMode the caller saw).
  void ChangeMode(ModeCode newMode, ModeCode oldMode, int refocus);
  void ShowModeText();
  void OnModeSelect();
  void OnModeBoxClick();
  void OnBandSelect();

  // ---- cancel, undo, marks, repaint ----
  void OnCancelButton();
  void OnUndoEntry();
  void TakeBackQtcOnlyQso();
  void AppendTxMark();
  void RefreshAllWindows();
  void SetCqState(int state);
  // The station's status and information lines, the multiplier status, the bearing and the
  // direction arrow, the warning sound (StationLines.h).
  StationLines& Lines() { return lines_; }

  // ---- the form's layout, the screen's scale and the colours' state (EntryFormLayout.h) ----
  EntryFormLayout& Layout() { return layout_; }

  // ---- the check and the Enter key ----
  void OnEnterKey(KeyMods mods);
  // The Space key with SpaceKeyMode 1 or 2; true when consumed.
  bool OnSpaceKey();
  int CheckDupeAndShow(int forced, int noPick, int toNumberBox, int noFill);
  int CheckOtherModeQso(ModeCode newMode);
  // WM_CHECK_CALL and button 102.
  void OnCheckCall();
  // The multiplier check button: the multiplier check of the typed QSO without registering it; a JCC or JCG
  // number listed in the grid file of the program folder turns the rotator toward its grid
  // (EntryViewMultiCheck.cpp).
  void OnMultiCheck();

  // ---- the partial-check window's selection (PartialRowSelection.h) ----
  PartialRowSelection& PartialRows() { return partialRows_; }

  // ---- the QSO list ----
  // Its rows, the QSO count, the sort by time, the log's QSOs and the right-click menu
  // (EntryQsoList.h).
  EntryQsoList& List() { return list_; }
  // ---- the remark buttons and the operator combo ----
  // The remark buttons, their settings and the form's tooltips (EntryRemarkButtons.h).
  EntryRemarkButtons& RemarkButtons() { return remarkButtons_; }
  // The operator chosen and its choices (EntryOperatorCombo.h).
  EntryOperatorCombo& Operator() { return operatorCombo_; }

  // ---- window messages (EntryViewMessages.cpp) ----
  // The handler of window 0: every message posted to the view; returns the handler's result.
  int OnWindowMessage(const PostedMessage& msg);
  // What the program's wiring links the view to (EntryViewLinks.h), filled in place.
  EntryViewLinks& Links() { return links_; }
  // The rig moves under way (a take, a typed QSY; RigMoveTracker.h).
  RigMoveTracker& RigMoves() { return rigMoves_; }
  // The takes of a spot, a list row or a telnet line into the rig and the form, and the
  // automatic call copy (StationTake.h).
  StationTake& Takes() { return takes_; }
  // The right mouse button on control ctl of the form.
  void OnContextMenu(int ctl);

  // ---- start-up and shut-down ----
  // The state the view's start-up and shut-down own.
  ViewStartupState& StartupState() { return startupState_; }
  void UpdateMainFrameTitle() {
    if (links_.frameTitleRefresh) links_.frameTitleRefresh();
  }
  // The view's timers by id, which the keys set and kill (the PTT key's guard); null: none.
  void SetTimerService(ITimerService* timers) {
    viewTimers_ = timers;
    runs_.TimersChanged();
  }

  // The toolbar's "元" and "-1", the 編集 menu's multi-line edit, select all and deselect
  // all, データソート and 送信ﾅﾝﾊﾞｾｯﾄ; false for any other command (EntryViewFrameCommands.cpp).
  bool OnFrameCommand(int command);
  // The run sequence, CQ repeat, the CQ frequency and markers, the stop keys (RunControl.h).
  RunControl& Running() { return runs_; }
  // The message keys and slots, the voice messages, the full stop, the WinKeyer's buttons, the
  // speed box and what the macros read (MessageSending.h).
  MessageSending& Sending() { return sending_; }
  // A band and a mode for the second-radio windows; 0xFFFF leaves one unchanged.
  void NotifyBandModeChange(int band, int mode) {
    if (links_.subDupe) links_.subDupe->NotifyBandModeChange(band, mode);
  }
  // Each callback of the view's delegates' setters by the setter's name, and whether it is set
  // (the links of Links() are read as a set of their own).
  std::vector<std::pair<const char*, bool>> CallbacksSet() const {
    return {{"SetEntityPrefixLookup", takes_.EntityPrefixLookupSet()},
            {"SetCqRepeatIntervalSource", runs_.CqRepeatIntervalSourceSet()}};
  }

  // ---- the keyboard ----
  // The key router's side of the form, the key settings, the rig polling switches and what
  // Ctrl+P reopens (EntryKeys.h).
  EntryKeys& Keys() { return keys_; }

  // ---- the view's timers (ViewTimersView.cpp) ----
  // The view as the timers reach it; ViewTimers is built by the owner of the timer service
  // with State(), TenMinuteTimer() and this target.
  IViewTimerTarget& TimerTarget();
  // Row 0 of the frequency list for the timers: value its rig, mhz its frequency.
  TimerReply VfoRowReply() const;

 private:
  std::string Call() const;   // the Call box as read (19 characters)
  std::string Rcvd() const;   // 29
  std::string Sent() const;   // 29
  std::string Remarks() const;  // 49
  std::string& BoxRef(int ctl);
  void ShowStatus(const std::string& text, StatusColour colour);
  std::string DefaultReport(ModeCode mode) const;
  void ApplyReportPrefix(std::string& text, ModeCode mode) const;
  void AfterLogChanged();
  void ClearFoundState();
  bool Ask(const std::string& utf8Text, bool noDefault);
  struct RunView;
  struct Form;

  EntryServices s_;
  NullEntryServices nulls_;
  NullEntryWindow nullWindow_;
  IEntryWindow* window_;
  EntryViewSettings settings_;
  EntryState state_;

  std::string call_, rcvd_, sent_, remarks_, status_, empty_;
  std::string cqCaption_ = "CQ";
  int statusShowsDupe_ = 0;
  std::string workedBeforeText_;
  EntryUndoRing undo_;
  TenMinuteRule tenMinute_{settings_};
  std::unique_ptr<IEntryForm> form_;
  EntryQsoList list_{s_, settings_, state_, *form_, registration_, links_};
  EntryRemarkButtons remarkButtons_{s_, settings_, state_, *form_, links_};
  EntryOperatorCombo operatorCombo_{s_, *form_, links_};
  EntryFormLayout layout_{s_, settings_, state_, *form_};
  PartialRowSelection partialRows_{s_, settings_, state_, *form_};
  QsoRegistration registration_;
  std::unique_ptr<IViewTimerTarget> timerTarget_;
  ViewStartupState startupState_;
  // The view's questions and messages: each holds the log gate while it is open (s_.box points
  // here).
  GatedMessageBox gatedBox_{registration_.LogChanges(), nullptr};
  ITimerService* viewTimers_ = nullptr;
  EntryViewLinks links_;
  RigMoveTracker rigMoves_{state_, *form_};
  // The entry form as the run sequence drives it, built by the constructor.
  std::unique_ptr<IRunSequenceView> runView_;
  RunControl runs_{s_, state_, *runView_, {viewTimers_, links_.freqList}};
  MessageSending sending_{s_, settings_, state_, *form_, runs_, {viewTimers_, links_.queue}};
  EntryKeys keys_{s_, state_, *form_, registration_, runs_, sending_, {viewTimers_, links_.freqList, links_.subDupe}};
  StationLines lines_{s_, settings_, *form_};
  StationTake takes_{s_, settings_, state_, *form_, rigMoves_, {viewTimers_, links_.queue, links_.freqList}};
};

}  // namespace qbx
