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
#include "view/EntryFormColours.h"
#include "view/EntryFormSize.h"
#include "view/EntryKeys.h"
#include "view/EntryState.h"
#include "view/EntryViewSettings.h"
#include "view/IEntryWindow.h"
#include "view/KeyRouter.h"
#include "view/LogChangeGate.h"
#include "view/MessageSending.h"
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

// What the view's messages and its right-click table reach outside the view's components.
struct ViewMessageLinks {
  std::function<void(std::int64_t)> loadUserContest;  // WM_LOAD_USER_CONTEST (wParam)
  std::function<void()> addPartialFile;               // WM_ADD_PARTIAL_FILE
  std::function<void()> toggleDupeUtc;                // WM_TOGGLE_DUPE_UTC
  std::function<void()> userContestChooser;           // right click on the contest button
  // The small boxes that act as buttons when focused.
  std::function<void()> showEndTimer;                 // 316
  std::function<void()> openPartialFile;              // 486: a new partial-check file
  std::function<void()> setSentNumbers;               // 488
  std::function<void()> multiBoxFocus;                // 299: the multiplier windows
  // The club operator-name editor; true when it ended with OK.
  std::function<bool()> clubOperatorNames;
  // The remark-button settings; true when they ended with OK.
  std::function<bool()> remarkButtonSettings;
  // WM_RERUN_INITIAL_UPDATE: the recount marked QSOs; the start-up runs again.
  std::function<void()> rerunInitialUpdate;
  // The timer windows repaint when open (the 10-minute countdown, the end timer).
  std::function<void()> repaintTenMinuteWindow;
  std::function<void()> repaintEndTimerWindow;
};

struct KeyMods {
  bool ctrl = false;
  bool shift = false;
};

class CEntryView : public IQsoListMenuTarget {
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
  // The operator combo's text ("個人局" = no operator).
  const std::string& OperatorText() const { return operator_; }

  // ---- the view writes a box (the window shows it) ----
  void SetBoxText(int ctl, const std::string& text);

  // ---- notifications of the form ----
  void OnBoxTextChanged(int ctl, const std::string& text);
  void OnBoxFocused(int ctl);
  void OnOperatorChanged(const std::string& text);

  // ---- focus and defaults ----
  void FocusCallBox() override;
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
  // The pickers (EntryViewPickers.cpp); without pickers they answer as cancelled.
  void SetPickers(IEntryPickers* pickers) { pickers_ = pickers; }
  void OnModeSelect();
  void OnModeBoxClick();
  void OnBandSelect();

  // ---- judging ----
  int IsExchangeLongerThanReport(const std::string& rcvd) const;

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
  const StationLines& Lines() const { return lines_; }

  // ---- the form's layout and colours (EntryViewFormLayout.cpp) ----
  // [Settings] wsize, wsizex, wsizey read at the initial update.
  void ReadFormSize();
  const EntryFormSize& FormSize() const { return formSize_; }
  // Size changes lay the form out from now on (1), or no longer (0).
  void SetFormLayoutActive(int active) { formSize_.layoutActive = active; }
  // The controls' rectangles for the size mode at the form's vertical dots per inch, the
  // size settings written unless the window is minimised.
  FormPlacement PlaceForm(const FormPlacement& current, int dpi, bool minimized);
  // A new client size: true when the form is to be laid out for it.
  bool OnFormResized(int cx, int cy);
  // "元のWindow Size": back to the design rectangles; false when they are already in use.
  bool RestoreFormDesignSize();
  // What the colouring of the form's boxes reads.
  FormColourState FormColours(bool remarksFocused) const;
  // The partial check has (1) or lacks (0) the Call box's call.
  void SetPartialFound(int found);
  int PartialFound() const { return partialFound_; }
  // The sent exchange holds a marked serial number (1) or not (0).
  void SetSentNumberMarked(int marked);
  int SentNumberMarked() const { return sentNumberMarked_; }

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
  void SetProgramFolder(std::string folder) { programFolder_ = std::move(folder); }
  // The official contest name chosen for the score window's caption and copy (CP932); empty
  // until one is chosen, emptied by the selection of another contest.
  const std::string& OfficialContestName() const { return officialContestName_; }
  void SetOfficialContestName(std::string name) { officialContestName_ = std::move(name); }

  // ---- the partial-check window's selection ----
  // The arrow keys: move the selection (Down in an empty Call box with recall 1 recalls the
  // previous entry instead); with ArrowCopy the new row's exchange goes into the received box.
  void SelectNextPartialRow(int recall);
  void SelectPrevPartialRow();
  // After a move of the selection: the row copied (ArrowCopy) and its call's bearing (DispDir).
  void AfterPartialRowMoved();
  // The selected row's exchange into the received box, after the report.
  void CopyPartialRowToEntry();

  // ---- registration (QsoRegistration) ----
  int RegisterQso(int forced) { return registration_.RegisterQso(forced); }
  void RegisterFlaggedQso(int qtcOnly, int otherMode) { registration_.RegisterFlaggedQso(qtcOnly, otherMode); }
  void OnRegisterButton() { registration_.OnRegisterButton(); }
  void TakeBackLastQso() { registration_.TakeBackLastQso(); }
  void ReRegisterTakenBackQso() { registration_.ReRegisterTakenBackQso(); }

  // ---- the QSO list ----
  void AddQsoToList(const CQsoData& qso);
  // A row for the QSO just appended to the log, referring to its record.
  void AddLoggedQsoToList(QsoPos pos);
  void FillQsoList();
  void ShowQsoCount();
  // The list's rows and sort (the Qt list shows them) and the display choices of a fill.
  QsoListModel& ListModel() { return listModel_; }
  QsoListDisplay ListDisplay() const;
  // ---- editing logged QSOs (QsoRegistration) ----
  // "１行編集" (menu and list popup) and the double click of a list row: the edit of the QSO the first
  // selected row shows.
  void OnEditOneQso() { registration_.OnEditOneQso(); }
  // "複数行編集" (menu and list popup): the edit of every selected QSO; the popup's dupe mark:
  // the selected QSOs marked as dupes.
  void OnEditSeveralQsos() override { registration_.OnEditSeveralQsos(); }
  void OnMarkSelectedAsDupe() override { registration_.OnMarkSelectedAsDupe(); }
  // The remark buttons 834, 777-780, 782 (index 0-5 in the order of their [REM] keys) and their
  // keys: the button's text and a blank appended to the remarks box (EntryViewRemarks.cpp).
  void OnRemarkButton(int index);
  // "個人局" and the club's operator names ([CLUB] OP1-OP30, the empty ones left out).
  std::vector<std::string> OperatorChoices() const;
  // The entry form's operator combo filled with them.
  void FillOperatorCombo() { window_->SetOperatorItems(OperatorChoices()); }
  // "クラブ局OP名設定" and the right click on the operator combo: the club operator names edited,
  // then the combo refilled after OK.
  void OnClubOperatorNames();
  // "備考ボタン、強制入力文字設定" and the focus on the remarks box: the remark settings edited; after OK the buttons
  // show the new captions and forced entries add the new texts.
  void OnRemarkButtonSettings();
  void OnRemarkQsl() { OnRemarkButton(0); }
  void OnRemarkJarl() { OnRemarkButton(1); }
  void OnRemarkQrp() { OnRemarkButton(2); }
  void OnRemarkMobile() { OnRemarkButton(3); }
  void OnRemarkCallQuery() { OnRemarkButton(4); }
  void OnRemarkMultiQuery() { OnRemarkButton(5); }
  // The remark buttons' texts as their tooltips.
  void ShowRemarkButtonTooltips();
  // The form's tooltips shown or hidden ([Settings] Tooltipmain).
  void ShowTooltips(bool on);
  // "連続データ入力(OFFLINE)": QSOs typed in one after the other at their own times until the series ends.
  void OnOfflineEntry() { registration_.OnOfflineEntry(); }
  // The log the view works on.
  const QsoList& LogQsos() const;

  // ---- the QSO list's menu and double click ----
  void OnQsoListDoubleClick() override { OnEditOneQso(); }
  // The operations below belong to components that are not part of the view yet: nothing.
  // The list popup's other-band check: the selected QSO's exchange marked on the other-band window's bands.
  void OnOtherBandMultiCheck() override;
  // The list popup's spot: the first selected QSO spotted to the cluster.
  void OnSpotSelectedQso() override { s_.cluster->OnSpotSelectedQso(); }
  // The list popup's play and stop: the selected QSO's recording played; the playback stopped.
  void PlayQsoRecording() override;
  void StopQsoPlayback() override;
  // The list's "ﾌｫﾝﾄ変更": the List font command of the composition root.
  void OnQsoListFont() override {
    if (qsoListFont_) qsoListFont_();
  }
  void SetQsoListFontCommand(std::function<void()> command) { qsoListFont_ = std::move(command); }
  // "SubOPメモ": the sub operator's window copies the selected QSO into its memo.
  void OnSubOpMemo() override {
    if (subOpMemo_) subOpMemo_();
  }
  void SetSubOpMemoCommand(std::function<void()> command) { subOpMemo_ = std::move(command); }
  // The first selected QSO's plain one-line text (the list's time and 1.8 MHz options);
  // nullopt when no row is selected.
  std::optional<std::string> SelectedQsoPlainLine();
  // "データソート": the log in time order (LogSortByTimeView.cpp).
  void OnSortLogByTime();
  // True while the log holds no QSO.
  bool LogIsEmpty() const;

  // ---- window messages (EntryViewMessages.cpp) ----
  // The handler of window 0: every message posted to the view; returns the handler's result.
  int OnWindowMessage(const PostedMessage& msg);
  void SetMessageLinks(ViewMessageLinks links) { links_ = std::move(links); }
  const ViewMessageLinks& MessageLinks() const { return links_; }
  // Where the view posts its own messages; null: nowhere.
  void SetMessageQueue(IMessageQueue* queue) { queue_ = queue; }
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
  // The screen's logical dots per inch over 96, vertical and horizontal, measured at start-up.
  double DisplayScaleY() const { return displayScaleY_; }
  void SetDisplayScaleY(double scale) { displayScaleY_ = scale > 0 ? scale : 1.0; }
  double DisplayScaleX() const { return displayScaleX_; }
  void SetDisplayScaleX(double scale) { displayScaleX_ = scale > 0 ? scale : 1.0; }

  // ---- start-up and shut-down ----
  // The state the view's start-up and shut-down own.
  ViewStartupState& StartupState() { return startupState_; }
  // The view's initial update as the owner of the start-up runs it; the sort by time runs it
  // again. Unset, the sort refills the list itself.
  void SetInitialUpdate(std::function<void()> f) { initialUpdate_ = std::move(f); }
  // The main window's title is rebuilt by its owner (run mode, S&P Enter and the like changed).
  void SetFrameTitleRefresh(std::function<void()> f) { frameTitleRefresh_ = std::move(f); }
  // Timer 20: one step of the modem's frequency scan.
  void SetVariScanStep(std::function<void()> step) { variScanStep_ = std::move(step); }
  void UpdateMainFrameTitle() {
    if (frameTitleRefresh_) frameTitleRefresh_();
  }
  // The view's timers by id, which the keys set and kill (the PTT key's guard); null: none.
  void SetTimerService(ITimerService* timers) {
    viewTimers_ = timers;
    runs_.TimersChanged();
  }

  // The cluster and its band maps.
  ICluster& Cluster() { return *s_.cluster; }
  // The frequency list the CQ markers go into (null: none).
  void SetFreqList(IFreqList* list) { freqList_ = list; }
  // The analysis windows' refresh messages (null: no analysis windows).
  void SetAnalysisRefresh(AnalysisRefresh* refresh) { analysis_ = refresh; }
  AnalysisRefresh* Analysis() const { return analysis_; }
  // The toolbar's "元" and "-1", the 編集 menu's multi-line edit, select all and deselect
  // all, データソート and 送信ﾅﾝﾊﾞｾｯﾄ; false for any other command (EntryViewFrameCommands.cpp).
  bool OnFrameCommand(int command);
  // The run sequence, CQ repeat, the CQ frequency and markers, the stop keys (RunControl.h).
  RunControl& Running() { return runs_; }
  // The message keys and slots, the voice messages, the full stop, the WinKeyer's buttons, the
  // speed box and what the macros read (MessageSending.h).
  MessageSending& Sending() { return sending_; }
  const MessageSending& Sending() const { return sending_; }
  // The sub-band dupe window (Alt+Enter checks the entry Call there); null: none.
  void SetSubDupeWindow(ISubDupeWindow* window) { subDupe_ = window; }
  // A band and a mode for the second-radio windows; 0xFFFF leaves one unchanged.
  void NotifyBandModeChange(int band, int mode) {
    if (subDupe_) subDupe_->NotifyBandModeChange(band, mode);
  }
  // Each callback of the view's setters by the setter's name, and whether it is set.
  std::vector<std::pair<const char*, bool>> CallbacksSet() const {
    return {{"SetQsoListFontCommand", static_cast<bool>(qsoListFont_)},
            {"SetSubOpMemoCommand", static_cast<bool>(subOpMemo_)},
            {"SetEntityPrefixLookup", takes_.EntityPrefixLookupSet()},
            {"SetInitialUpdate", static_cast<bool>(initialUpdate_)},
            {"SetFrameTitleRefresh", static_cast<bool>(frameTitleRefresh_)},
            {"SetVariScanStep", static_cast<bool>(variScanStep_)},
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
  std::string OperatorForRecord() const;
  bool Ask(const std::string& utf8Text, bool noDefault);
  // A picked row's exchange as PCKAutoMode makes it (the KCJ code or the normalised form);
  // nothing when the normalisation refuses it.
  std::optional<std::string> ConvertPickedExchange(const std::string& call, const std::string& exchange);
  struct RunView;
  struct Form;

  EntryServices s_;
  NullEntryServices nulls_;
  NullEntryWindow nullWindow_;
  IEntryWindow* window_;
  EntryViewSettings settings_;
  EntryState state_;

  std::string call_, rcvd_, sent_, remarks_, status_, empty_;
  std::string operator_;
  std::string cqCaption_ = "CQ";
  int statusShowsDupe_ = 0;
  int partialFound_ = 0;
  int sentNumberMarked_ = 0;
  EntryFormSize formSize_;
  std::string workedBeforeText_;
  EntryUndoRing undo_;
  TenMinuteRule tenMinute_{settings_};
  QsoListModel listModel_;
  std::unique_ptr<IEntryForm> form_;
  QsoRegistration registration_;
  std::unique_ptr<IViewTimerTarget> timerTarget_;
  ViewStartupState startupState_;
  std::function<void()> initialUpdate_;
  std::function<void()> frameTitleRefresh_;
  std::function<void()> variScanStep_;
  IEntryPickers* pickers_ = nullptr;
  std::string programFolder_;
  std::string officialContestName_;
  // The view's questions and messages: each holds the log gate while it is open (s_.box points
  // here).
  GatedMessageBox gatedBox_{registration_.LogChanges(), nullptr};
  ITimerService* viewTimers_ = nullptr;
  IMessageQueue* queue_ = nullptr;
  ViewMessageLinks links_;
  double displayScaleY_ = 1.0;
  double displayScaleX_ = 1.0;
  std::function<void()> qsoListFont_;
  std::function<void()> subOpMemo_;
  ISubDupeWindow* subDupe_ = nullptr;
  IFreqList* freqList_ = nullptr;
  AnalysisRefresh* analysis_ = nullptr;
  RigMoveTracker rigMoves_{state_, *form_};
  // The entry form as the run sequence drives it, built by the constructor.
  std::unique_ptr<IRunSequenceView> runView_;
  RunControl runs_{s_, state_, *runView_, {viewTimers_, freqList_}};
  MessageSending sending_{s_, settings_, state_, *form_, runs_, {viewTimers_, queue_}};
  EntryKeys keys_{s_, state_, *form_, registration_, runs_, sending_, {viewTimers_, freqList_, subDupe_}};
  StationLines lines_{s_, settings_, *form_};
  StationTake takes_{s_, settings_, state_, *form_, rigMoves_, {viewTimers_, queue_, freqList_}};
};

}  // namespace qbx
