// The dupe check of the entry view on the log: the dupe search with the contest's rules, the
// worked-before line and the QSO cache. No partial-check window: that part and its exchange
// conversions answer as the null dupe check does.
#pragma once

#include <functional>

#include "dupe/DupeSearchIndex.h"
#include "dupe/QsoCache.h"
#include "dupe/WorkedBefore.h"
#include "view/services/NullServices.h"

namespace qbx {

class ILogDocument;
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
};

}  // namespace qbx
