// The entry view's command "データソート": the log in time order, with the view's caches, list
// and boxes rebuilt around it.
#include "platform/Cp932.h"
#include "view/EntryView.h"
#include "view/LogSortByTime.h"
#include "ports/ILogDocument.h"

namespace qbx {

void CEntryView::OnSortLogByTime() {
  struct ViewSide : ILogSortByTimeView {
    CEntryView& v;
    explicit ViewSide(CEntryView& view) : v(view) {}
    // Every change of the log runs as one operation on the GUI thread: nothing to wait for.
    void BeginLogChange() override {}
    void EndLogChange() override {}
    void RebuildQsoCache() override { v.s_.dupe->OnLogEdited(); }
    void MarkLogModified() override { v.s_.doc->SetModified(); }
    void RerunInitialUpdate() override {
      if (v.links_.initialUpdate) {
        v.links_.initialUpdate();
        return;
      }
      // The list is refilled already.
      v.RefreshAllWindows();
    }
    void ResetEntryAfterLogSort() override {
      v.SetBoxText(kCtlCallBox, v.state_.jMode ? "J" : "");
      v.ResetNumberBox();
    }
    void ShowQsoCount(const std::string& text) override { v.window_->SetControlText(kCtlCount, text); }
    void ScrollQsoListToEnd() override { v.window_->ShowLastQsoRow(); }
    void WriteMultiCaption() override { v.s_.multi->MultiCaptionDispatch(v.state_.band); }
  } side(*this);
  qbx::OnSortLogByTime(s_.doc->Log(), listModel_, ListDisplay(), side);
}

bool CEntryView::LogIsEmpty() const { return s_.doc->Log().empty(); }

}  // namespace qbx
