// The log-wide sort by QSO time (menu その他 / "データソート", also run after an offline
// entry and after another log was appended). The records are moved, never rewritten: a sent
// exchange with a blank near its start, as a file may hold it, stays byte for byte; QSOs with
// equal times keep their order. The document is marked modified (not saved) as soon as the
// records are in their new order, so the keeper journals it before the QSO list, refilled in
// log order, shows it; the QSO cache is emptied and filled again.
#pragma once

#include <string>

#include "app/QsoList.h"

namespace qbx {

class QsoListModel;
struct QsoListDisplay;

// The rest of the entry view's work around the sort.
class ILogSortByTimeView {
 public:
  virtual ~ILogSortByTimeView() = default;
  // Wait until no one else changes the log (LogBusyFlag), take it; show the wait cursor.
  virtual void BeginLogChange() = 0;
  // Arrow cursor; release the log.
  virtual void EndLogChange() = 0;
  // Empty the QSO cache and, while it is on, enter every QSO again in the new order.
  virtual void RebuildQsoCache() = 0;
  // The document is marked modified, which puts the change in the journal; the file is not
  // written here.
  virtual void MarkLogModified() = 0;
  // The view's initial update again (not its first-run steps); the list is already refilled.
  virtual void RerunInitialUpdate() = 0;
  // Call box "J" in J mode, else empty, repainted; the received box reset.
  virtual void ResetEntryAfterLogSort() = 0;
  // The QSO count box ("%d局").
  virtual void ShowQsoCount(const std::string& cp932Text) = 0;
  virtual void ScrollQsoListToEnd() = 0;
  // The multiplier-count caption of the current band.
  virtual void WriteMultiCaption() = 0;
};

// Stable sort of the log's records by time; the records themselves are not touched and every
// list position stays valid (it names the same record afterwards).
void SortLogRecordsByTime(QsoList& log);

// The whole command. Does nothing (false) unless the list holds at least two rows.
bool OnSortLogByTime(QsoList& log, QsoListModel& list, const QsoListDisplay& display,
                     ILogSortByTimeView& view);

}  // namespace qbx
