// The road of a QSO into the log and back out: the registration of the typed QSO (plain,
// forced, flagged), the take-back of the last QSO and its re-registration, QSOs from outside
// inputs (the WSJT-X log, the main operator's station), the offline continuous entry and the
// edits of logged QSOs. It owns the log gate: its questions and dialogs hold it, so log changes
// from other sources wait until they end. It reads and writes the entry form through
// IEntryForm and every subsystem through the view's services.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/QsoList.h"
#include "view/IEntryForm.h"
#include "view/LogChangeGate.h"
#include "ports/EntryServices.h"

namespace qbx {

class ICommonDialogs;
class IOfflineEntryDialog;
class IQsoEditDialog;
class QsoListModel;
class TenMinuteRule;
struct EntryState;
struct EntryViewSettings;
struct OfflineEntryContext;
struct OfflineInputFields;
struct QsoEditContext;

// The QSO Ctrl+/ took out of the log, waiting to be registered again.
struct TakenBackQso {
  CQsoData qso;
  int pending = 0;
};

class QsoRegistration {
 public:
  static constexpr const char* kNoQsoBefore = "OK! No QSO before.";

  // Everything referred to outlives the registration; s.box is the view's gated message box.
  QsoRegistration(EntryServices& s, EntryViewSettings& settings, EntryState& state, QsoListModel& list,
                  TenMinuteRule& tenMinute, IEntryForm& form)
      : s_(s), settings_(settings), state_(state), list_(list), tenMinute_(tenMinute), form_(form) {}
  QsoRegistration(const QsoRegistration&) = delete;
  QsoRegistration& operator=(const QsoRegistration&) = delete;

  // Log changes from other sources pass this gate; registration's questions and edits hold it.
  LogChangeGate& LogChanges() { return gate_; }

  // ---- the typed QSO ----
  int RegisterQso(int forced);
  // The notes written into the remarks before a QSO is logged: the rig's frequency (REMFREQ),
  // and the digital engine's speed when it is not the standard one. The RTTY window's
  // registration and the one-key sequence write them one by one; AddFrequencyRemarks both
  // (the speed with REMBPS 1).
  void AddFrequencyRemark();
  void AddRttySpeedRemark();
  void AddFrequencyRemarks();
  void RegisterFlaggedQso(int qtcOnly, int otherMode);
  void OnRegisterButton();
  // A new key press: the log-full refusal may be shown again.
  void NewKeyPress() { logFullShown_ = false; }

  // ---- take-back ----
  void TakeBackLastQso();
  void ReRegisterTakenBackQso();
  const TakenBackQso& TakenBack() const { return takenBack_; }
  // A QSO was appended to the log: a taken-back QSO is no longer waiting.
  void ClearTakenBackPending() { takenBack_.pending = 0; }

  // ---- QSOs from outside inputs (the WSJT-X log, the main operator's station) ----
  // Appends the record as it stands (QSO cache and dupe index fed); false, after the
  // log-full message, when the log holds as many QSOs as a log file can.
  bool AppendOutsideQso(const CQsoData& qso);
  // After one such QSO: its row, its multipliers, the list's sort and widths, the count, the
  // last row, the multiplier caption and the backup.
  void AfterOutsideQso(const CQsoData& qso);
  // After several: the view's first update again, the Call and number boxes, the count, the
  // last row, the caption and the backup.
  void AfterOutsideQsos();
  // A QSO received from WSJT-X, logged like a typed one: the dupe search at the current time
  // (a dupe is logged with its flag, its worked-before line, the beep, the Call box cleared),
  // the form follows the QSO's mode and band (else the exchange check runs), the append, its
  // row, multipliers, score and windows. Never sent on over the network. False when the log
  // is full.
  bool LogReceivedQso(CQsoData& qso);
  // The dupe search for an outside QSO on its own band and mode at the current time: the
  // worked-before line if found.
  std::optional<std::string> FindOutsideDupe(const CQsoData& qso);
  // The status line for it: the worked-before line with the dupe mark (the warning beep when
  // BeepMode is on, the Call box emptied), or "OK! No QSO before.".
  void ShowOutsideDupe(const std::string& workedBefore);
  void ShowOutsideNoQsoBefore();
  // A QSO logged at the main operator's station, after it is appended: its list row, exchange
  // check, multipliers and points.
  void RegisterSubOpQso(const CQsoData& qso);
  // After a run of them: the sort, column widths, count, last row, caption, windows, backup.
  void AfterSubOpQsos();

  // ---- editing logged QSOs ----
  // The QSO edit dialog (nullptr: the edits do nothing).
  void AttachQsoEditDialog(IQsoEditDialog* dialog) { editDialog_ = dialog; }
  void OnEditOneQso();
  void OnEditSeveralQsos();
  void OnMarkSelectedAsDupe();

  // ---- the offline continuous entry ----
  // Its dialog and the question dialog it asks with (nullptr: the offline entry does nothing).
  void AttachOfflineEntry(IOfflineEntryDialog* dialog, ICommonDialogs* dialogs) {
    offlineDialog_ = dialog;
    commonDialogs_ = dialogs;
  }
  void OnOfflineEntry();

 private:
  // Takes the QSO out of the log; the list's rows that show it keep their own copy until the
  // next fill (a question still open may repaint them).
  QsoPos RemoveQsoFromLog(QsoPos pos);
  struct OfflineSeries;

  bool Ask(const std::string& utf8Text, bool noDefault);
  void StoreQso(const CQsoData& qso);
  // The log file holds at most 65,535 QSOs: one more is refused before it is logged, with the
  // save's message, the entry boxes as they are. True when refused.
  bool RefuseWhenLogFull();
  void ScreenUpdate();
  // After outside QSOs are in the list: the list's sort and widths, the count, the last row
  // and the multiplier caption.
  void ShowAppendedQsoRows();
  // The QSO edits' shared steps.
  QsoEditContext EditContext() const;
  std::optional<QsoPos> FindOtherDupe(const CQsoData& qso);
  int AskDupeChoice(QsoPos found);
  void WriteEditSetting(const char* section, const char* key, int value);
  void AfterQsosEdited();
  void RefreshAfterQsoEdits();
  std::vector<int> SelectedInLogOrder();
  OfflineEntryContext OfflineContext();
  void RegisterOfflineQso(OfflineSeries& series, OfflineInputFields& fields);

  EntryServices& s_;
  EntryViewSettings& settings_;
  EntryState& state_;
  QsoListModel& list_;
  TenMinuteRule& tenMinute_;
  IEntryForm& form_;

  LogChangeGate gate_;
  TakenBackQso takenBack_;
  bool logFullShown_ = false;  // the refusal was shown in this key press
  IQsoEditDialog* editDialog_ = nullptr;
  IOfflineEntryDialog* offlineDialog_ = nullptr;
  ICommonDialogs* commonDialogs_ = nullptr;
};

}  // namespace qbx
