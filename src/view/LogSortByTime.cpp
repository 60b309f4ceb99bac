#include "view/LogSortByTime.h"

#include "platform/Cp932.h"
#include "view/QsoListModel.h"

namespace qbx {

void SortLogRecordsByTime(QsoList& log) {
  // std::list::sort is stable and relinks the nodes: no record is copied or rewritten.
  log.sort([](const CQsoData& a, const CQsoData& b) { return a.GetTime() < b.GetTime(); });
}

bool OnSortLogByTime(QsoList& log, QsoListModel& list, const QsoListDisplay& display,
                     ILogSortByTimeView& view) {
  if (list.RowCount() < 2) return false;
  view.BeginLogChange();

  list.Clear();
  SortLogRecordsByTime(log);
  // The new order goes to the journal before the list shows it.
  view.MarkLogModified();
  view.RebuildQsoCache();

  list.ResetSortState();
  list.FillQsoList(log, display);
  view.RerunInitialUpdate();
  view.ResetEntryAfterLogSort();
  view.ShowQsoCount(std::to_string(log.size()) + J("局"));
  view.ScrollQsoListToEnd();
  view.WriteMultiCaption();

  view.EndLogChange();
  return true;
}

}  // namespace qbx
