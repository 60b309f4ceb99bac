// The dupe check of the entry view on the log: the dupe search with the contest's rules, the
// worked-before line and the QSO cache; the partial-check part answers through the attached
// partial check (as the null dupe check does without one). The exchange conversions of a
// pick still answer as the null dupe check does.
#pragma once

#include <functional>
#include <vector>

#include "dupe/DupeSearchIndex.h"
#include "dupe/QsoCache.h"
#include "dupe/WorkedBefore.h"
#include "view/services/NullServices.h"

namespace qbx {

class ILogDocument;
class PartialCheck;
class IClock;

class LogDupeCheck : public NullDupeCheck {
 public:
  // settings: read at each call (the view's DupeModeOnce, DupeOnlySameday, DupeUTC, 1R8MHz).
  LogDupeCheck(ILogDocument& doc, const IClock& clock, IMessageBox& box, std::function<DupeSettings()> settings,
               int cacheOn = 1);

  std::optional<QsoPos> FindQso(const DupeLookup& q) override;
  std::string FormatWorkedBefore(QsoPos found) override;
  void ClearLastFound() override { last_.Clear(); }
  // The QSO cache is fed by the log document itself (through its log host, EntryLogHost) on
  // every append and load; here only the call index follows.
  void OnQsoAppended(QsoPos pos) override { index_.OnAppended(pos); }
  void OnTakeBack(QsoPos pos) override {
    index_.OnRemoving(pos);
    cache_.OnTakeBack(pos);
  }
  void OnLogEdited() override;
  // The document started or read a log: every indexed position is gone.
  void OnLogReplaced() { index_.Invalidate(); }

  // The partial check that answers the partial-check part (null: none).
  void AttachPartial(PartialCheck* partial) { partial_ = partial; }
  // Hands the partial check a copy of the log as it is now (its searches and merge read it).
  void SyncPartialLog();
  int IsPartialWindowOpen() override;
  std::optional<PartialPick> SelectedPartialRow() override;
  void StartPartialSearch(const std::string& call) override;
  void FillPartialListByExchange(const std::string& exchange) override;

  const LastDupeQso& LastFound() const { return last_; }
  QsoCache& Cache() { return cache_; }

 private:
  ILogDocument& doc_;
  const IClock& clock_;
  std::function<DupeSettings()> settings_;
  QsoCache cache_;
  // Calls -> positions, kept in step on appends and take-backs, dropped on any other change
  // and rebuilt at the next search; the search walks the log whenever it is out of step.
  DupeIndex index_;
  LastDupeQso last_;
  PartialCheck* partial_ = nullptr;
  std::vector<CQsoData> partialLog_;
};

}  // namespace qbx
