// The entry form's QSO list: its rows (one per QSO, numbered by its position in the log, in
// the list model the list on screen shows), the QSO count, the sort of the log by time and the
// operations of the list's right-click menu and double click. It reads the log through the
// view's services and the display choices from the view's settings.
#pragma once

#include <optional>
#include <string>

#include "app/QsoList.h"
#include "ports/EntryServices.h"
#include "view/QsoListModel.h"
#include "view/QsoListModelMenu.h"

namespace qbx {

class IEntryForm;
class QsoRegistration;
struct EntryState;
struct EntryViewLinks;
struct EntryViewSettings;

class EntryQsoList : public IQsoListMenuTarget {
 public:
  // Everything referred to outlives the list; `registration` edits the QSOs the rows show and
  // `links` holds the list's commands of the composition root.
  EntryQsoList(EntryServices& s, const EntryViewSettings& settings, const EntryState& state, IEntryForm& form,
               QsoRegistration& registration, const EntryViewLinks& links)
      : s_(s), settings_(settings), state_(state), form_(form), registration_(registration), links_(links) {}
  EntryQsoList(const EntryQsoList&) = delete;
  EntryQsoList& operator=(const EntryQsoList&) = delete;

  // The list's rows and sort (the Qt list shows them) and the display choices of a fill.
  QsoListModel& Model() { return model_; }
  const QsoListModel& Model() const { return model_; }
  QsoListDisplay Display() const;

  void AddQsoToList(const CQsoData& qso) { model_.AddQsoToList(qso, Display()); }
  // A row for the QSO just appended to the log, referring to its record.
  void AddLoggedQsoToList(QsoPos pos) { model_.AddLoggedQsoToList(*pos, Display()); }
  void FillQsoList();
  // The count box: the log's QSOs and "局".
  void ShowQsoCount();
  // The first selected QSO's plain one-line text (the list's time and 1.8 MHz options);
  // nullopt when no row is selected.
  std::optional<std::string> SelectedQsoPlainLine();
  // "データソート": the log in time order, with the caches, list and boxes rebuilt around it.
  void OnSortLogByTime();
  // The log the view works on, and whether it holds no QSO.
  const QsoList& LogQsos() const;
  bool LogIsEmpty() const { return LogQsos().empty(); }

  // ---- the right-click menu and the double click (IQsoListMenuTarget) ----
  // "１行編集" and the double click: the edit of the QSO the first selected row shows.
  void OnQsoListDoubleClick() override;
  // "複数行編集": the edit of every selected QSO; the dupe mark: the selected QSOs marked as dupes.
  void OnEditSeveralQsos() override;
  void OnMarkSelectedAsDupe() override;
  // The other-band check: the selected QSO's exchange marked on the other-band window's bands.
  void OnOtherBandMultiCheck() override;
  void FocusCallBox() override;
  // The spot: the first selected QSO spotted to the cluster.
  void OnSpotSelectedQso() override { s_.cluster->OnSpotSelectedQso(); }
  // Play and stop: the selected QSO's recording played; the playback stopped.
  void PlayQsoRecording() override;
  void StopQsoPlayback() override { s_.keyer->StopQsoPlayback(); }
  // "ﾌｫﾝﾄ変更" and "SubOPメモ": the composition root's commands (EntryViewLinks).
  void OnQsoListFont() override;
  void OnSubOpMemo() override;

 private:
  EntryServices& s_;
  const EntryViewSettings& settings_;
  const EntryState& state_;
  IEntryForm& form_;
  QsoRegistration& registration_;
  const EntryViewLinks& links_;
  QsoListModel model_;
};

}  // namespace qbx
