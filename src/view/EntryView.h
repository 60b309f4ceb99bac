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
#include "view/EntryState.h"
#include "view/EntryOperatorCombo.h"
#include "view/EntryQsoList.h"
#include "view/EntryRemarkButtons.h"
#include "view/EntryViewLinks.h"
#include "view/EntryViewSettings.h"
#include "view/IEntryWindow.h"
#include "view/KeyRouter.h"
#include "view/LogChangeGate.h"
#include "view/PartialRowSelection.h"
#include "view/QsoListModel.h"
#include "view/QsoListModelMenu.h"
#include "view/QsoRegistration.h"
#include "view/RigMoveTracker.h"
#include "view/RunControl.h"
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
struct CwMacroView;
class AltCqSwitch;
class AnalysisRefresh;
class IFreqList;
class WinKeyerLink;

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
  // The program's active rig (0 none, 1-4).
  int ActiveRigNumber() const { return s_.activeRig->Get(); }
  std::string RigCaption(int rig) const { return s_.rig->GetRigCaption(rig); }
  // The radio's own keyer follows the program's CW speed.
  void SetRigKeyerSpeed() { s_.rig->SetRigKeyerSpeed(); }
  const std::string& BoxText(int ctl) const;
  const std::string& StatusText() const { return status_; }
  int StatusShowsDupe() const { return statusShowsDupe_; }
  const std::string& WorkedBeforeText() const { return workedBeforeText_; }
  // The worked-before line and the last dupe found are forgotten.
  void ClearWorkedBefore() { ClearFoundState(); }
  const EntryUndoRing& UndoRing() const { return undo_; }
  // The road of a QSO into the log: registration, take-back, outside QSOs, the offline entry,
  // the edits of logged QSOs and the log gate (QsoRegistration.h).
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
  // The speed box (the mode box in CW with CWWPM 1): "CW" and the keyer's WPM in two colours.
  void ShowCwSpeed();

  // ---- judging ----
  int IsExchangeLongerThanReport(const std::string& rcvd) const;

  // ---- cancel, undo, marks, repaint ----
  void OnCancelButton();
  void OnUndoEntry();
  void TakeBackQtcOnlyQso();
  void AppendTxMark();
  void RefreshAllWindows();
  void SetCqState(int state);
  // The multiplier status box (298): its whole text, in the error colour when error is 1.
  void SetMultiStatus(const std::string& text, int error);
  // 1 while the multiplier status box shows an error.
  int MultiError() const { return multiError_; }
  // The warning sound.
  void WarningBeep() { window_->Beep(); }
  // The bearing in degrees that the entry form's arrow shows, -1 for none.
  // The exchange check's bearing; -1 also takes the station's direction arrow away.
  void SetBearing(int degrees);
  // The station's displays write the status line (109) and the information line (298);
  // clearMark: the line's alert mark is cleared first, else the line keeps its colour.
  void ShowStationStatus(const std::string& text, bool clearMark);
  // A dupe found in the received RTTY text: its worked-before line in the status line (and
  // pending for the macros), with the warning sound when BeepMode is on.
  void ShowRttyWorkedBefore(const std::string& line);
  void ShowStationInfo(const std::string& text, bool clearMark);
  void RepaintArrow() { window_->RepaintArrow(); }
  // The direction arrow disappears (start-up, a contest chosen).
  void ResetShownBearing();
  // The station's shown bearing (-1 none) and 1 when it came from the call's own locator.
  int ShownBearing() const;
  int ShownBearingExact() const;
  int Bearing() const { return bearing_; }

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
  // The official contest name chosen for the score window's caption and copy (CP932); empty
  // until one is chosen, emptied by the selection of another contest.
  const std::string& OfficialContestName() const { return officialContestName_; }
  void SetOfficialContestName(std::string name) { officialContestName_ = std::move(name); }

  // ---- the partial-check window's selection (PartialRowSelection.h) ----
  PartialRowSelection& PartialRows() { return partialRows_; }

  // ---- registration (QsoRegistration) ----
  int RegisterQso(int forced) { return registration_.RegisterQso(forced); }
  void RegisterFlaggedQso(int qtcOnly, int otherMode) { registration_.RegisterFlaggedQso(qtcOnly, otherMode); }
  void OnRegisterButton() { registration_.OnRegisterButton(); }
  void TakeBackLastQso() { registration_.TakeBackLastQso(); }
  void ReRegisterTakenBackQso() { registration_.ReRegisterTakenBackQso(); }

  // ---- the QSO list ----
  // Its rows, the QSO count, the sort by time, the log's QSOs and the right-click menu
  // (EntryQsoList.h).
  EntryQsoList& List() { return list_; }
  // ---- editing logged QSOs (QsoRegistration) ----
  // "１行編集" (menu and list popup) and the double click of a list row: the edit of the QSO the first
  // selected row shows.
  void OnEditOneQso() { registration_.OnEditOneQso(); }
  // ---- the remark buttons and the operator combo ----
  // The remark buttons, their settings and the form's tooltips (EntryRemarkButtons.h).
  EntryRemarkButtons& RemarkButtons() { return remarkButtons_; }
  // The operator chosen and its choices (EntryOperatorCombo.h).
  EntryOperatorCombo& Operator() { return operatorCombo_; }
  // "連続データ入力(OFFLINE)": QSOs typed in one after the other at their own times until the series ends.
  void OnOfflineEntry() { registration_.OnOfflineEntry(); }

  // ---- window messages (EntryViewMessages.cpp) ----
  // The handler of window 0: every message posted to the view; returns the handler's result.
  int OnWindowMessage(const PostedMessage& msg);
  // What the program's wiring links the view to (EntryViewLinks.h), filled in place.
  EntryViewLinks& Links() { return links_; }
  // WM_TELNET_LINE_CLICK: takes a clicked line of connection `connection`; returns 1.
  int OnTelnetLineClick(int connection, const std::string& line) {
    return takes_.OnTelnetLineClick(connection, line);
  }
  // Timer 16: the automatically copied call leaves the Call box once the rig left its spot.
  void CheckCopiedCallTuned() { takes_.CheckCopiedCallTuned(); }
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

  // The keyer the view sends with and reads its speed and PTT from.
  IKeyer& Keyer() { return *s_.keyer; }
  // The cluster and its band maps.
  ICluster& Cluster() { return *s_.cluster; }
  const IKeyer& Keyer() const { return *s_.keyer; }
  // ---- the run sequence and the stop keys (EntryViewRun.cpp) ----
  // F5, the CQ message key and CQ repeat's calls: the CQ message, and CQ repeat's pause armed when
  // it has been keyed.
  void OnSendCq();
  // The CQ button, F4, run-mode Enter: the CQ -> UR -> DE sequence.
  void OnCqButton();
  // Ctrl+F4, Ctrl+F5 and the CQ repeat command.
  void OnCqRepeat();
  // A message key other than CQ and UR (F7-F12, Ctrl+F6-F8, Ctrl+F10-F12 and the toolbar):
  // in CW its message, only while nothing is being sent; in phone its voice file and the
  // rig's voice memory.
  void SendMessageKey(MessageKey key);
  // Slots 0-13 of the S&P Enter sequence: in CW the slot's message; in phone the rig's voice
  // memory of the slot (0 for slot 0, slot + 5 above); nothing in the other modes.
  void SendMessageSlot(int slot);
  // Alt+Muhenkan in the Call box: the RTTY call query, while the RTTY window is in use.
  void SendRttyCallQ();
  // The sent-exchange box as read (29 characters).
  std::string SentExchange() const { return Sent(); }
  // The RTTY window is in use and the mode is of the RTTY family: the message keys go to the
  // RTTY senders.
  bool DigitalLinkActive() const;
  // The toolbar's and menu's sending commands (the ten message buttons, the stop button,
  // the CQ button and CQ repeat); false for any other command.
  bool OnSendingCommand(int command);
  // The toolbar's "元" and "-1", the 編集 menu's multi-line edit, select all and deselect
  // all, データソート and 送信ﾅﾝﾊﾞｾｯﾄ; false for any other command (EntryViewFrameCommands.cpp).
  bool OnFrameCommand(int command);
  // The toolbar's "-1": the sent serial one down.
  void OnSentNumberDown();
  // The sent serial one up (direction 1) or down, then the entry form refocused.
  void StepSentNumber(int direction);
  // A message key or a typed character switches CQ repeat off.
  void StopCqRepeat();
  // The stop button (32789), Esc, F3.
  void OnAbortSending();
  void StopAllSending();
  void ClearAndStopSending();
  // A voice message (a message other than CQ ends CQ repeat).
  void PlayVoiceMessage(int number);
  // The run sequence, CQ repeat, the CQ frequency and markers (RunControl.h).
  RunControl& Running() { return runs_; }
  // A band and a mode for the second-radio windows; 0xFFFF leaves one unchanged.
  void NotifyBandModeChange(int band, int mode) {
    if (links_.subDupe) links_.subDupe->NotifyBandModeChange(band, mode);
  }
  // The WinKeyer link the PTT key drives (null: none).
  void SetWinKeyerLink(WinKeyerLink* link) { winKeyer_ = link; }
  // The keyboard CW window as Ctrl+K sees it: whether it exists and is visible, the focus to
  // its text box, its destruction and its opening.
  struct CwKeyWindowLinks {
    std::function<bool()> exists, visible;
    std::function<void()> focusText, destroy, open;
  };
  void SetCwKeyWindowLinks(CwKeyWindowLinks links) { cwKeyWindow_ = std::move(links); }
  const CwKeyWindowLinks& CwKeyWindow() const { return cwKeyWindow_; }
  // The main band map as Ctrl+W reaches it.
  struct BandMap0Links {
    std::function<bool()> exists, visible;
    std::function<void()> focus;
  };
  void SetBandMap0Links(BandMap0Links links) { bandMap0_ = std::move(links); }
  // A WinKeyer pushbutton's action (WinKeyerButtonAction), unless MMVARI is in use.
  void RunWinKeyerButtonAction(int action);
  // A paddle break-in on the WinKeyer: CQ repeat off, timer 5 killed, the title refreshed.
  void OnWinKeyerBreakIn();
  // Each callback of the view's delegates' setters by the setter's name, and whether it is set
  // (the links of Links() are read as a set of their own).
  std::vector<std::pair<const char*, bool>> CallbacksSet() const {
    return {{"SetEntityPrefixLookup", takes_.EntityPrefixLookupSet()},
            {"SetCqRepeatIntervalSource", runs_.CqRepeatIntervalSourceSet()}};
  }
  // The key settings are read again from the settings file at the next key.
  void ReloadKeySettings() { keySettingsRead_ = false; }
  // F6 (from-key flag 1) and the CQ button's UR step (0): the UR message, or the B4 message
  // when the Call box is empty and a worked-before call is pending.
  void SendUr(int fromKey);
  // A right click on the speed box: in CW the run speed [CW] WPM_DEF.
  void OnSpeedBoxRightClick();
  // What the message macros read of the view when a message starts (EntryViewKeyer.cpp).
  CwMacroView MacroView() const;

  // ---- the keyboard (KeyRouterView.cpp) ----
  // Every key message of the entry form passes here first; true when it was consumed.
  bool PreTranslateKey(const KeyEvent& event, KeyFocus focus);
  // What the key router reads: the key settings and the view's state now.
  KeyState MakeKeyState(KeyFocus focus);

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
  void ClearStatus2();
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

  std::string call_, rcvd_, sent_, remarks_, status_, status2_, empty_;
  std::string cqCaption_ = "CQ";
  int statusShowsDupe_ = 0;
  int statusShowsNewMulti_ = 0;
  int multiError_ = 0;
  int bearing_ = -1;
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
  KeySettings keySettings_;
  bool keySettingsRead_ = false;
  std::unique_ptr<IViewTimerTarget> timerTarget_;
  ViewStartupState startupState_;
  std::string officialContestName_;
  // The view's questions and messages: each holds the log gate while it is open (s_.box points
  // here).
  GatedMessageBox gatedBox_{registration_.LogChanges(), nullptr};
  ITimerService* viewTimers_ = nullptr;
  EntryViewLinks links_;
  WinKeyerLink* winKeyer_ = nullptr;
  CwKeyWindowLinks cwKeyWindow_;
  BandMap0Links bandMap0_;
  RigMoveTracker rigMoves_{state_, *form_};
  // The entry form as the run sequence drives it, built by the constructor.
  std::unique_ptr<IRunSequenceView> runView_;
  RunControl runs_{s_, state_, *runView_, {viewTimers_, links_.freqList}};
  StationTake takes_{s_, settings_, state_, *form_, rigMoves_, {viewTimers_, links_.queue, links_.freqList}};
};

}  // namespace qbx
