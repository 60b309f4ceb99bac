// The commands of the toolbar and the main menu that the entry view carries out itself.
#include "view/EntryView.h"
#include "view/MainFrameLogic.h"

namespace qbx {

bool CEntryView::OnFrameCommand(int command) {
  switch (command) {
    case frame_cmd::kUndoEntry: OnUndoEntry(); return true;
    case frame_cmd::kSerialMinus: sending_.OnSentNumberDown(); return true;
    case frame_cmd::kEditSeveralQsos: registration_.OnEditSeveralQsos(); return true;
    case frame_cmd::kSelectAllQsos: window_->SelectAllQsoRows(true); return true;
    case frame_cmd::kDeselectAllQsos: window_->SelectAllQsoRows(false); return true;
    case frame_cmd::kSortLogByTime: list_.OnSortLogByTime(); return true;
    case frame_cmd::kSetSentNumbers:
      if (links_.setSentNumbers) links_.setSentNumbers();
      return true;
    default: return false;
  }
}

}  // namespace qbx
