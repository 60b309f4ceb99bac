#include "view/LogSortByTime.h"

#include "app/QuelbrixDoc.h"
#include "platform/Cp932.h"
#include "view/QsoListModel.h"

namespace qbx {

void SortLogRecordsByTime(QsoList& log) {
  // std::list::sort is stable and relinks the nodes: no record is copied or rewritten.
  log.sort([](const CQsoData& a, const CQsoData& b) { return a.GetTime() < b.GetTime(); });
}

bool OnSortLogByTime(CQuelbrixDoc& doc, QsoListModel& list, const QsoListDisplay& display,
                     ILogSortByTimeView& view) {
  if (list.RowCount() < 2) return false;
  view.BeginLogChange();

  QsoList& log = doc.GetQsoList();
  list.Clear();
  ILogHost& host = doc.Host();
  host.ClearQsoCache();
  SortLogRecordsByTime(log);
  for (auto it = log.begin(); it != log.end(); ++it)
    if (host.IsQsoCacheOn())  // an overflow switches it off on the way
      host.AddToQsoCache(it->GetCall(), it, it->GetDupeFlag(), it->GetBand(), it->GetMode());

  list.ResetSortState();
  list.FillQsoList(log, display);
  view.RerunInitialUpdate();
  view.ResetEntryAfterLogSort();
  view.ShowQsoCount(std::to_string(log.size()) + J("局"));
  view.ScrollQsoListToEnd();
  view.WriteMultiCaption();

  view.EndLogChange();
  doc.SetModifiedFlag(true);
  return true;
}

}  // namespace qbx
